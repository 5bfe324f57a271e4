/*
 * Checks the animation event bus as Lua scripts see it, from subscribing and emitting to
 * suspending, listing and unsubscribing. The constructor registers the types and the two
 * components as script globals. Tests then run script snippets, fire clip events from C++ with
 * Clip, and read back the Lua table "got". Several tests compare with rawequal, because a
 * participant must come back to a script as the very same Lua value it went in as.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Events/GameEvent.h"
#include "Framework/Events/OrvexAnimationEvent.h"
#include "Framework/Events/OrvexAnimationEventSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/fx/AnimationEvent.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/ScriptError.h"
#include "support/ShellLua.h"

namespace {

using engine::AnimationEvent;
using engine::GameObject;
using OrvexGames::GameEvent;
using OrvexGames::LuaMap;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing_support::LogEntry;

// Scripts with the bus's types (the event's brings the converter of script
// functions that take it) and "onAnimationEvent"; "hero" and "villain" have
// the component ("heroEvents", "villainEvents"), "prop" has none. Scripts note
// what reached them in "got".
class AnimationEventsLua : public testing_support::ShellLua {
protected:
    // The components are added here and handed to Lua directly, so a script's heroEvents is the
    // component that receives hero's clip events.
    AnimationEventsLua() {
        LuaMap::RegisterType<GameObject>("GameObject");
        LuaMap::RegisterType<OrvexAnimationEventSupport>();
        LuaMap::RegisterType<OrvexAnimationEvent>();
        LuaMap::RegisterType<GameEvent>();
        LuaMap::RegisterFunction("onAnimationEvent", &OrvexAnimationEventSupport::OnAnimationEvent);
        LuaMap::Register("hero", hero);
        LuaMap::Register("villain", villain);
        LuaMap::Register("prop", GameObject::Create("prop"));
        LuaMap::Register("heroEvents", hero->AddComponent<OrvexAnimationEventSupport>());
        LuaMap::Register("villainEvents", villain->AddComponent<OrvexAnimationEventSupport>());
        Run("got = {} function note(text) got[#got + 1] = text end");
    }

    // Joins the notes in the order they were made. Numbers are allowed too, since table.concat
    // accepts them.
    std::string Got() { return Run("return table.concat(got, ', ')"); }
    // Fires an animation event whose function is "Emit" and whose text is the event name.
    static void Clip(GameObject* object, const char* name) { AnimationEvent{"Emit", name}.FireOn(*object); }

    // Declared before the objects so that the engine exists when their initializers create them.
    // The raw pointers are not deleted by the fixture.
    engine::Engine engine;
    GameObject* hero = GameObject::Create("hero");
    GameObject* villain = GameObject::Create("villain");
};

TEST_F(AnimationEventsLua, AScriptFunctionGetsItsObjectsClipEventsAtOnceOutsideAnyWorker) {
    // The second result of coroutine.running is true on the main coroutine, so "outside true"
    // means that the function was not run inside a worker.
    Run(R"(
        onAnimationEvent(hero, 'hit', function(e)
            local _, outsideWorkers = coroutine.running()
            note(e.type .. ' from ' .. e.sender.name .. ' to ' .. tostring(rawequal(e.observer, heroEvents))
                .. ' outside ' .. tostring(outsideWorkers))
        end)
    )");
    Clip(hero, "hit");
    Clip(villain, "hit");
    Clip(hero, "miss");
    // None of these names hero as sender: no argument, an empty table, and villain's component.
    // Hero's function stays silent for all three.
    Run("OrvexAnimationEvent.Emit('hit') OrvexAnimationEvent.Emit('hit', {}) villainEvents:Emit('hit')");
    Run("OrvexAnimationEvent.Emit('hit', hero)");

    // Two notes from seven emits: the clip event fired on hero and the direct emit with hero as
    // sender.
    EXPECT_EQ(Got(), "hit from hero to true outside true, hit from hero to true outside true");
}

TEST_F(AnimationEventsLua, OnAnimationEventReplacesTheComponentsSubscriptionsUnlessAskedToKeepThem) {
    struct Case {
        const char* code;
        const char* expected;
    };
    // The second case shows that replacing covers the component's other event names as well. The
    // third passes false as the last argument, which keeps the earlier subscription.
    const Case cases[] = {
        {"onAnimationEvent(hero, 'hit', function() note('first') end) "
         "onAnimationEvent(hero, 'hit', function() note('second') end)",
         "second"},
        {"onAnimationEvent(hero, 'miss', function() note('other name') end) "
         "onAnimationEvent(hero, 'hit', function() note('second') end)",
         "second"},
        {"onAnimationEvent(hero, 'hit', function() note('first') end) "
         "onAnimationEvent(hero, 'hit', function() note('second') end, false)",
         "first, second"},
    };
    for (const Case& c : cases) {
        // The cases share one Lua state and one component, so both the notes and the subscriptions
        // must be emptied first.
        Run("got = {} heroEvents:UnsubscribeAll()");
        Run(c.code);
        Clip(hero, "hit");
        // Would bring out a subscription left under the other name.
        Clip(hero, "miss");
        EXPECT_EQ(Got(), c.expected) << c.code;
    }
}

TEST_F(AnimationEventsLua, OnAnimationEventOnAnObjectWithoutTheComponentOnlyWarns) {
    Run("onAnimationEvent(prop, 'hit', function() note('never') end)");

    EXPECT_THAT(log.Entries(),
                ElementsAre(LogEntry{engine::LogLevel::Warning,
                                     "Game object prop has no OrvexAnimationEventSupport component"}));
    // A nil object is a script error, unlike an object that merely lacks the component.
    EXPECT_THROW(Run("onAnimationEvent(nil, 'hit', function() end)"), lua::ScriptError);
}

TEST_F(AnimationEventsLua, AScriptErrorInTheFunctionIsLoggedAndReachesWhatFiredTheEvent) {
    Run("heroEvents:On('hit', function() error('broken step') end)");

    // The error passes through FireOn to the C++ caller, and it is in the log as well.
    EXPECT_THROW(Clip(hero, "hit"), lua::ScriptError);
    EXPECT_THAT(log.Texts(), Contains(::testing::HasSubstr("broken step")));
}

TEST_F(AnimationEventsLua, ScriptsSuspendResumeListAndEndTheComponentsSubscriptions) {
    // The emit during suspension notes nothing but still marks the entry as visited. After
    // EnableEvents one "hit" arrives, and after UnsubscribeAll neither name does. The list for
    // "miss" still exists and has length 0.
    Run(R"(
        Bus = _G['OrvexGames.GameEvent']
        heroEvents:On('hit', function(e) note('hit') end)
        heroEvents:On('miss', function(e) note('miss') end)
        Bus.DisableEvents(heroEvents)
        heroEvents:Emit('hit')
        local entry = Bus.Observers['OrvexAnimationEvent']['hit'][1]
        note(tostring(rawequal(entry.observer, heroEvents)) .. ' ' .. entry.eType .. ' ' .. entry.eventName
            .. ' suspended ' .. tostring(entry.bypassEvents) .. ' visited ' .. tostring(entry.processed))
        Bus.EnableEvents(heroEvents)
        heroEvents:Emit('hit')
        Bus.UnsubscribeAll(heroEvents)
        heroEvents:Emit('hit')
        heroEvents:Emit('miss')
        note(#Bus.Observers['OrvexAnimationEvent']['miss'])
    )");

    EXPECT_EQ(Got(), "true OrvexAnimationEvent hit suspended true visited true, hit, 0");
}

TEST_F(AnimationEventsLua, ScriptsPassAParticipantBackToTheBusAsItself) {
    // A participant that is neither a component nor a game object, so the bus has to hand it to
    // scripts as a plain IGameEvent.
    struct Effects : OrvexGames::IGameEvent {};
    Effects effects;
    GameEvent::On<OrvexAnimationEvent>(effects, "hit", [](const OrvexAnimationEvent&) {});
    // Registered through the base class pointer, the type under which the bus knows its observers.
    LuaMap::Register("effects", static_cast<OrvexGames::IGameEvent*>(&effects));

    EXPECT_EQ(Run(R"(
        local Bus = _G['OrvexGames.GameEvent']
        Bus.DisableEvents(effects)
        local entry = Bus.Observers['OrvexAnimationEvent']['hit'][1]
        return tostring(rawequal(entry.observer, effects)) .. ' ' .. tostring(entry.bypassEvents)
    )"),
              "true true");
    // effects is a local, so its entry must go before the test returns.
    Run("_G['OrvexGames.GameEvent'].UnsubscribeAll(effects)");
    // The lookups with at would throw if the lists had vanished, so this also shows that an
    // emptied list stays registered.
    EXPECT_TRUE(GameEvent::Observers()
                    .at(OrvexGames::EventClass::Of<OrvexAnimationEvent>())
                    .at("hit")
                    .Entries()
                    .empty());
}

}  // namespace
