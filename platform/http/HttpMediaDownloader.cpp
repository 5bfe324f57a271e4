/*
 * Fetches textures and audio clips by sending a GET through the shared client and decoding the
 * body in the completion callback. Get builds the request, and Respond turns the finished transfer
 * into a media response, so both kinds report errors alike. Decoding runs inside the client's Pump
 * and takes up that frame's time.
 */
#include "platform/http/HttpMediaDownloader.h"

#include <utility>

#include "platform/engine/audio/Mp3Decoder.h"
#include "platform/gfx/ImageCodec.h"

namespace http {

namespace {
// The response of a finished transfer, decoded by `decode(bytes, error)` when it succeeded.
template <class Media, class Decode>
MediaResponse<Media> Respond(const HttpTransfer& transfer, Decode decode) {
    // A failed request passes on its own result and text, and decode is not called.
    if (transfer.Result() != HttpResult::Success) return {transfer.Result(), transfer.Error(), nullptr};
    std::string error;
    auto media = decode(transfer.Body(), error);
    // A null result from the decoder means the bytes arrived but were unusable; its error text
    // goes to the caller.
    if (!media) return {HttpResult::DataProcessingError, std::move(error), nullptr};
    return {HttpResult::Success, {}, std::move(media)};
}
}  // namespace

HttpMediaDownloader::HttpMediaDownloader(HttpClient& client, std::chrono::seconds timeout)
    : client_(client), timeout_(timeout) {}

HttpRequest HttpMediaDownloader::Get(const std::string& url) const {
    return HttpRequest{.url = url, .timeoutSeconds = static_cast<long>(timeout_.count())};
}

void HttpMediaDownloader::GetTexture(const std::string& url, TextureCompletion onCompleted) {
    // The callback captures the completion but not this object, so the downloader need not outlive
    // the request. onCompleted must not be empty, as it is called unchecked.
    client_.Send(Get(url), [onCompleted = std::move(onCompleted)](HttpTransfer& transfer) {
        onCompleted(Respond<engine::Texture2D>(transfer, [](const std::string& body, std::string& error) {
            return gfx::ImageCodec::Decode(body, error);
        }));
    });
}

void HttpMediaDownloader::GetAudioClip(const std::string& url, AudioClipCompletion onCompleted) {
    client_.Send(Get(url), [onCompleted = std::move(onCompleted)](HttpTransfer& transfer) {
        onCompleted(Respond<engine::AudioClip>(transfer, [](const std::string& body, std::string& error) {
            return engine::Mp3Decoder::Decode(body, error);
        }));
    });
}

}  // namespace http
