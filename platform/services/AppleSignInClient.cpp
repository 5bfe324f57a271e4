/*
 * Simulates the Apple sign-in client with answers that arrive some frames after the request. Each
 * request logs itself, copies its scripted outcome and queues a closure through Answer; Update,
 * which has to be called regularly, runs the closures that are due and then reports a pending
 * revocation. The script, the request log and the revocation live in the shared detail::Apple()
 * state, while the queue and the revocation callback belong to the client.
 */
#include "platform/services/AppleSignInClient.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "platform/engine/frame/Time.h"
#include "platform/services/detail/AppleSignInState.h"

namespace services {

namespace {

// Calls the callback that fits the outcome.
template <class Outcome, class OnValue>
void Deliver(const Outcome& outcome, const OnValue& onValue,
             const AppleSignInClient::ErrorCallback& onError) {
    // Either callback may be empty, in which case its outcome is dropped silently.
    if (const auto* error = std::get_if<AppleAuthorizationError>(&outcome)) {
        if (onError) onError(*error);
    } else if (onValue) {
        // Index 0 holds the success value in both outcome variants, so one template serves
        // credential states and credentials.
        onValue(std::get<0>(outcome));
    }
}

}  // namespace

AppleSignInClient::Script& AppleSignInClient::Answers() { return detail::Apple().script; }
void AppleSignInClient::RevokeCredentials(std::string text) { detail::Apple().revocation = std::move(text); }
const std::vector<std::string>& AppleSignInClient::Requests() { return detail::Apple().requests; }

bool AppleSignInClient::IsCurrentPlatformSupported() { return detail::Apple().script.supported; }

void AppleSignInClient::Update() {
    const int frame = engine::Time::frameCount();
    // Taken out first: a callback may make new requests of this client.
    std::vector<Pending> due;
    // Entries are visited in queue order, so answers due together are delivered in the order they
    // were requested. Removing them before any callback runs also keeps a new request from
    // changing pending_ while it is being walked.
    std::erase_if(pending_, [&](Pending& pending) {
        if (pending.dueFrame > frame) return false;
        due.push_back(std::move(pending));
        return true;
    });
    for (const Pending& pending : due) pending.deliver();

    detail::AppleSignInState& state = detail::Apple();
    // Without a callback the revocation stays stored, and a later Update can still report it.
    if (state.revocation && revoked_) {
        // Cleared before the call, so one revocation is reported once, and a new one raised inside
        // the callback survives for the next Update.
        const std::string text = *std::exchange(state.revocation, std::nullopt);
        // Calling a copy keeps the running function alive if the callback replaces revoked_.
        const RevokedCallback callback = revoked_;
        callback(text);
    }
}

void AppleSignInClient::GetCredentialState(const std::string& userId, StateCallback onState,
                                           ErrorCallback onError) {
    detail::AppleSignInState& state = detail::Apple();
    state.requests.push_back("credential state " + userId);
    // The outcome is copied into the closure now, so changing the script later does not affect
    // requests already waiting.
    Answer([outcome = state.script.credentialState, onState = std::move(onState),
            onError = std::move(onError)] { Deliver(outcome, onState, onError); });
}

void AppleSignInClient::QuickLogin(CredentialCallback onCredential, ErrorCallback onError) {
    detail::AppleSignInState& state = detail::Apple();
    state.requests.push_back("quick login");
    Answer([outcome = state.script.quickLogin, onCredential = std::move(onCredential),
            onError = std::move(onError)] { Deliver(outcome, onCredential, onError); });
}

void AppleSignInClient::LoginWithAppleId(int options, const std::optional<std::string>& requestState,
                                         CredentialCallback onCredential, ErrorCallback onError) {
    detail::AppleSignInState& state = detail::Apple();
    state.requests.push_back("login " + std::to_string(options));
    // A copy, because the caller's state is written into it below; the scripted login must stay
    // unchanged for later requests.
    CredentialOutcome outcome = state.script.login;
    if (auto* credential = std::get_if<AppleCredential>(&outcome); credential != nullptr && requestState) {
        credential->state = requestState;
    }
    Answer([outcome = std::move(outcome), onCredential = std::move(onCredential),
            onError = std::move(onError)] { Deliver(outcome, onCredential, onError); });
}

void AppleSignInClient::Answer(std::function<void()> deliver) {
    // With a delay of 3, a request in frame 10 is due in frame 13: Update keeps it in frame 12 and
    // delivers it in 13, or in the first later frame that calls Update. The minimum of one means a
    // request made from a callback is not answered in the same frame.
    pending_.push_back(
        {engine::Time::frameCount() + std::max(detail::Apple().script.delayFrames, 1), std::move(deliver)});
}

}  // namespace services
