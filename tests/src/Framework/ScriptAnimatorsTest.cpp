/*
 * Drives an Animator from Lua and checks the state, speed, triggers and events that result on the
 * C++ side. The fixture puts the animator and an event component on one object and publishes both
 * object and animator as Lua globals. Scripts then advance time by hand, so the tests need no
 * engine tick. A second test feeds the same functions wrong, nil and destroyed arguments.
 */
#include <gtest/gtest.h>

#include "Framework/Events/OrvexAnimationEventSupport.h"
#include "platform/engine/fx/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/src/Framework/ScriptApiFixture.h"

namespace script_api_test {
namespace {

using engine::Animator;

// "hero" with an animator whose "Swing" state (2 s) sends "hit" halfway
// through to the hero's animation-event component.
class ScriptAnimatorsTest : public ScriptApiFixture {
protected:
    ScriptAnimatorsTest() {
        engine::GameObject* hero = engine::GameObject::Create("hero");
        hero->AddComponent<OrvexAnimationEventSupport>();
        animator = hero->AddComponent<Animator>();
        animator->AddState("Idle", 1);
        animator->AddState("Swing", 2, {{0.5f, {"Emit", "hit"}}});
        // Globals outlive the chunk, so later Run calls share hero, animator and the hits counter.
        Run("hero = GameObject.Find('hero') animator = getAnimator(hero.transform) hits = 0");
    }

    Animator* animator = nullptr;
};

TEST_F(ScriptAnimatorsTest, ScriptsPlayStatesByHashAndAdvanceThemIntoTheirEvents) {
    Run("onAnimationEvent(hero, 'hit', function(e) hits = hits + 1 end)");
    // The last argument is a fraction of the state: 0.25 of 2 s starts Swing at 0.5 s. The 0.4 s
    // step below then adds 0.4 / 2 = 0.2.
    Run("playAnimator(animator, Animator.StringToHash('Swing'), 0, 0.25)");
    EXPECT_EQ(animator->currentState(), "Swing");
    EXPECT_EQ(animator->currentLayer(), 0);
    EXPECT_EQ(Run("updateAnimator(animator, 0.4) return hits"), "0");  // to 0.45
    EXPECT_EQ(Run("updateAnimator(animator, 0.2) return hits"), "1");  // past 0.5
    // One second at speed 4 is 4 s, two whole rounds of Swing, so the event fires once per round
    // and hits goes from 1 to 3.
    EXPECT_EQ(Run("setAnimatorSpeed(animator, 4) updateAnimator(animator, 1) return hits"), "3");  // to 2.55, past 1.5 and 2.5
    EXPECT_EQ(animator->speed(), 4);

    animator->SetTrigger("Attack");
    // Rebinding returns to the first state added and drops pending triggers.
    Run("rebindAnimator(animator)");
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));

    // An unknown hash leaves the current state alone and logs a message instead of raising a
    // script error.
    Run("playAnimator(animator, Animator.StringToHash('Nope'), -1, 0)");
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Animator.GotoState: State could not be found"}));
}

TEST_F(ScriptAnimatorsTest, AnythingButAnAnimatorIsAScriptError) {
    EXPECT_EQ(ErrorOf("rebindAnimator(hero.transform)"),
              "test:1: bad argument #1 to 'rebindAnimator' (engine.Animator expected, got engine.Transform)");
    EXPECT_EQ(ErrorOf("setAnimatorSpeed(nil, 1)"),
              "test:1: bad argument #1 to 'setAnimatorSpeed' (engine.Animator expected, got nil)");
    // The Lua global still refers to the destroyed component, which is reported differently from
    // nil.
    engine::Object::DestroyImmediate(animator);
    EXPECT_EQ(ErrorOf("updateAnimator(animator, 1)"),
              "test:1: bad argument #1 to 'updateAnimator' (engine.Animator has been destroyed)");
}

}  // namespace
}  // namespace script_api_test
