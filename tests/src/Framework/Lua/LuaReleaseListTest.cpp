/*
 * Checks that `LuaMap::Close` releases the Lua values that host code holds on to: timers, reactive
 * handlers, event subscriptions, credential callbacks and platform services. The fixture fills
 * those places from a script, closes the state, and then triggers the same sources to see that
 * nothing reaches the closed scripts. It then opens the API again and repeats the steps, this time
 * expecting the callbacks to run. The engine and the hero live on across both states.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Events/GameEvent.h"
#include "Framework/Events/OrvexAnimationEventSupport.h"
#include "Framework/Libs/QuickLook/QuickLook.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/LuaExports.h"
#include "Framework/Main.h"
#include "Framework/Utils/Timer.h"
#include "Scripts/Share/AppContentShare.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/fx/AnimationEvent.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/services/DocumentPreview.h"
#include "support/ShellLua.h"
#include "support/TemporaryFolder.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::Timer;
using Reactive::ReactiveState;

// The whole API and the content's workers; "hero" raises animation events.
class LuaReleaseListTest : public testing_support::ShellLua {
protected:
    LuaReleaseListTest() { Open(); }

    // Runs once per Lua state: after a `Close`, the exports, the workers and `hero` have to be
    // published again.
    void Open() {
        LuaExports::Export();
        RunBootScript("workers");
        LuaMap::Register("hero", hero);
    }

    // A timer task started and one waiting to start, a queued reactive handler,
    // the handler tracking now, a state's observer, an event subscription and
    // a script waiting for credentials: everything that holds Lua values.
    void HoldLuaValuesEverywhere() {
        Run(R"(
            ran = {}
            local function note(what) return function() ran[#ran + 1] = what end end
            Timer.OnFrame(note('frame')):Owner({})
        )");
        // This frame starts the `OnFrame` task. The `Wait` task is created after it and stays
        // unstarted, which is why the active count is 1.
        engine.Tick(0.1f);
        Run(R"(
            local function note(what) return function() ran[#ran + 1] = what end end
            Timer.Wait(0.5, note('wait')):Tag('later')
            local rs = reactiveState({ n = 1 })
            reactive(function() local _ = rs.n end)
            addReactiveObserver(rs, note('observer'))
            rs.n = 2
            setCurrentlyTracking(reactive(function() end))
            onAnimationEvent(hero, 'hit', note('event'))
        )");
        // The function does nothing when called; it matters because its capture owns a reference
        // to a Lua table.
        Main::WebCredentialsCallback.push_back([worker = LuaMap::CreateTable()](const std::string&) {});
    }

    void RunEverything() {
        engine.Tick(1.0f);
        // The script left a handler set as the one tracking now, so it is dropped before the
        // validation pass runs.
        ReactiveState::TrackingManager.CurrentlyTracking.reset();
        ReactiveState::TrackingManager.Validate();
        engine::AnimationEvent{"Emit", "hit"}.FireOn(*hero);
    }

    engine::Engine engine;
    // Initialised after `engine` and before the constructor's body, so `hero` already exists when
    // `Open` publishes it.
    engine::GameObject* hero = [] {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<OrvexAnimationEventSupport>();
        return object;
    }();
};

TEST_F(LuaReleaseListTest, ClosingLetsGoOfEveryLuaValueAndANewStateStartsClean) {
    HoldLuaValuesEverywhere();
    ASSERT_EQ(Timer::ActiveTasksCount(), 1);
    ASSERT_TRUE(ReactiveState::TrackingManager.ValidationsPending());

    LuaMap::Close();
    EXPECT_EQ(Timer::ActiveTasksCount(), 0);
    EXPECT_EQ(Timer::FindByTag(std::string("later")), Timer::EMPTY_TASK);
    EXPECT_FALSE(ReactiveState::TrackingManager.ValidationsPending());
    EXPECT_EQ(ReactiveState::TrackingManager.CurrentlyTracking, nullptr);
    EXPECT_TRUE(OrvexGames::GameEvent::Observers().empty());
    EXPECT_TRUE(Main::WebCredentialsCallback.empty());
    // Frames, a validation pass and a clip's event reach no script of the closed state.
    RunEverything();

    Open();
    HoldLuaValuesEverywhere();
    RunEverything();
    // "frame" comes twice, from the 0.1 and the 1.0 tick. The second tick also outlasts the 0.5
    // wait, validation calls the observer and the clip raises the event. Sorting makes the result
    // independent of their order.
    EXPECT_EQ(Run("table.sort(ran) return table.concat(ran, ' ')"), "event frame frame observer wait");
    // The first text is read only when the check fails, and then there is at least one entry.
    EXPECT_TRUE(log.Entries().empty()) << log.Texts()[0];
}

TEST_F(LuaReleaseListTest, ThePlatformServicesLetGoOfTheScriptsCallbacks) {
    testing_support::TemporaryFolder folder;
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Application::SetPersistentDataPath(folder.Path().string());
    const std::string file = folder.Write("a.pdf", "a").string();
    Nelvo::AppContentShare::Init(*hero->AddComponent<engine::Camera>());
    // Leaves a share and a preview open, both with a script function that waits for their end.
    Run("ran = {} AppContentShare.Share('s', 't', function() ran[#ran + 1] = 'shared' end)\n"
        "QuickLookPreview('" + file + "', function() ran[#ran + 1] = 'closed' end, nil)");
    LuaMap::Close();
    // The dismissal reaches no script of the closed state.
    services::DocumentPreview::Dismiss();
    // The dismissal still ends the preview on the host's side, although its script callback is
    // gone.
    EXPECT_FALSE(QuickLook::isProcessingQuickLook());
    Open();
    // `Init` is not repeated after the reopening, and `Share` now reports that there is no share
    // sheet.
    EXPECT_EQ(ErrorOf("AppContentShare.Share('s', 't')"), "There is no share sheet in the editor");
}

}  // namespace
