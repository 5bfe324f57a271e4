/*
 * Gives access to the Apple sign-in state kept as an engine service.
 */
#include "platform/services/detail/AppleSignInState.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace services::detail {

AppleSignInState& Apple() { return engine::detail::Service<AppleSignInState>(); }

}  // namespace services::detail
