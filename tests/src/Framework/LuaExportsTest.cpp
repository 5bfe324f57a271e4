/*
 * Checks the globals that LuaExports::Export puts into the Lua state. The fixture exports
 * everything once per test and closes the state afterwards. One test walks the export table
 * itself, comparing numbering, order and the Lua type of each published key; the others run short
 * Lua snippets through Run and compare the text that comes back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/LuaExports.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/ShellLua.h"
#include "support/TemporaryFolder.h"

namespace {

using OrvexGames::LuaMap;

class LuaExportsTest : public ::testing::Test {
protected:
    // The data path is set before the export, so that whatever is stored under it lands in this
    // test's own folder.
    LuaExportsTest() {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        LuaExports::Export();
    }
    // The body of the destructor runs before the members are destroyed, so the Lua state closes
    // while the engine, the folder and the log still exist.
    ~LuaExportsTest() override { LuaMap::Close(); }

    // Gives the first result as text, with nil as an empty string. The text is copied before the
    // stack is cleared, because clearing it lets Lua free the string.
    std::string Run(const std::string& code) {
        lua_State* L = LuaMap::Lua();
        luaL_loadstring(L, code.c_str());
        lua::ProtectedCall(L, 0, 1);
        std::string result = lua_isnil(L, -1) ? "" : luaL_tolstring(L, -1, nullptr);
        lua_settop(L, 0);
        return result;
    }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
    testing_support::LogCapture log;
};

// Numbered entries must run from 1 without a gap. Entries numbered 0 are steps between them and
// are noted with the last number seen, as in "227 coroutine.resume".
TEST_F(LuaExportsTest, EntriesAreInTheirOneOrderAndEachPublishedGlobalHasItsKind) {
    int expected = 1;
    std::vector<std::string> steps;
    for (const LuaExports::Entry& entry : LuaExports::Entries()) {
        if (entry.number == 0) {
            steps.push_back(std::to_string(expected - 1) + " " + entry.key);
            continue;
        }
        EXPECT_EQ(entry.number, expected++);
        // An entry without a publish function has its number checked but no global to look up.
        if (entry.publish == nullptr) continue;
        const int type = LuaMap::Get(entry.key).Type();
        const bool isType = entry.kind == LuaExports::Kind::NamedType ||
                            entry.kind == LuaExports::Kind::UnnamedType ||
                            entry.kind == LuaExports::Kind::TypeWithDescriptor;
        EXPECT_EQ(type, isType ? LUA_TUSERDATA : LUA_TFUNCTION) << entry.key;
    }
    // The counter ends one past the last entry, so there are 237 numbered ones.
    EXPECT_EQ(expected, 238);
    // Each step after the entry it follows.
    EXPECT_EQ(steps, (std::vector<std::string>{"227 coroutine.resume", "237 EngineLua.UnlistedTypes", "237 ComponentTweens",
                                               "237 VectorExtensions", "237 ReactiveState.RegisterLuaExports",
                                               "237 ProjectServices.RegisterLua"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LuaExportsTest, KeysOfOneTypeShareIt) {
    // rawequal bypasses any __eq metamethod, so true means that both names hold the very same
    // object.
    EXPECT_EQ(Run("return rawequal(Vec4, Vec3)"), "true");
    EXPECT_EQ(Run("return rawequal(_G['engine.TimeSpan'], TimeSpan)"), "true");
    EXPECT_EQ(Run("return type(_G['engine.Color'])"), "userdata");
}

TEST_F(LuaExportsTest, PlayerPreferencesFilesPathsAndTheClipboard) {
    // After the bar the pieces run together: "x", 0.5, 0 for the missing float, and the default 2.
    // The missing string adds nothing after "ada".
    EXPECT_EQ(
        Run("PlayerPrefs_SetString('name', 'ada') PlayerPrefs_SetFloat('volume', 0.5) PlayerPrefs_Save()\n"
            "return PlayerPrefs_GetString('name') .. PlayerPrefs_GetString('none') .. '|' ..\n"
            "  PlayerPrefs_GetStringDefault('none', 'x') .. PlayerPrefs_GetFloat('volume') ..\n"
            "  PlayerPrefs_GetFloat('none') .. PlayerPrefs_GetFloatDefault('none', 2)"),
        "ada|x0.502");
    EXPECT_EQ(Run("PlayerPrefs_DeleteKey('name') return PlayerPrefs_GetStringDefault('name', 'gone')"),
              "gone");
    struct Case {
        const char* call;
        const char* result;
    };
    // The extension starts at the last dot and includes it; a name without a dot gives an empty
    // text.
    for (const Case& c :
         {Case{"PathExtension('a/b.tar.gz')", ".gz"}, Case{"PathExtension('a/b')", ""},
          Case{"PathFileName('a/b.txt')", "b.txt"}, Case{"PathFileNameWithoutExtension('a/b.txt')", "b"}}) {
        EXPECT_EQ(Run(std::string("return ") + c.call), c.result) << c.call;
    }
    // The path is pasted into a Lua literal in single quotes, so it must hold no quote or
    // backslash.
    const std::string file = folder.Write("f.txt", "x").string();
    EXPECT_EQ(Run("return tostring(FileExists('" + file + "'))"), "true");
    Run("FileDelete('" + file + "')");
    EXPECT_EQ(Run("return tostring(FileExists('" + file + "'))"), "false");
    EXPECT_EQ(Run("SET_CLIPBOARD_TEXT('copied') return GET_CLIPBOARD_TEXT()"), "copied");
}

TEST_F(LuaExportsTest, TypedGettersFindTheComponentOnTheSameObject) {
    // Only panel is created with a rect transform. Its getter must return the same Lua object that
    // was registered, while plain has none and gives nil.
    engine::GameObject* panel = engine::GameObject::Create("panel", engine::TransformKind::Rect);
    engine::GameObject* plain = engine::GameObject::Create("plain");
    LuaMap::Register("panel", panel->transform());
    LuaMap::Register("plain", plain->transform());
    EXPECT_EQ(Run("return tostring(rawequal(getRectTransform(panel), panel))"), "true");
    EXPECT_EQ(Run("return tostring(getRectTransform(plain))"), "nil");
}

TEST_F(LuaExportsTest, TheReactiveGlobalsAndTableFunctionsComeLast) {
    // table.insert has to work on the reactive state and the length operator has to count the new
    // item, giving 3. Standard Lua has no table.find, so its type shows that the table library was
    // extended.
    EXPECT_EQ(Run("local rs = reactiveState({ 1, 2 }) table.insert(rs, 3)\n"
                  "return tostring(isReactiveState(rs)) .. ' ' .. #rs .. ' ' .. type(table.find)"),
              "true 3 function");
}

TEST_F(LuaExportsTest, AKeyedListFollowsItsSourceThroughTheTableFunctions) {
    // What new returns is what remove later receives as entry, which is why removing the item with
    // id a writes "-a".
    Run("rs = reactiveState({ { id = 'a' }, { id = 'b' } }) made = {}\n"
        "list = reactiveList({ key = 'id', source = rs,\n"
        "  new = function(item) made[#made + 1] = item.id return item.id end,\n"
        "  remove = function(entry) made[#made + 1] = '-' .. entry end })");
    Reactive::ReactiveState::TrackingManager.Validate();
    // Both changes fall between two Validate calls. The expected order shows c being made before a
    // is removed, although a leaves from the front of the list.
    Run("table.insert(rs, { id = 'c' }) table.remove(rs, 1)");
    Reactive::ReactiveState::TrackingManager.Validate();
    EXPECT_EQ(Run("return table.concat(made, ',')"), "a,b,c,-a");
}

TEST_F(LuaExportsTest, CoroutineResumeIsReplaced) {
    // The standard function returns true ahead of the yielded values, and adding true to 1 would
    // raise an error. The replacement returns just 1 and 2, hence 3.
    EXPECT_EQ(Run("local co = coroutine.create(function() coroutine.yield(1, 2) end)\n"
                  "local a, b = coroutine.resume(co) return a + b"),
              "3");
}

}  // namespace
