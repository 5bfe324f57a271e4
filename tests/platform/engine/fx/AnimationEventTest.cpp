/*
 * Checks who hears an animation event fired directly on an object, with no animator involved.
 * Listeners write to a shared journal, so a single comparison covers who was called, in what order
 * and with which parameters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/fx/AnimationEvent.h"
#include "platform/engine/fx/AnimationEventReceiver.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/platform/engine/Recorder.h"

namespace engine_test {
namespace {

using engine::AnimationEvent;
using engine::Engine;
using engine::GameObject;
using ::testing::ElementsAre;

// Its label tells apart several listeners that write to the same journal.
class ClipListener : public engine::AnimationEventReceiver {
public:
    ClipListener(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void ReceiveAnimationEvent(const AnimationEvent& event) override {
        journal_.push_back(label_ + "." + event.functionName + "(" + event.stringParameter + ")");
    }

private:
    Journal& journal_;
    std::string label_;
};

TEST(EngineAnimationEvent, AClipEventReachesEveryReceiverOfTheAnimatedObjectInComponentOrderEnabledOrNot) {
    // Declared before the engine and so destroyed after it, because the components keep a
    // reference to the journal.
    Journal journal;
    Engine engine;
    GameObject* animated = GameObject::Create("animated");
    GameObject* other = GameObject::Create("other");
    animated->AddComponent<ClipListener>(journal, "a");
    animated->AddComponent<Recorder>(journal, "recorder");
    animated->AddComponent<ClipListener>(journal, "b")->SetEnabled(false);
    other->AddComponent<ClipListener>(journal, "other");
    // Drops whatever was noted during setup, leaving only what FireOn causes.
    journal.clear();

    AnimationEvent{"Emit", "hit"}.FireOn(*animated);

    EXPECT_THAT(journal, ElementsAre("a.Emit(hit)", "b.Emit(hit)"));
}

}  // namespace
}  // namespace engine_test
