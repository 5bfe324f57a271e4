#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace tween {

// Tweens, callbacks and intervals laid out on one timeline. Its insertion
// point is where the last item was appended (the start, after a prepend):
// Join puts a tween there, beside what plays from it. A sequence eases its
// timeline (Linear unless set); restarting and incremental loops both play it
// from its start again.
class Sequence final : public Tween {
public:
    // Use Tweens::Sequence(), which makes it play.
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    // Each throws std::invalid_argument for a tween that cannot join: killed,
    // already in a sequence, or this sequence or one that holds it.
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& AppendCallback(Callback callback);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds` and the insertion point to the start.
    Sequence& PrependInterval(float seconds);
    // On a sequence the delay is an interval before what it holds.
    Tween& SetDelay(float seconds) override;

    float insertionPoint() const noexcept { return insertionPoint_; }

private:
    struct Item {
        float start;
        std::shared_ptr<Tween> tween;  // or a callback
        Callback callback;
    };

    void Apply(float eased, int run) override;
    void RestartRun() override;
    void Forget() override;
    void Insert(float start, const std::shared_ptr<Tween>& tween);
    void Reach(float start, Tween& tween, float time);

    std::vector<Item> items_;
    float insertionPoint_ = 0;
    float time_ = -1;  // where the timeline was last put; below 0 before its start
};

}  // namespace tween
