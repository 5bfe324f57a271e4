#pragma once

#include "platform/engine/scene/Component.h"

namespace engine {

// Where sounds are heard from: distances to sources are measured from its object.
class AudioListener final : public Component {
public:
    std::string_view kindName() const noexcept override { return "AudioListener"; }
};

}  // namespace engine
