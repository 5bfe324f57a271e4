/*
 * Checks what a view keeps running after it is shown: observers, its state table, lists fed by
 * reactive sources, and sprites updated each frame. Reactive changes are carried out by Validate,
 * while loading, destruction and sprite updates need Tick, so the tests call whichever the step
 * depends on. The fixture defines the list helper in Lua and lets it record its arguments in
 * helped and the created entries in made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Views/View.h"
#include "ViewFixture.h"
#include "platform/engine/scene/GameObject.h"

namespace views_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Item, Row and Row_tablet share this content, so tests tell them apart by path.
constexpr const char* kItem = R"json({"name": "Item", "children": [
    {"name": "Label", "components": [{"kind": "UiText"}]}]})json";

// A shown main view as "view", and a list helper that records what it is given
// and makes one entry text per item.
class ViewReactiveTest : public ViewFixture {
protected:
    ViewReactiveTest() {
        Template("shell/Prefabs/Main.prefab", kMainTemplate);
        Template("shell/Prefabs/Item.prefab", kItem);
        // Row is listed with and without a layout suffix, so that a test can see V.Layout choose
        // between the two.
        Template("shell/Prefabs/Row_tablet.prefab", kItem);
        Template("shell/Prefabs/Row.prefab", kItem);
        // Listed without a file: the key is known, but loading it fails.
        Template("shell/Prefabs/Gone.prefab", "");
        LoadCatalog();
        // Main is loaded ahead so that V.Show below can run outside a worker. The item templates
        // are not, so lists that use them have to wait.
        InWorker("V.Preload('shell/Prefabs/Main.prefab')");
        Tick(3);
        // made stays nil until a first entry is created, so a nil in later checks means that no
        // list produced anything.
        Run(R"(
            view = V.Show("shell/Prefabs/Main.prefab")
            helped = {}
            function __reactiveListCallbacksHelper(v, description)
                helped[#helped + 1] = tostring(v == view) .. " " .. tostring(description.baseAddress) .. " " ..
                    tostring(description.path)
                return { source = description.source, new = function(item) made = (made or "") .. item.name return item.name end }
            end)");
    }

    static void Validate() { Reactive::ReactiveState::TrackingManager.Validate(); }
};

TEST_F(ViewReactiveTest, ObserversStateAndUserdataLiveAsLongAsTheView) {
    // The observer adds 1 when it is given data itself and 100 for anything else, so the sum
    // proves both the number of calls and the argument.
    Run(R"(
        data = reactiveState({ count = 1 })
        observed = 0
        view:AddReactiveObserver(data, function(rs) observed = observed + (rs == data and 1 or 100) end)
        view.userdata.note = "kept"
        view.state.title = "First"
        readsOfState = 0
        local state = view.state
        reactive(function() readsOfState = readsOfState + 1 local _ = state.title end))");
    Validate();
    EXPECT_EQ(Run("return observed .. ' ' .. readsOfState"), "0 1");  // an observer does not run when added
    Run("data.count = 2");
    Validate();
    EXPECT_EQ(Run("return observed .. ' ' .. tostring(view.state == view.state) .. ' ' .. view.userdata.note"),
              "1 true kept");

    // The state is saved in a global first, because the check below reads it after the view is
    // gone.
    Run("state = view.state view:Hide()");
    Tick();
    Validate();
    Run("data.count = 3");
    Validate();
    // The state was emptied, which ran its reader once more; the observer is gone.
    EXPECT_EQ(Run("return observed .. ' ' .. readsOfState .. ' ' .. tostring(state.title)"), "1 2 nil");
    EXPECT_EQ(ErrorOf("view2 = V.Show('shell/Prefabs/Main.prefab') view2:AddReactiveObserver(data, 5)"),
              "bad argument #2 to 'AddReactiveObserver' (function expected, got number)");
}

TEST_F(ViewReactiveTest, AListWithoutAPathIsMadeAtOnceAndFollowsItsSource) {
    Run(R"(
        items = reactiveState({ { name = "a" }, { name = "b" } })
        result = view:ReactiveList({ key = "name", source = items }))");
    // The helper has already been called, but made is still nil: the entries are created in the
    // next Validate. The call returns the view, so it can be chained.
    EXPECT_EQ(Run("return tostring(result == view) .. ' ' .. helped[1] .. ' ' .. tostring(made)"), "true true nil nil nil");
    Validate();
    EXPECT_EQ(Run("return made"), "ab");
    Run("table.insert(items, { name = 'c' })");
    Validate();
    // The result is abc and not ababc, so inserting c created one entry and left the existing two
    // alone.
    EXPECT_EQ(Run("return made"), "abc");

    // The list ends with the view.
    Run("view:Hide()");
    Tick();
    Run("table.insert(items, { name = 'd' })");
    Validate();
    EXPECT_EQ(Run("return made"), "abc");
}

TEST_F(ViewReactiveTest, AnItemTemplateIsLoadedBeforeTheListAndItsDescriptionCanMakeASecondList) {
    InWorker(R"(
        description = { key = "name", path = "Item", source = { { name = "x" } } }
        first = view:ReactiveList(description)
        second = view:ReactiveList(description)
        done = true)");
    // The helper already sees the completed description, with shell as base address and Item
    // expanded to its full key. done is still nil because the worker is waiting for the template.
    EXPECT_EQ(Run("return tostring(done) .. ' ' .. helped[1]"), "nil true shell shell/Prefabs/Item.prefab");
    Tick(3);
    Validate();
    EXPECT_EQ(Run("return tostring(done) .. ' ' .. tostring(first == view) .. ' ' .. tostring(second == view)"),
              "true true true");
    // The second list found the key in the description, and the template held.
    EXPECT_EQ(Run("return helped[2] .. ' ' .. made"), "true shell shell/Prefabs/Item.prefab xx");

    // The layout name goes in before the extension, so Row becomes Row_tablet.prefab. V.Layout is
    // shared by the Lua state, so the chunk sets it back to nil.
    InWorker("V.Layout = 'tablet' view:ReactiveList({ path = 'Row', baseAddress = 'shell' }) V.Layout = nil");
    Tick(3);
    EXPECT_EQ(Run("return helped[3]"), "true shell shell/Prefabs/Row_tablet.prefab");
}

TEST_F(ViewReactiveTest, AnItemTemplateThatFailsMakesNoList) {
    // None is not in the catalog and fails at once, even outside a worker. Gone is listed, so it
    // would have to be loaded, and waiting for that needs a coroutine.
    EXPECT_EQ(ErrorOf("view:ReactiveList({ path = 'None' })"), "V.ReactiveList: shell/Prefabs/None.prefab key failed to load");
    EXPECT_EQ(ErrorOf("view:ReactiveList({ path = 'Gone' })"),
              "V.ReactiveList has to wait for shell/Prefabs/Gone.prefab: call it from inside a coroutine");
    // Inside a worker a failed load does not raise an error: the call returns nil and the message,
    // and the chunk goes on to set done.
    InWorker(R"(
        result, failure = view:ReactiveList({ path = "Gone", source = { { name = "y" } } })
        done = true)");
    Tick(3);
    Validate();
    EXPECT_EQ(Run("return tostring(done) .. ' ' .. tostring(result) .. ' ' .. failure .. ' ' .. tostring(made)"),
              "true nil V.ReactiveList: shell/Prefabs/Gone.prefab key failed to load nil");
    EXPECT_THAT(TakeLog(), Contains("V.ReactiveList: shell/Prefabs/Gone.prefab key failed to load"));

    // A view destroyed while its item template loads gets no list.
    InWorker("result = view:ReactiveList({ path = 'Row', source = { { name = 'z' } } }) resumed = true");
    // The view goes away while the worker is still waiting. The worker is resumed all the same,
    // with nil as its result, and no entry is made.
    Run("view:Hide()");
    Tick(3);
    Validate();
    EXPECT_EQ(Run("return tostring(resumed) .. ' ' .. tostring(result) .. ' ' .. tostring(made)"), "true nil nil");
}

TEST_F(ViewReactiveTest, ListArgumentsAndHelperResultsAreChecked) {
    EXPECT_EQ(ErrorOf("view:ReactiveList()"), "bad argument #1 to 'V.ReactiveList' (table expected, got no value)");
    Run("function __reactiveListCallbacksHelper() return 5 end");
    EXPECT_EQ(ErrorOf("view:ReactiveList({})"),
              "V.ReactiveList: __reactiveListCallbacksHelper gave 5 instead of a table of list options");
    // A missing helper gets no message of its own, so the test looks for Lua's standard text for
    // calling nil.
    Run("__reactiveListCallbacksHelper = nil");
    EXPECT_THAT(ErrorOf("view:ReactiveList({})"), HasSubstr("attempt to call a nil value"));
}

TEST_F(ViewReactiveTest, SpritesRunEachFrameAfterTheViewsUpdateUntilKilled) {
    // Has to come before the chunk below, which defines the global Sprite.
    EXPECT_EQ(ErrorOf("view:Sprite(view)"), "Missing global function Sprite");
    Run(R"(
        calls = {}
        function Sprite(component)
            local sprite = { name = component.gameObject.name }
            sprite.update = function() calls[#calls + 1] = sprite.name end
            return sprite
        end
        view.update = function() calls[#calls + 1] = "view" end
        first = view:Sprite(view:Find("Heading"))
        second = view:Sprite(view:Find("Text"))
        view:KillSprite({})
        -- Killing from inside an update takes effect at once; a sprite made there runs from the next frame.
        first.update = function() calls[#calls + 1] = "first" view:KillSprite(second) view:Sprite(view:Find("Agree")) first.update = function() calls[#calls + 1] = "first" end end)");
    // In the first frame second is killed before its turn, and the sprite made for Agree has to
    // wait, which leaves view first. The next frame adds view first Agree, now with the function
    // that first put in its own place.
    Tick();
    EXPECT_EQ(Run("return table.concat(calls, ' ')"), "view first");
    Tick();
    EXPECT_EQ(Run("return table.concat(calls, ' ')"), "view first view first Agree");

    // One that cannot run is reported once and skipped; an error ends the frame's walk.
    Run(R"(
        calls = {}
        view:Sprite(view:Find("Volume")).update = 7
        function Sprite() return "no table" end
        view:Sprite(view))");
    Tick(2);
    EXPECT_EQ(Run("return table.concat(calls, ' ')"), "view first Agree view first Agree");
    const std::vector<std::string> reports = TakeLog();
    // Two sprites cannot run: one has 7 as its update, the other is a string. Two frames have
    // passed, so a count of 2 means one report per sprite, not one per frame.
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                            [](const std::string& line) { return line.find("has no update function") != std::string::npos; }),
              2);
    // The view's own update runs before the sprites and is still recorded. The error in first then
    // keeps Agree from running in this frame.
    Run("calls = {} first.update = function() error('sprite failed') end");
    Tick();
    EXPECT_EQ(Run("return table.concat(calls, ' ')"), "view");
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("sprite failed")));
}

}  // namespace
}  // namespace views_test
