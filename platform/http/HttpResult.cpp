/*
 * Maps request results to fixed names for logs.
 */
#include "platform/http/HttpResult.h"

namespace http {

std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "Unknown";
}

}  // namespace http
