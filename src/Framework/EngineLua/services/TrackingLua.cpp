/*
 * Answers the tracking calls without asking the device anything.
 */
#include "Framework/EngineLua/services/ServicesLua.h"

namespace services {

void RequestAuthorizationTracking(const lua::Ref&) {}

bool AuthorizationTrackingStatus() { return false; }

}  // namespace services
