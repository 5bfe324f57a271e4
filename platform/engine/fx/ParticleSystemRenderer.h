#pragma once

#include "platform/engine/scene/Renderer.h"

namespace engine {

// Draws the particles of the particle system on its object.
class ParticleSystemRenderer final : public Renderer {
public:
    std::string_view kindName() const noexcept override { return "ParticleSystemRenderer"; }
};

}  // namespace engine
