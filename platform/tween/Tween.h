#pragma once

#include <functional>
#include <memory>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopType.h"

namespace tween {

class Sequence;
class TweenManager;

// One animation over time: a delay, then `loops` runs of `duration` seconds
// eased by a curve. Made by the functions of Tweens, a tween plays by itself
// (TweenManager advances it each frame on scaled time) until it completes or
// is killed; one added to a sequence plays as part of it instead.
//
// Callbacks may make and kill tweens, this one included. One that throws is
// logged and the tween goes on.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Ease ease() const noexcept { return ease_; }
    // loops: how many runs, -1 for ever (0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    int loops() const noexcept { return loops_; }
    LoopType loopType() const noexcept { return loopType_; }
    // Seconds before the first run (a sequence prepends an interval instead).
    virtual Tween& SetDelay(float seconds);
    float delay() const noexcept { return delay_; }

    // The object the tween belongs to: kills by target find it, and once that
    // object is destroyed the tween is killed without touching anything.
    Tween& SetTarget(engine::Object* target);
    bool hasTarget() const noexcept { return hasTarget_; }
    // nullptr when there is none or it has been destroyed.
    engine::Object* target() const noexcept { return target_.Get(); }

    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);
    Tween& OnUpdate(Callback callback);

    // Seconds of one run.
    float duration() const noexcept { return duration_; }
    // Seconds played, its delay included.
    float elapsed() const noexcept { return position_ < 0 ? 0 : position_; }
    bool isComplete() const noexcept { return complete_; }
    bool isKilled() const noexcept { return killed_; }
    // Part of a sequence.
    bool isNested() const noexcept { return parent_ != nullptr; }

    // Stops the tween for good; with `complete`, it first jumps to its end
    // (an endless one to the end of the run it is in) and its completion
    // callback runs. The kill callback runs last. A killed tween ignores this.
    void Kill(bool complete = false);

protected:
    explicit Tween(float duration);

    // Takes the values it starts from, when its first run begins.
    virtual void Begin() {}
    // Puts its values at eased progress `eased` of run number `run`.
    virtual void Apply(float eased, int run) = 0;
    // A new run begins that starts from the beginning again (not a yoyo's way back).
    virtual void RestartRun() {}
    void SetDuration(float duration) noexcept { duration_ = duration; }
    // The target as looked up for the update under way (Begin and Apply only).
    engine::Object* liveTarget() const noexcept { return liveTarget_; }
    // Runs a callback, logging what it throws.
    static void Invoke(const Callback& callback);

private:
    friend class Sequence;
    friend class TweenManager;

    // Seconds of the delay and every run; a nested endless tween counts one run.
    float NestedLength() const noexcept;
    // Moves to `position` seconds after its start.
    void Goto(float position);
    // Looks the target up for this update; false when it is gone.
    bool LookUpTarget() noexcept;
    void ApplyRun(int run, float runTime);
    // Back to its start for another run of the sequence that holds it.
    void Rewind();
    void Finish();
    // Killed without a word: its callbacks (and those of what it holds) are dropped unrun.
    virtual void Forget();

    float duration_;
    float delay_ = 0;
    float position_ = -1;  // below 0: never moved
    int loops_ = 1;
    int run_ = 0;
    Ease ease_ = EaseCurve::kDefault;
    LoopType loopType_ = LoopType::Restart;
    engine::Handle<engine::Object> target_;
    engine::Object* liveTarget_ = nullptr;
    bool hasTarget_ = false;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    Sequence* parent_ = nullptr;
    // Apart, and made with the first one set, so a playing tween stays small.
    struct Callbacks {
        Callback complete;
        Callback kill;
        Callback update;
    };
    Callbacks& callbacks();
    std::unique_ptr<Callbacks> callbacks_;
};

}  // namespace tween
