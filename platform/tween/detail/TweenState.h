#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

namespace tween::detail {

// The live engine's tweens (an engine service state).
struct TweenState {
    std::vector<std::shared_ptr<Tween>> playing;
    engine::Handle<TweenRunner> runner;
    int updating = 0;  // nesting of Update and the kills, which leave the list as it is
};

}  // namespace tween::detail
