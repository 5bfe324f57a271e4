/*
 * Records how a job ended; HasEnded turns true as soon as Succeed or Fail sets the status, which
 * Failed does before returning.
 */
#include "platform/content/Job.h"

namespace content {

std::shared_ptr<Job> Job::Failed(std::string error) {
    auto job = std::make_shared<Job>();
    job->Fail(std::move(error));
    return job;
}

void Job::Succeed(std::shared_ptr<const void> result) {
    status_ = OperationStatus::Succeeded;
    result_ = std::move(result);
}

void Job::Fail(std::string error) {
    status_ = OperationStatus::Failed;
    error_ = std::move(error);
}

}  // namespace content
