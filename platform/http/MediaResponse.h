#pragma once

#include <memory>
#include <string>

#include "platform/http/HttpResult.h"

namespace http {

// How a media download ended: with the decoded medium on Success, else its result kind and
// error text. A body that is no medium of the kind asked for is a DataProcessingError.
template <class Media>
struct MediaResponse {
    HttpResult result = HttpResult::InProgress;
    std::string error{};
    std::shared_ptr<Media> media{};
};

}  // namespace http
