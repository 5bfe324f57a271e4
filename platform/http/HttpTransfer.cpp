/*
 * Ends a running request early; a finished one keeps its outcome.
 */
#include "platform/http/HttpTransfer.h"

namespace http {

void HttpTransfer::Abort() {
    if (IsDone()) return;
    aborted_ = true;
    result_ = HttpResult::ConnectionError;
    error_ = "Request aborted";
}

}  // namespace http
