#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/values/Vector2.h"

namespace OrvexGames {

// Keeps the 2D capsule collider of its object as large as the object's
// rectangle, lying along the longer side (vertical when both are equal).
class OrvexAdjustColliderSize final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "OrvexAdjustColliderSize"; }

    void Update() override;

private:
    // The rectangle size last applied.
    engine::Vector2 _size;
};

}  // namespace OrvexGames
