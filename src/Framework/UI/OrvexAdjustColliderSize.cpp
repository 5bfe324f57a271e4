/*
 * Compares the rectangle's size with the last one noted at each Update, and touches the capsule
 * only after a change.
 */
#include "Framework/UI/OrvexAdjustColliderSize.h"

#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/scene/RectTransform.h"

namespace OrvexGames {

namespace {
// Closer than this, two sizes are the same (the engine's vector equality).
constexpr float kSameSquaredDistance = 1e-10f;
}  // namespace

void OrvexAdjustColliderSize::Update() {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    // Without a RectTransform there is no rectangle to follow.
    if (rect == nullptr) return;
    const engine::Vector2 size = rect->rect().size();
    // The limit applies to the squared distance, so sizes less than 0.00001 apart count as equal.
    if ((size - _size).sqrMagnitude() < kSameSquaredDistance) return;
    _size = size;
    auto* capsule = GetComponent<engine::CapsuleCollider2D>();
    if (capsule == nullptr) return;
    capsule->SetDirection(size.x > size.y ? engine::CapsuleDirection2D::Horizontal
                                          : engine::CapsuleDirection2D::Vertical);
    capsule->SetSize(size);
}

}  // namespace OrvexGames
