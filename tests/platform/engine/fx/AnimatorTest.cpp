/*
 * Plays a two-state animator and checks state lookup by hash, rebinding and the firing of timed
 * events. The fixture puts an event log and the animator on one object, because events go to the
 * receivers on the animated object. Time moves either through direct Advance calls or through
 * engine ticks, and both add to the same normalized time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/fx/AnimationEventReceiver.h"
#include "platform/engine/fx/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "support/LogCapture.h"

namespace engine_test {
namespace {

using engine::Animator;

struct EventLog final : engine::AnimationEventReceiver {
    void ReceiveAnimationEvent(const engine::AnimationEvent& event) override { names.push_back(event.stringParameter); }
    std::vector<std::string> names;
};

class AnimatorTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so objects can be created here. Idle
    // is added first and is the state the animator starts in. Event times are fractions of the
    // state's length: in the 2 s Jump, lift comes at 0.5 s and land at the end.
    AnimatorTest() {
        engine::GameObject* object = engine::GameObject::Create("Hero");
        events = object->AddComponent<EventLog>();
        animator = object->AddComponent<Animator>();
        animator->AddState("Idle", 1);
        animator->AddState("Jump", 2, {{0.25f, {"OnEvent", "lift"}}, {1, {"OnEvent", "land"}}});
    }

    engine::Engine engine;
    EventLog* events = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StatesPlayByTheHashOfTheirName) {
    EXPECT_EQ(Animator::StringToHash("Jump"), static_cast<int>(0x0781A928u));  // CRC-32 of "Jump"
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->PlayByHash(Animator::StringToHash("Jump"), 0, 0.5f);
    EXPECT_EQ(animator->currentState(), "Jump");
    EXPECT_EQ(animator->currentLayer(), 0);
    EXPECT_EQ(animator->normalizedTime(), 0.5f);

    // An unknown hash must leave the current state alone and log exactly one message.
    testing_support::LogCapture log;
    animator->PlayByHash(Animator::StringToHash("Fly"));
    EXPECT_EQ(animator->currentState(), "Jump");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Animator.GotoState: State could not be found"}));

    // Rebind has three things to undo here: the Jump state, its time of 0.5 and the pending
    // trigger.
    animator->SetTrigger("Hit");
    animator->Rebind();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->normalizedTime(), 0);
    EXPECT_FALSE(animator->IsTriggerSet("Hit"));
}

TEST_F(AnimatorTest, AdvancingAtItsSpeedFiresTheEventsPassedEachLoop) {
    animator->Play("Jump");
    animator->SetSpeed(2);
    animator->Advance(0.5f);  // half the 2 s state at double speed
    EXPECT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_EQ(events->names, (std::vector<std::string>{"lift"}));
    animator->Advance(1.0f);  // to 1.5: the end, then the next loop's lift
    EXPECT_EQ(events->names, (std::vector<std::string>{"lift", "land", "lift"}));

    // The engine's frames advance it too, by their delta time.
    animator->SetSpeed(1);
    // At speed 1, 0.2 s is a tenth of the 2 s state, so 1.5 becomes 1.6. Normalized time keeps
    // counting past 1 instead of wrapping.
    engine.Tick(0.2f);
    EXPECT_NEAR(animator->normalizedTime(), 1.6f, 1e-5);
    // At speed 0 even a long advance covers no time, so the land event at 2.0 isn't reached.
    animator->SetSpeed(0);
    animator->Advance(10);
    EXPECT_EQ(events->names.size(), 3u);
}

}  // namespace
}  // namespace engine_test
