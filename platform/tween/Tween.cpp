/*
 * Turns a position in seconds into a run number and an eased progress, and hands both to the
 * virtual Apply. Goto does most of the work: it checks the target, calls Begin once, closes the
 * run it leaves, applies the new one, then runs the update and completion callbacks. Apply and the
 * callbacks may run code that kills the tween, so killed_ is tested again before going on.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/frame/Log.h"
#include "platform/tween/EaseCurve.h"

namespace tween {

namespace {
constexpr int kMaxRuns = 1 << 30;
}  // namespace

Tween::Tween(float duration) : duration_(duration > 0 ? duration : 0) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetTarget(engine::Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    callbacks().complete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    callbacks().kill = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    callbacks().update = std::move(callback);
    return *this;
}

Tween::Callbacks& Tween::callbacks() {
    if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
    return *callbacks_;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // The lookup also refreshes liveTarget_, which the endless path of Finish needs because it
    // does not pass through Goto.
    if (complete && !complete_ && LookUpTarget()) Finish();
    if (killed_) return;  // the completion callback killed it
    // Set before the callback runs, so a Kill made from inside it returns at once.
    killed_ = true;
    if (callbacks_) Invoke(callbacks_->kill);
}

void Tween::Forget() {
    killed_ = true;
    callbacks_.reset();
}

// begun_ stays set, so the next run does not call Begin again and keeps the start values first
// taken.
void Tween::Rewind() {
    position_ = -1;
    run_ = 0;
    complete_ = false;
    RestartRun();
}

void Tween::Invoke(const Callback& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    } catch (...) {
        engine::Log::Error("A tween callback failed");
    }
}

float Tween::NestedLength() const noexcept { return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_); }

bool Tween::LookUpTarget() noexcept {
    liveTarget_ = hasTarget_ ? target_.Get() : nullptr;
    return !hasTarget_ || liveTarget_ != nullptr;
}

void Tween::Goto(float position) {
    if (killed_) return;
    if (!LookUpTarget()) {
        Kill();
        return;
    }
    position_ = position;
    // Once begun, a position inside the delay is applied as time 0 rather than ignored.
    if (position < delay_ && !begun_) return;
    const float time = position > delay_ ? position - delay_ : 0;
    int run = 0;
    float runTime = duration_;
    bool done = false;
    if (duration_ <= 0) {
        // Without a length there is nothing to divide by: it goes straight to the last run and,
        // unless endless, is done.
        run = loops_ < 0 ? 0 : loops_ - 1;
        done = loops_ > 0;
    } else if (loops_ == 1) {
        done = time >= duration_;
        if (!done) runTime = time;
    } else if (loops_ > 0 && time >= duration_ * static_cast<float>(loops_)) {
        run = loops_ - 1;
        done = true;
    } else {
        // Counted up to kMaxRuns, so the number always fits.
        const float runs = std::floor(time / duration_);
        // With runs of 2 seconds, time 5 is run 2 at 1 second.
        run = runs < static_cast<float>(kMaxRuns) ? static_cast<int>(runs) : kMaxRuns;
        runTime = time - duration_ * static_cast<float>(run);
    }
    if (!begun_) {
        begun_ = true;
        run_ = run;
        Begin();
    }
    // A step over several runs ends only the one it was in; those between are skipped.
    if (run != run_) {
        // Ends the run it was in before it starts the next.
        ApplyRun(run_, duration_);
        if (killed_) return;
        if (loopType_ != LoopType::Yoyo && run > run_) RestartRun();
        run_ = run;
    }
    ApplyRun(run, runTime);
    if (killed_) return;
    if (callbacks_) Invoke(callbacks_->update);
    if (killed_ || !done || complete_) return;
    complete_ = true;
    if (callbacks_) Invoke(callbacks_->complete);
}

void Tween::ApplyRun(int run, float runTime) {
    float progress = duration_ > 0 ? runTime / duration_ : 1;
    // Odd yoyo runs go backward: a quarter of the way through run 1 gives progress 0.75.
    if (loopType_ == LoopType::Yoyo && run % 2 == 1) progress = 1 - progress;
    Apply(EaseCurve::Evaluate(ease_, progress), run);
}

void Tween::Finish() {
    if (loops_ > 0) {
        Goto(delay_ + duration_ * static_cast<float>(loops_));
        return;
    }
    // Endless: to the end of the run it is in.
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    ApplyRun(run_, duration_);
    if (killed_ || complete_) return;
    complete_ = true;
    if (callbacks_) Invoke(callbacks_->complete);
}

}  // namespace tween
