/*
 * Asks the live world for a scene's roots at each call; rootCount() builds the whole list to count
 * it.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

std::vector<GameObject*> Scene::GetRootGameObjects() const { return detail::Live().world.Roots(this); }

int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

}  // namespace engine
