#pragma once

#include "platform/engine/scene/Renderer.h"

namespace engine {

// Draws the mesh of its object in the world.
class MeshRenderer final : public Renderer {
public:
    std::string_view kindName() const noexcept override { return "MeshRenderer"; }
};

}  // namespace engine
