#pragma once

namespace services {

// What the platform knows of a stored Apple user id.
enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

}  // namespace services
