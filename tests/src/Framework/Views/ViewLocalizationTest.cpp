/*
 * Checks how texts marked with LocalizeIt are translated when a view is made and again when a
 * reload is announced. The tests define the globals __translate and E in Lua, and keep the
 * callback given to on, so that they can fire a reload themselves. The fixture preloads the
 * template, which lets V.Show run directly instead of in a worker.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace views_test {
namespace {

// Other carries no LocalizeIt, so its text must come through unchanged.
constexpr const char* kLocalized = R"json({"name": "Localized", "children": [
    {"name": "Title", "components": [{"kind": "UiText", "text": "Hello"}, {"kind": "LocalizeIt"}]},
    {"name": "Text", "components": [{"kind": "UiText", "text": "Plain"}, {"kind": "LocalizeIt"}]},
    {"name": "Other", "components": [{"kind": "UiText", "text": "Kept"}]}]})json";

class ViewLocalizationTest : public ViewFixture {
protected:
    ViewLocalizationTest() {
        Template("shell/Prefabs/Localized.prefab", kLocalized);
        LoadCatalog();
        InWorker("V.Preload('shell/Prefabs/Localized.prefab')");
        Tick(3);
    }
};

TEST_F(ViewLocalizationTest, MarkedTextsAreTranslatedAndTranslatedAgainOnReload) {
    // reload keeps the channel name, the event and the callback, so reload[3]() acts as the
    // announcement. The app given to __translate is shell, the first part of the template's key.
    Run(R"(
        language = "fr"
        function __translate(app, text) return language .. ":" .. app .. ":" .. text end
        E = { create = function(name) return { on = function(event, callback) reload = { name, event, callback } end } end }
        view = V.Show("shell/Prefabs/Localized.prefab"))");
    EXPECT_EQ(Run("return view:Find('Title').text .. ' ' .. view:Find('Text').text .. ' ' .. view:Find('Other').text"),
              "fr:shell:Hello fr:shell:Plain Kept");
    EXPECT_EQ(Run("return reload[1] .. ' ' .. reload[2]"), "reload_localization LOCALIZATION_RELOADED");

    // Title is translated from its original Hello, not from the French result. Text was rewritten
    // by a binding, so the reload leaves it alone and it gets no de prefix.
    Run("view('Text', 'Rewritten') language = 'de' reload[3]()");
    EXPECT_EQ(Run("return view:Find('Title').text .. ' ' .. view:Find('Text').text"), "de:shell:Hello Rewritten");
}

TEST_F(ViewLocalizationTest, AReloadWalksTheTextsListedWhenItStartsAndSkipsDestroyedOnes) {
    // rebuild is set to nil before Refresh, because Refresh translates Hello again and would
    // otherwise start itself over without end.
    Run(R"(
        translated = {}
        function __translate(app, text)
            translated[#translated + 1] = text
            -- Rebuilding a registry from inside a translation lists its texts anew.
            if rebuild and text == "Hello" then local view = rebuild rebuild = nil view:Refresh() end
            return text
        end
        E = { create = function() return { on = function(event, callback) reload = callback end } end }
        first = V.Show("shell/Prefabs/Localized.prefab", false)
        second = V.Show("shell/Prefabs/Localized.prefab", false))");
    // Two views of one template translate their own two texts, which makes four calls.
    EXPECT_EQ(Run("return table.concat(translated, ' ')"), "Hello Plain Hello Plain");
    Run("GameObject.Destroy(second:Find('Title').gameObject)");
    Tick();
    Run("translated = {} rebuild = first reload()");
    // first: Hello (its rebuild translates both again), Plain; second: only Plain is left.
    EXPECT_EQ(Run("return table.concat(translated, ' ')"), "Hello Hello Plain Plain Plain");
}

TEST_F(ViewLocalizationTest, WithoutTheEventTableAtTheFirstViewNoListenerIsEverSetUp) {
    // E is missing when the first view is made, and that settles the matter: neither the explicit
    // setup call nor the second Show calls E.create later, so created stays nil.
    Run(R"(
        function __translate(app, text) return text end
        V.Show("shell/Prefabs/Localized.prefab")
        E = { create = function() created = true return { on = function() end } end }
        V.setupLocalizationListener()
        V.Show("shell/Prefabs/Localized.prefab"))");
    EXPECT_EQ(Run("return tostring(created)"), "nil");
}

TEST_F(ViewLocalizationTest, AnErrorWhileTheViewIsMadeTakesTheObjectAway) {
    EXPECT_EQ(ErrorOf("V.Show('shell/Prefabs/Localized.prefab')"), "Missing global function __translate");
    // With a translator in place, Show gets as far as creating the event channel, and the error
    // raised there reaches the caller.
    Run("function __translate(app, text) return text end E = { create = function() error('no channels') end }");
    EXPECT_THAT(ErrorOf("V.Show('shell/Prefabs/Localized.prefab')"), ::testing::HasSubstr("no channels"));
    // Gives the destruction a frame to finish before the UI root's children are counted.
    Tick();
    EXPECT_EQ(Run("return #V.GetActiveViews()"), "0");
    EXPECT_EQ(engine::GameObject::Find("UI")->transform()->childCount(), 0);
}

}  // namespace
}  // namespace views_test
