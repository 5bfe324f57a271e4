/*
 * Keeps the shared list of running renderers: enabling appends one and disabling erases it, so the
 * raw pointers in it follow the enable callbacks.
 */
#include "platform/engine/scene/Renderer.h"

#include <algorithm>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/detail/RendererState.h"

namespace engine {

const std::vector<Renderer*>& Renderer::enabledRenderers() { return detail::Service<detail::RendererState>().enabled; }

void Renderer::OnEnable() { detail::Service<detail::RendererState>().enabled.push_back(this); }
void Renderer::OnDisable() { std::erase(detail::Service<detail::RendererState>().enabled, this); }

}  // namespace engine
