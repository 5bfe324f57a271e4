#pragma once

#include <string>
#include <vector>

namespace services {

// The error of a faulted sign-in task, with the messages of the errors it wraps.
struct GoogleSignInError {
    std::string message;
    std::vector<std::string> innerMessages;
};

}  // namespace services
