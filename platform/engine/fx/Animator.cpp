#include "platform/engine/fx/Animator.h"

namespace engine {

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    state_ = state;
    layer_ = layer;
    normalizedTime_ = normalizedTime;
}

}  // namespace engine
