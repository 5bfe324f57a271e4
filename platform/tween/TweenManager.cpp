/*
 * Keeps one shared list of tweens and walks it by index to advance or kill them. Both walks skip
 * tweens that were killed or joined a sequence, and Compact erases those once the outermost walk
 * is over, as counted by `updating`. The list's size is read once before each walk, so tweens
 * added by callbacks wait for the next one.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/HideFlags.h"
#include "platform/tween/detail/TweenState.h"

namespace tween {

namespace {

detail::TweenState& State() { return engine::detail::Service<detail::TweenState>(); }

// Drops what stopped playing, unless a walk over the list is under way.
void Compact(detail::TweenState& state) {
    if (state.updating > 0) return;
    std::erase_if(state.playing, [](const std::shared_ptr<Tween>& tween) {
        return tween->isKilled() || tween->isNested();
    });
}

// Kills the tweens of the list at the start that `match` picks.
template <class Match>
int KillWhere(bool complete, Match match) {
    detail::TweenState& state = State();
    // A callback run by Kill may start another walk, so this is a count and not a flag.
    ++state.updating;
    int killed = 0;
    const std::size_t count = state.playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, as a callback can grow the list and leave a reference into it dangling.
        const std::shared_ptr<Tween> tween = state.playing[i];
        if (tween->isKilled() || tween->isNested() || !match(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    --state.updating;
    Compact(state);
    return killed;
}

}  // namespace

void TweenManager::Play(const std::shared_ptr<Tween>& tween) {
    detail::TweenState& state = State();
    if (!state.runner) {
        engine::GameObject* host = engine::GameObject::Create(kRunnerName);
        host->SetHideFlags(engine::HideFlags::HideAndDontSave);
        state.runner = host->AddComponent<TweenRunner>();
    }
    state.playing.push_back(tween);
}

void TweenManager::Update(float seconds) {
    detail::TweenState& state = State();
    ++state.updating;
    const std::size_t count = state.playing.size();
    bool stopped = false;
    for (std::size_t i = 0; i < count; ++i) {
        // The tween itself stays put when the list grows: only the pointers move.
        Tween& tween = *state.playing[i];
        if (!tween.isKilled() && !tween.isNested()) {
            // elapsed() reads the unmoved position of -1 as 0, so a first step of 0.02 lands on
            // 0.02.
            tween.Goto(tween.elapsed() + seconds);
            // Goto has already run the completion callback; this adds only the kill callback.
            if (tween.isComplete()) tween.Kill();
        }
        stopped |= tween.isKilled() || tween.isNested();
    }
    --state.updating;
    if (stopped) Compact(state);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(complete, [](const Tween&) { return true; });
}

int TweenManager::Kill(const engine::Object* target, bool complete) {
    // target() is null for a destroyed target too, so a null here would match such tweens.
    if (target == nullptr) return 0;
    return KillWhere(complete, [target](const Tween& tween) { return tween.hasTarget() && tween.target() == target; });
}

void TweenManager::Clear() {
    detail::TweenState& state = State();
    for (const std::shared_ptr<Tween>& tween : state.playing) tween->Forget();
    state.playing.clear();
}

std::size_t TweenManager::playingCount() {
    const detail::TweenState& state = State();
    return static_cast<std::size_t>(std::count_if(state.playing.begin(), state.playing.end(), [](const auto& tween) {
        return !tween->isKilled() && !tween->isNested();
    }));
}

}  // namespace tween
