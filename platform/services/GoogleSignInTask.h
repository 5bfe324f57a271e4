#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/GoogleSignInError.h"
#include "platform/services/GoogleSignInUser.h"

namespace services {

// One sign-in of the Google client: it runs, then succeeds with a user, faults
// with an error or is cancelled, always on a later frame than it began.
class GoogleSignInTask : public std::enable_shared_from_this<GoogleSignInTask> {
public:
    enum class Status { Running, Succeeded, Faulted, Canceled };
    using Continuation = std::function<void(const GoogleSignInTask&)>;

    Status status() const { return status_; }
    bool IsCompleted() const { return status_ != Status::Running; }
    bool IsFaulted() const { return status_ == Status::Faulted; }
    bool IsCanceled() const { return status_ == Status::Canceled; }
    // Throws std::logic_error unless the task succeeded, or faulted.
    const GoogleSignInUser& Result() const;
    const GoogleSignInError& Exception() const;

    // Runs `continuation` on the main thread once the task has finished: in the
    // frame it finishes, or in the next frame when it already has; never inside
    // this call.
    void ContinueWith(Continuation continuation);

    // The stand-in's own: how the task ends.
    void Succeed(GoogleSignInUser user);
    void Fault(GoogleSignInError error);
    void Cancel();

private:
    Status status_ = Status::Running;
    std::optional<GoogleSignInUser> result_;
    std::optional<GoogleSignInError> error_;
};

}  // namespace services
