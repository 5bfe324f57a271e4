#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"

namespace OrvexGames {

// Strips its object, while the application plays, of every direct child that
// is not one of ChildrenToKeep: development-only objects of a scene go when it
// runs. Each time it is enabled; the children go at the end of the frame.
class DevCleaner final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "DevCleaner"; }

    // Set in the scene.
    std::vector<engine::Handle<engine::GameObject>> ChildrenToKeep;

    void OnEnable() override;
};

}  // namespace OrvexGames
