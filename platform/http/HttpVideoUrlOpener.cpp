/*
 * Checks that a video URL can be fetched by sending a full GET, then reports success or the
 * transfer's error.
 */
#include "platform/http/HttpVideoUrlOpener.h"

#include <utility>

namespace http {

void HttpVideoUrlOpener::Open(const std::string& url, Completion onOpened) {
    client_.Send(HttpRequest{.url = url, .timeoutSeconds = static_cast<long>(kTimeout.count())},
                 [onOpened = std::move(onOpened)](HttpTransfer& transfer) {
                     if (transfer.Result() == HttpResult::Success) {
                         // A result left at its defaults stands for success.
                         onOpened({});
                     } else {
                         onOpened({.error = transfer.Error()});
                     }
                 });
}

}  // namespace http
