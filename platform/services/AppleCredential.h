#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PersonName.h"

namespace services {

// How likely the platform thinks the user is a real person.
enum class AppleRealUserStatus { Unsupported, Unknown, LikelyReal };

// What a login returned: an Apple ID, or a password from the keychain.
enum class AppleCredentialKind { AppleId, Password };

// A credential of the Apple sign-in client.
struct AppleCredential {
    AppleCredentialKind kind = AppleCredentialKind::AppleId;
    std::string user;
    AppleRealUserStatus realUserStatus = AppleRealUserStatus::Unknown;
    std::optional<std::string> state;  // the request's state, when it gave one
    std::vector<std::uint8_t> identityToken;
    std::vector<std::uint8_t> authorizationCode;
    std::vector<std::string> authorizedScopes;
    std::optional<std::string> email;
    std::optional<PersonName> fullName;
};

}  // namespace services
