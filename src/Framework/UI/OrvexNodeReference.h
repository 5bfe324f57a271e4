#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Transform.h"

namespace OrvexGames {

// Holds a transform that a template points at; nothing in the shell reads it.
class OrvexNodeReference final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "OrvexNodeReference"; }

    engine::Handle<engine::Transform> reference;
};

}  // namespace OrvexGames
