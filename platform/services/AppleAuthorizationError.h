#pragma once

#include <string>

namespace services {

// The client's authorization error codes; the platform may report others.
enum class AppleAuthorizationErrorCode : int {
    Unknown = 1000,
    Canceled = 1001,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Failed = 1004
};

struct AppleAuthorizationError {
    AppleAuthorizationErrorCode code = AppleAuthorizationErrorCode::Unknown;
    std::string text;
};

}  // namespace services
