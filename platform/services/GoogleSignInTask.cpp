/*
 * Holds how one sign-in ended and queues continuations in the shared Google state. Succeed and
 * Fault store their value before changing the status.
 */
#include "platform/services/GoogleSignInTask.h"

#include <stdexcept>

#include "platform/engine/frame/Time.h"
#include "platform/services/detail/GoogleSignInState.h"

namespace services {

const GoogleSignInUser& GoogleSignInTask::Result() const {
    if (!result_) throw std::logic_error("The sign-in task has no result");
    return *result_;
}

const GoogleSignInError& GoogleSignInTask::Exception() const {
    if (!error_) throw std::logic_error("The sign-in task has no error");
    return *error_;
}

void GoogleSignInTask::ContinueWith(Continuation continuation) {
    // The queued shared pointer keeps the task alive until then, so the task must itself be owned
    // by a shared_ptr. Called in frame 7, this schedules for frame 8.
    detail::Google().scheduled.push_back(
        {engine::Time::frameCount() + 1, shared_from_this(), std::move(continuation)});
}

void GoogleSignInTask::Succeed(GoogleSignInUser user) {
    result_ = std::move(user);
    status_ = Status::Succeeded;
}

void GoogleSignInTask::Fault(GoogleSignInError error) {
    error_ = std::move(error);
    status_ = Status::Faulted;
}

void GoogleSignInTask::Cancel() { status_ = Status::Canceled; }

}  // namespace services
