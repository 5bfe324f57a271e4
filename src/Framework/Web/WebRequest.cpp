/*
 * Drives a request through Start, Send and OnCompleted, which either calls End or goes by
 * RetryLater back to Send, with no limit on the number of attempts. live_ holds the owning pointer
 * while the transfer and timer callbacks hold weak ones, so a callback that comes after the
 * request is gone does nothing. End takes the request out of live_ before it resumes the worker;
 * ReleaseAll drops them all without resuming.
 */
#include "Framework/Web/WebRequest.h"

#include <algorithm>

#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Web/SecretRedaction.h"
#include "platform/engine/frame/Log.h"
#include "platform/http/HttpClient.h"

namespace OrvexGames {

std::vector<std::shared_ptr<WebRequest>> WebRequest::live_;

namespace {

// Built during static initialisation, so ReleaseAll is handed to the release list without a call
// from elsewhere.
const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::WebRequests, &WebRequest::ReleaseAll);

// An answer that no attempt will change.
bool IsClientError(const http::HttpTransfer& transfer) {
    const long status = transfer.StatusCode();
    return transfer.Result() == http::HttpResult::ProtocolError && status >= 400 && status < 500 && status != 408 &&
           status != 429;
}

// Closes the tags that LogKey opens and opens the bracket it closes: the key of a Post tagged
// "login" ends in "POST [#login]".
const char* KindInKey(WebRequest::Kind kind) {
    switch (kind) {
        case WebRequest::Kind::Post:
            return "</color></b> POST [#";
        case WebRequest::Kind::Download:
            return "</color></b> POST download [#";
        case WebRequest::Kind::PostMultipart:
            return "</color></b> POST formdata [#";
    }
    return "";
}

}  // namespace

// Sends nothing yet: weak_from_this, which Send uses, works only once a shared_ptr owns the
// object.
WebRequest::WebRequest(Kind kind, http::HttpRequest request, WorkerHandle worker, std::string dataText)
    : kind_(kind), request_(std::move(request)), worker_(std::move(worker)), dataText_(std::move(dataText)) {}

void WebRequest::Start(const std::shared_ptr<WebRequest>& request, const std::optional<std::string>& tag) {
    // The order matters: LogKey falls back on the handle's number when there is no tag, the sticky
    // text needs the key, and live_ must own the request before Send, whose callback holds only a
    // weak pointer.
    request->requestHandle_ = ContentSeam::Installed().TrackPendingRequest();
    request->logKey_ = request->LogKey(tag);
    request->SetStickyText(request->dataText_ + "\n<color=yellow>Waiting response...</color>");
    live_.push_back(request);
    request->Send();
}

void WebRequest::ReleaseAll() {
    for (const auto& request : live_) {
        // No transfer is held during a retry wait; the timer left behind then finds its weak
        // pointer empty.
        if (request->transfer_) request->transfer_->Abort();
    }
    live_.clear();
}

std::string WebRequest::LogKey(const std::optional<std::string>& tag) const {
    return "<b><color=lightblue>" + SecretRedaction::Text(request_.url) + KindInKey(kind_) +
           tag.value_or(std::to_string(requestHandle_)) + "]";
}

void WebRequest::Send() {
    // An empty retry_ tells sendOnce that this attempt has been sent, should the timer call it
    // again.
    retry_.reset();
    transfer_ = ContentSeam::Installed().Content().Http().Send(
        request_, [self = weak_from_this()](http::HttpTransfer& transfer) {
            if (const auto request = self.lock()) request->OnCompleted(transfer);
        });
}

// Runs inside the HTTP client's pump, which must never see an error of the scripts.
void WebRequest::OnCompleted(const http::HttpTransfer& transfer) {
    transfer_.reset();
    try {
        if (transfer.Result() == http::HttpResult::Success) {
            if (kind_ == Kind::Download) {
                End("download completed", std::nullopt);
            } else {
                End(dataText_ + "\n" + SecretRedaction::PrettyPayload(transfer.Body()),
                    WebResponse{.payload = transfer.Body()});
            }
        } else if (IsClientError(transfer)) {
            const std::string status = std::to_string(transfer.StatusCode());
            std::string text = dataText_ + "\n<b><color=red>Failed with status " + status;
            if (!transfer.StatusReason().empty()) text += " " + transfer.StatusReason();
            text += "</color></b>";
            if (!transfer.Body().empty()) text += "\n" + SecretRedaction::PrettyPayload(transfer.Body());
            // Downloads come this way too, so a download answered with 404 resumes its worker with
            // a WebResponse.
            End(text, WebResponse{
                          .payload = transfer.Body(), .errorCode = status, .errorMessage = transfer.StatusReason()});
        } else {
            RetryLater(transfer);
        }
    } catch (const lua::ScriptError& error) {
        LuaMap::OutputError(LuaMap::CallStackToHumanReadableString(error.Message(), error.Stack()));
    } catch (const std::exception& error) {
        LuaMap::OutputError(error.what());
    }
}

void WebRequest::RetryLater(const http::HttpTransfer& transfer) {
    const std::string result(http::ToString(transfer.Result()));
    engine::Log::Warning("Request to " + SecretRedaction::Text(request_.url) + " failed with status " + result);
    engine::Log::Warning(SecretRedaction::Text(transfer.Error()));
    SetStickyText(dataText_ + "\n<b><color=red>Retrying, after error: " + result + "</color></b>");

    // A script that stops every timer task sends the attempt early rather than never.
    auto sendOnce = [self = weak_from_this()] {
        if (const auto request = self.lock(); request && request->retry_) request->Send();
    };
    retry_ = Timer::Wait(retryDelay_, sendOnce);
    retry_->IgnoreTimeScale().OnStop(sendOnce);
    // The waits run 0.5, 1, 2, 4, 8, 16 and then 30 each time, as 32 is cut to the limit.
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
}

void WebRequest::End(const std::string& stickyText, std::optional<WebResponse> response) {
    // Keeps the object alive past the erase, which may drop the last owner.
    const std::shared_ptr<WebRequest> self = shared_from_this();
    std::erase(live_, self);
    SetStickyText(stickyText);
    ContentSeam::Installed().EndPendingRequest(requestHandle_);
    // Resuming comes last, since it can run script code that throws or starts new requests, and by
    // then nothing of this one is left to clean up.
    if (response) {
        worker_.Resume(*response);
    } else {
        worker_.Resume();
    }
}

void WebRequest::SetStickyText(const std::string& text) const {
    // Stored as its log text: quoted, since none of these texts looks like JSON.
    if (LuaMap::stickyLog) LuaMap::stickyLog(logKey_, LuaMap::ToDebugString(LuaMap::ToLua(text)));
}

}  // namespace OrvexGames
