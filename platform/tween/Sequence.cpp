/*
 * Plays tweens and callbacks placed on one shared timeline. The building methods put items at
 * start times and stretch the duration; Apply then turns progress into a time, moves each child to
 * its local time and fires the callbacks crossed since the last update. The time of that update is
 * kept, as it tells the direction and what was crossed.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tween {

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Insert(insertionPoint_, tween);
    return *this;
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    // Read first because Insert may lengthen the sequence. After appending 2 s and then 3 s, the
    // insertion point is 2, so a joined tween starts with the second.
    const float end = duration();
    Insert(end, tween);
    insertionPoint_ = end;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    insertionPoint_ = duration();
    items_.push_back({insertionPoint_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    insertionPoint_ = duration();
    if (seconds > 0) SetDuration(duration() + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (seconds > 0) {
        for (Item& item : items_) item.start += seconds;
        SetDuration(duration() + seconds);
    }
    insertionPoint_ = 0;
    return *this;
}

Tween& Sequence::SetDelay(float seconds) {
    PrependInterval(seconds);
    return *this;
}

void Sequence::Insert(float start, const std::shared_ptr<Tween>& tween) {
    bool holdsThis = false;
    // Walks up from this sequence through its holders, so a tween can be neither itself nor one of
    // its ancestors, which would make a cycle.
    for (const Tween* holder = this; holder != nullptr; holder = holder->parent_) holdsThis |= holder == tween.get();
    if (!tween || tween->isKilled() || tween->isNested() || holdsThis) {
        throw std::invalid_argument("A tween joins one sequence, once, and never one that it holds");
    }
    tween->parent_ = this;
    tween->Rewind();
    tween->begun_ = false;
    items_.push_back({start, tween, nullptr});
    SetDuration(std::max(duration(), start + tween->NestedLength()));
}

void Sequence::Apply(float eased, int) {
    const float time = eased * duration();
    const float from = time_;
    const bool forward = time >= from;
    // Fixed up front: items added by a callback wait for the next update.
    const std::size_t count = items_.size();
    // Callbacks may kill the sequence or add to it, so each item is read afresh.
    for (std::size_t step = 0; step < count && !isKilled(); ++step) {
        // Going backward visits the items in reverse.
        const std::size_t i = forward ? step : count - 1 - step;
        const float start = items_[i].start;
        if (items_[i].tween) {
            Reach(start, *items_[i].tween, time);
        } else if (forward ? (from < start && start <= time) : (time <= start && start < from)) {
            // The time left is excluded and the time reached included, so stopping on a callback
            // does not fire it twice. It is copied because adding items may move the stored one.
            const Callback callback = items_[i].callback;
            Invoke(callback);
        }
    }
    time_ = time;
}

void Sequence::Reach(float start, Tween& tween, float time) {
    if (tween.isKilled()) return;
    // Not reached yet, or not since its last rewind: it keeps out of the way.
    if (time < start && tween.position_ < 0) return;
    // Clamping lets a long step finish a child: start 1, length 2, time 4 gives local 2.
    const float local = std::clamp(time - start, 0.0f, tween.NestedLength());
    if (tween.begun_ && local == tween.position_) return;
    tween.Goto(local);
}

void Sequence::RestartRun() {
    // Below zero, so a callback at time 0 counts as crossed by the next forward update.
    time_ = -1;
    for (Item& item : items_) {
        if (item.tween) item.tween->Rewind();
    }
}

void Sequence::Forget() {
    Tween::Forget();
    for (Item& item : items_) {
        if (item.tween) item.tween->Forget();
    }
    items_.clear();
}

}  // namespace tween
