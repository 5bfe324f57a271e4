/*
 * Drives the view calls of the Lua table V (Show, Preload, Hide, HideAll, GetActiveViews) and the
 * C++ View behind them. The fixture registers small templates and loads the catalog; tests then
 * run Lua directly through Run or in a coroutine through InWorker, and move time on with Tick. A
 * template that is not held yet needs a coroutine to suspend and a few ticks to arrive, so many
 * tests preload it first to make later shows immediate. What a worker saw is left in Lua globals
 * and read back as strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Views/View.h"
#include "ViewFixture.h"
#include "platform/engine/scene/GameObject.h"
#include "support/ShellContentSeam.h"

namespace views_test {
namespace {

using orvex::Framework::Views::View;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kMain = "shell/Prefabs/Main.prefab";

// The content seam over the fixture's content, counting what it hands to the loading progress.
class CountingSeam final : public testing_support::ShellContentSeam {
public:
    using ShellContentSeam::ShellContentSeam;
    // Does not call the base, so counting is the whole effect. The operation is not kept here.
    void RegisterPendingDownload(const std::shared_ptr<content::Operation>&) override { ++registered; }

    int registered = 0;
};

class ViewTest : public ViewFixture {
protected:
    // Main is the ordinary view, and Wide has a variant with the layout suffix. Empty loads but
    // yields no prefab, while Missing fails after a wait. The tests also ask for None, which is
    // left out here on purpose so that it fails without a wait.
    ViewTest() {
        Template(kMain, kMainTemplate);
        Template("shell/Prefabs/Wide_tablet.prefab", R"({"name": "WideTablet"})");
        Template("shell/Prefabs/Wide.prefab", R"({"name": "Wide"})");
        Template("shell/Prefabs/Empty.prefab", "null");
        Template("shell/Prefabs/Missing.prefab", "");
        LoadCatalog();
    }
};

// After the load, two shows with false as third argument keep what is there, so the list holds 3
// views. The last show leaves that argument out and closes those three, which leaves 1. The list
// variable is measured after that and still says 3, so GetActiveViews hands out a snapshot.
TEST_F(ViewTest, ShowSuspendsWhileLoadingThenShowsAtOnceAndClosesEarlierViewsOfTheKey) {
    // The active flag is read in the worker right after Show returns, which proves the object was
    // active at the moment of resumption and not merely by the time of the check.
    InWorker(R"(
        first = V.Show("shell/Prefabs/Main.prefab")
        firstActive = first.gameObject.activeSelf)");
    // Show has suspended the worker before the assignment, so the global is still unset, which Run
    // gives as an empty string.
    EXPECT_EQ(Run("return first"), "");
    Tick(2);
    EXPECT_EQ(Run("return first.address .. ' ' .. first.module .. ' ' .. tostring(firstActive)"),
              "shell/Prefabs/Main.prefab shell true");

    // Held now: shown at once, also outside a coroutine.
    EXPECT_EQ(Run(R"(
        local kept = V.Show("Main", "shell", false)
        local keptToo = V.Show("shell/Prefabs/Main.prefab", nil, false)
        local list = V.GetActiveViews()
        local second = V.Show("shell/Prefabs/Main.prefab", 5)
        return #list .. " " .. #V.GetActiveViews() .. " " .. tostring(V.GetActiveViews()[1] == second))"),
              "3 1 true");
    // The closed views have left the list already; this frame lets their objects go. Reading
    // gameObject of such a view then raises, and pcall turns that into false.
    Tick();
    EXPECT_EQ(Run("return tostring(pcall(function() return first.gameObject end))"), "false");
}

TEST_F(ViewTest, TemplateKeysTakeTheLayoutVariantWhenACatalogListsIt) {
    EXPECT_EQ(View::ResolveViewWithLayout(std::string("shell"), "Wide"), "shell/Prefabs/Wide.prefab");
    // With this layout Wide becomes Wide_tablet, because the catalog lists that key. There is no
    // Main_tablet, so Main falls back to its plain key.
    Run("V.Layout = 'tablet'");
    EXPECT_EQ(View::ResolveViewWithLayout(std::string("shell"), "Wide"), "shell/Prefabs/Wide_tablet.prefab");
    EXPECT_EQ(View::ResolveViewWithLayout(std::string("shell"), "Main"), "shell/Prefabs/Main.prefab");
    // The pattern matches the leading part of a key up to the first slash:
    // shell/Prefabs/Main.prefab gives shell.
    EXPECT_EQ(Run("return V.Layout .. ' ' .. V.moduleParser"), "tablet ^[^\\/]*");
}

TEST_F(ViewTest, LoadsThatMustWaitRaiseOutsideACoroutineBeforeTheyStart) {
    EXPECT_EQ(ErrorOf("V.Show('shell/Prefabs/Main.prefab')"),
              "V.Show has to wait for shell/Prefabs/Main.prefab: call it from inside a coroutine");
    // The message names the resolved key, although the caller gave a short name and a module.
    EXPECT_EQ(ErrorOf("V.Preload('Main', 'shell')"),
              "V.Preload has to wait for shell/Prefabs/Main.prefab: call it from inside a coroutine");
    // The argument check comes before the question of waiting, so a wrong type is reported as such
    // even outside a coroutine.
    EXPECT_EQ(ErrorOf("V.Show({})"), "bad argument #1 to 'V.Show' (string expected, got table)");
}

TEST_F(ViewTest, FailedLoadsReachTheCallerAtOnceOrResumeItWithTheError) {
    // No catalog entry means no load to wait for: the error is raised at once, even outside a
    // coroutine.
    EXPECT_EQ(ErrorOf("V.Show('shell/Prefabs/None.prefab')"), "V.Show: shell/Prefabs/None.prefab key failed to load");
    EXPECT_EQ(ErrorOf("V.Preload('shell/Prefabs/None.prefab')"),
              "V.Preload: shell/Prefabs/None.prefab key failed to load");
    // This key is listed, so the worker waits. The failure then comes back as nil and a message
    // instead of being raised, which is why the statement after Show still runs and sets done.
    InWorker("shown, failure = V.Show('shell/Prefabs/Missing.prefab') done = true");
    Tick(3);
    EXPECT_EQ(Run("return tostring(done) .. ' ' .. tostring(shown) .. ' ' .. failure"),
              "true nil V.Show: shell/Prefabs/Missing.prefab key failed to load");
    EXPECT_THAT(TakeLog(), Contains("V.Show: shell/Prefabs/Missing.prefab key failed to load"));

    InWorker("shown, failure = V.Show('shell/Prefabs/Empty.prefab')");
    Tick(3);
    EXPECT_EQ(Run("return failure"), "Couldn't find a prefab at 'shell/Prefabs/Empty.prefab'");
    // By now the load has finished, so the same error is raised directly and no coroutine is
    // needed.
    EXPECT_EQ(ErrorOf("V.Show('shell/Prefabs/Empty.prefab')"), "Couldn't find a prefab at 'shell/Prefabs/Empty.prefab'");
}

TEST_F(ViewTest, TwoWaitersShareOneLoadAndEachGetsItsView) {
    InWorker("a = V.Show('shell/Prefabs/Main.prefab')");
    // The load started for a is still under way, so this worker and the next one wait on it too.
    InWorker("b = V.Show('shell/Prefabs/Main.prefab')");
    InWorker("V.Preload('shell/Prefabs/Main.prefab') preloaded = true");
    Tick(3);
    // Both shows gave a view of their own, but b came second and closed the view of a as an
    // earlier one of the same key. The list therefore holds b alone.
    EXPECT_EQ(Run("return tostring(a ~= b) .. ' ' .. tostring(preloaded) .. ' ' .. #V.GetActiveViews()"),
              "true true 1");
    EXPECT_EQ(Run("return tostring(V.GetActiveViews()[1] == b)"), "true");
}

TEST_F(ViewTest, OnlyLoadsThatWaitAreHandedToTheLoadingProgress) {
    // It is not passed on to anything: constructing it is enough to make it receive the
    // registrations.
    CountingSeam counting(content);
    InWorker("V.Show('shell/Prefabs/Main.prefab')");
    // Joins the load already in flight, so the count stays at 1.
    InWorker("V.Preload('shell/Prefabs/Main.prefab')");
    EXPECT_EQ(counting.registered, 1);
    Tick(3);
    // The first two calls find the template held and the third fails at once. None of them waits,
    // so the count must not move; pcall keeps the failure from ending the chunk.
    Run("V.Show('shell/Prefabs/Main.prefab') V.Preload('shell/Prefabs/Main.prefab') pcall(V.Show, 'shell/Prefabs/None')");
    EXPECT_EQ(counting.registered, 1);
}

TEST_F(ViewTest, WithoutAUiRootShowRaises) {
    // With the template held, Show has nothing to wait for and gets as far as looking for the
    // root.
    InWorker("V.Preload('shell/Prefabs/Main.prefab')");
    Tick(3);
    Run("V.Init(nil)");
    EXPECT_EQ(ErrorOf("V.Show('shell/Prefabs/Main.prefab')"),
              "V.Show: there is no UI root to show shell/Prefabs/Main.prefab under");
}

TEST_F(ViewTest, DestructionRunsEveryStepAndReleasesTheViewsLuaValues) {
    InWorker("V.Preload('shell/Prefabs/Main.prefab')");
    Tick(3);
    // E is replaced by a stub whose emit records the event and the view's address, so heard shows
    // how often destruction was announced. The update and onDestroy functions and the Choice data
    // give the view Lua values to hold.
    Run(R"(
        heard = {}
        E = { emit = function(name, view) heard[#heard + 1] = name .. " " .. view.address end,
              create = function() return { on = function() end } end }
        view = V.Show("shell/Prefabs/Main.prefab")
        view.update = function() frames = (frames or 0) + 1 end
        view.onDestroy = function() error("onDestroy failed") end
        view("Choice", { items = { "x", "y" } }))");
    auto* shown = engine::GameObject::Find("Main")->GetComponent<View>();
    EXPECT_EQ(shown->HeldLuaReferenceCount(), 4);
    Tick(2);
    EXPECT_EQ(Run("return frames"), "2");

    // The same view is hidden in four ways. The single entry in heard further down shows that its
    // destruction still runs once.
    Run("view:Hide() view:Hide() V.Hide('shell/Prefabs/Main.prefab') V.HideAll()");
    EXPECT_EQ(Run("return #V.GetActiveViews()"), "0");
    // Hiding takes the view off the list but keeps its Lua values. The pointer must not be used
    // after the next tick, which destroys the object.
    EXPECT_EQ(shown->HeldLuaReferenceCount(), 4);
    Tick();
    // The view had one more update in its last frame, hence 3 after the earlier 2. The event was
    // emitted although onDestroy raised; that error ends up in the log.
    EXPECT_EQ(Run("return #heard .. ' ' .. heard[1] .. ' ' .. frames"), "1 VIEW_DESTROYED shell/Prefabs/Main.prefab 3");
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("onDestroy failed")));
}

TEST_F(ViewTest, AReactiveBindingFollowsItsDataUntilTheViewIsDestroyed) {
    InWorker("V.Preload('shell/Prefabs/Main.prefab')");
    Tick(3);
    // Bindings run when the tracking manager validates, so the test calls it by hand to choose the
    // moment.
    auto validate = [] { Reactive::ReactiveState::TrackingManager.Validate(); };
    Run(R"(
        data = reactiveState({ title = "First" })
        runs = 0
        view = V.Show("shell/Prefabs/Main.prefab")
        view:Reactive(function(v) runs = runs + 1 v("Heading", data.title) end))");
    EXPECT_EQ(Run("return runs"), "0");  // not at once
    // This makes the first run. The change of title followed by the next validation makes the
    // second.
    validate();
    Run("data.title = 'Second'");
    validate();
    EXPECT_EQ(Run("return runs .. ' ' .. view:Find('Heading').text"), "2 Second");
    Run("view:Hide()");
    Tick();
    Run("data.title = 'Third'");
    validate();
    EXPECT_EQ(Run("return runs"), "2");
}

TEST_F(ViewTest, AViewWhoseObjectIsDestroyedLeavesTheList) {
    InWorker("V.Preload('shell/Prefabs/Main.prefab')");
    Tick(3);
    // Destroys the object without going through Hide, so the list has to learn of it from the
    // destruction itself.
    Run("view = V.Show('shell/Prefabs/Main.prefab') GameObject.Destroy(view.gameObject)");
    Tick();
    EXPECT_EQ(Run("return #V.GetActiveViews()"), "0");
}

}  // namespace
}  // namespace views_test
