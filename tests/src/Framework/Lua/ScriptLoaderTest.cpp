/*
 * Exercises LuaMap's script loading end to end: scripts are written to a temporary folder, listed
 * in a JSON catalog, read through the content system, then compiled and run in the Lua state. HTTP
 * and content are pumped from engine.Tick, so a load moves on only while Frames is ticking. A test
 * therefore publishes its scripts, starts a load, ticks until the callback has stored the chunk,
 * and then runs it. The checks cover which folder a script is found in, which environment it runs
 * in, and the exact texts of raised and logged errors.
 */
#include <gtest/gtest.h>

#include <map>

#include "Framework/Lua/LuaMap.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/frame/Engine.h"
#include "platform/http/HttpClient.h"
#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/ShellContentSeam.h"
#include "support/ShellLua.h"
#include "support/TemporaryFolder.h"

namespace {

using OrvexGames::LuaMap;
using testing_support::LogEntry;
using Level = engine::LogLevel;

// Scripts in a content folder, listed by a catalog of that folder.
class ScriptLoaderTest : public testing_support::ShellLua {
protected:
    // The pumps and boot scripts are in place before a test body starts, so a test can already
    // wrap the global __includeFactory.
    ScriptLoaderTest() {
        engine.AddPump([this] { http.Pump(); });
        engine.AddPump([this] { content.Update(); });
        RunBootScript("workers");
        RunBootScript("include");
    }

    // Writes each script under its key and loads a catalog listing them all.
    void Publish(const std::map<std::string, std::string>& scripts) {
        // Keys go into the JSON as they are, so they must hold no quote or backslash. The catalog
        // lies in content/ beside the scripts, which lets one string serve as both the key and the
        // relative file path.
        std::string entries;
        for (const auto& [key, text] : scripts) {
            folder.Write("content/" + key, text);
            if (!entries.empty()) entries += ",";
            entries += R"({"key":")" + key + R"(","file":")" + key + R"(","kind":"text"})";
        }
        const auto catalog = folder.Write("content/catalog.json", R"({"entries":[)" + entries + "]}");
        catalogLoad = content.LoadCatalog(catalog.string());
        // A failed ASSERT returns from this helper only; the calling test still goes on to its
        // next line.
        ASSERT_TRUE(Frames([&] { return catalogLoad->IsDone(); }));
        ASSERT_EQ(catalogLoad->Status(), content::OperationStatus::Succeeded) << catalogLoad->Error();
    }

    // Gives up at the limit of 50, so a condition that is always false is a way to let time pass
    // and catch callbacks or log entries that come late.
    bool Frames(const std::function<bool()>& done) {
        return testing_support::RunFramesUntil([this] { engine.Tick(0.25f); }, done, 50);
    }

    // Loads one script and runs its chunk; returns the chunk's first result as text.
    std::string LoadAndRun(const std::optional<std::string>& base, const std::string& path) {
        // Stays empty until the callback has run, which is what the wait below looks at.
        std::optional<lua::Ref> chunk;
        LuaMap::LoadLuaAsync(base, path, [&](lua::Ref loaded) { chunk = std::move(loaded); });
        EXPECT_TRUE(Frames([&] { return chunk.has_value(); })) << path;
        // This text matches no expected result, so the caller's comparison fails as well and the
        // empty optional is never dereferenced.
        if (!chunk) return "<not loaded>";
        return LuaMap::ToDebugString(LuaMap::Call(*chunk));
    }

    // Members are built in this order and destroyed in reverse. The folder must come first because
    // the content system's cache path is taken from it, and http must come before the content
    // system that is built on it.
    testing_support::TemporaryFolder folder;
    // Outlives the HTTP client, so no kept-alive connection holds up its end.
    std::optional<testing_support::LoopbackServer> server;
    engine::Engine engine;
    http::HttpClient http;
    content::ContentSystem content{http, folder.Path() / "cache"};
    testing_support::ShellContentSeam seam{content};
    std::shared_ptr<content::CatalogOperation> catalogLoad;
};

// A script sets NAME just before this line, so the result tells both which file ran and which base
// address it ran under.
constexpr const char* kWhere = "return BASE_ADDRESS .. ':' .. NAME";

// Boot scripts are keyed directly under boot/, others under the base address plus Lua/. With no
// base address the shell's script is taken: both shell and mod have a main, and the result
// "shell:main" shows which one ran.
TEST_F(ScriptLoaderTest, ScriptsAreFoundByBaseAddressAndPath) {
    Publish({{"boot/app_boot.lua", "NAME = 'app_boot' " + std::string(kWhere)},
             {"shell/Lua/main.lua", "NAME = 'main' " + std::string(kWhere)},
             {"mod/Lua/main.lua", "NAME = 'mod main' " + std::string(kWhere)}});
    struct Case {
        std::optional<std::string> base;
        const char* path;
        const char* result;
    };
    // The expected texts carry their own quotes because ToDebugString puts quotes around a string.
    for (const Case& c :
         {Case{"boot", "app_boot", "\"boot:app_boot\""}, Case{"shell", "main", "\"shell:main\""},
          Case{std::nullopt, "main", "\"shell:main\""}, Case{"mod", "main", "\"mod:mod main\""}}) {
        EXPECT_EQ(LoadAndRun(c.base, c.path), c.result) << c.path;
    }
}

// The single form looks for mod/Lua/util.lua, falls back to shell/Lua/util.lua, and runs that with
// BASE_ADDRESS set to shell, not mod. The batch form in the next test differs on this point.
TEST_F(ScriptLoaderTest, AModuleWithoutTheScriptGetsTheShellsOneCompiledAsAShellScript) {
    Publish({{"shell/Lua/util.lua", "return BASE_ADDRESS .. ' ' .. debugName()"}});
    LuaMap::RegisterFunction("debugName", [] { return std::string("ok"); });
    EXPECT_EQ(LoadAndRun("mod", "util"), "\"shell ok\"");
}

// Script a exists only in the shell, yet its chunk is named after the requested base address.
TEST_F(ScriptLoaderTest, TheBatchFormCompilesFallbacksIntoTheRequestedEnvironment) {
    Publish({{"shell/Lua/a.lua", "error('in a')"}, {"mod/Lua/b.lua", "return BASE_ADDRESS"}});
    // The optional tells a callback that has not come from one that brought an empty list.
    std::optional<std::vector<lua::Ref>> chunks;
    LuaMap::BatchLoadLuaAsync("mod", {"a", "b"},
                              [&](std::vector<lua::Ref> loaded) { chunks = std::move(loaded); });
    ASSERT_TRUE(Frames([&] { return chunks.has_value(); }));
    ASSERT_EQ(chunks->size(), 2u);
    // The results keep the order of the request, so index 0 is a. Its error reads mod/a:1 although
    // the text came from shell/Lua/a.lua.
    EXPECT_EQ(ErrorOf([&] { LuaMap::Call((*chunks)[0]); }), "mod/a:1: in a");
    EXPECT_EQ(LuaMap::ToDebugString(LuaMap::Call((*chunks)[1])), "\"mod\"");
}

// A new global written by a mod script can be read by a shell script and from the global table,
// while BASE_ADDRESS stays separate for each environment.
TEST_F(ScriptLoaderTest, EnvironmentsShareNewGlobalsAndAreMadeOncePerBaseAddress) {
    Publish({{"mod/Lua/a.lua", "shared = 'from ' .. BASE_ADDRESS"},
             {"mod/Lua/b.lua", "return BASE_ADDRESS"},
             {"shell/Lua/c.lua", "return shared .. ', read in ' .. BASE_ADDRESS"}});
    // Wraps the factory to record each base address it is called with and still calls the real
    // one. Three loads over two base addresses must leave "mod,shell"; a second "mod" would mean
    // the environment was built again for script b.
    Run("factories = {} local real = __includeFactory "
        "function __includeFactory(base, ...) factories[#factories + 1] = base return real(base, ...) end");
    LoadAndRun("mod", "a");
    LoadAndRun("mod", "b");
    EXPECT_EQ(LoadAndRun("shell", "c"), "\"from mod, read in shell\"");
    EXPECT_EQ(Run("return table.concat(factories, ',')"), "mod,shell");
    EXPECT_EQ(Run("return shared"), "from mod");
}

TEST_F(ScriptLoaderTest, AScriptIncludesAnotherInAWorker) {
    Publish({{"shell/Lua/main.lua", "local helper = include('helper') result = helper.twice(21)"},
             {"shell/Lua/helper.lua", "return { twice = function(x) return x * 2 end }"},
             {"shell/Lua/batch.lua", "local a, b = include({ 'one', 'two' }) result = a + b"},
             {"shell/Lua/one.lua", "return 1"},
             {"shell/Lua/two.lua", "return 2"}});
    for (const char* script : {"main", "batch"}) {
        // Without this reset the second pass would find the 42 left by main and stop waiting
        // before the batch had run.
        Run("result = nil");
        std::optional<lua::Ref> chunk;
        LuaMap::LoadLuaAsync("shell", std::string(script),
                             [&](lua::Ref loaded) { chunk = std::move(loaded); });
        ASSERT_TRUE(Frames([&] { return chunk.has_value(); }));
        // An include has to wait for its file over several frames, so the chunk runs in a worker
        // that can be suspended while the test goes on ticking.
        LuaMap::RunLuaCallbackInWorker(*chunk);
        // The wait relies on Run giving an empty text for as long as result is nil.
        ASSERT_TRUE(Frames([&] { return Run("return result") != ""; })) << script;
    }
    // This is the batch's value, 1 + 2, from two includes returned in the order they were asked
    // for.
    EXPECT_EQ(Run("return result"), "3");
    // The message is evaluated only when the check fails, and then there is a first entry to show.
    EXPECT_TRUE(log.Entries().empty()) << log.Texts()[0];
}

TEST_F(ScriptLoaderTest, ASyntaxErrorIsLoggedWithChunkLineAndColumn) {
    Publish({{"shell/Lua/main.lua", "local a = 1\nlocal b = 2\nlocal if = 3\n"}});
    LuaMap::LoadLuaAsync("shell", std::string("main"), [](lua::Ref) { FAIL() << "compiled"; });
    // Runs out all the frames, so a callback arriving late would still hit the FAIL above.
    Frames([] { return false; });
    // Line and column count from 1: on the third line, "local if = 3", the word if starts at
    // column 7. The prefix "shell/main 3:7 " is 15 characters long, so substr(15) below leaves the
    // bare message of the last entry.
    const std::string text = "shell/main 3:7 <name> expected near 'if'";
    EXPECT_EQ(
        log.Entries(),
        (std::vector<LogEntry>{{Level::Error, text}, {Level::Info, text}, {Level::Error, text.substr(15)}}));
}

TEST_F(ScriptLoaderTest, ScriptsThatCannotBeFound) {
    Publish({{"shell/Lua/main.lua", "return 1"}});
    // The calls up to the last one raise at once, before a callback could be needed, so nullptr
    // will do for it.
    EXPECT_EQ(ErrorOf([] { LuaMap::LoadLuaAsync("shell", std::nullopt, nullptr); }),
              "path (arg 2) argument cannot be nil");
    EXPECT_EQ(ErrorOf([] { LuaMap::LoadLuaAsync(std::nullopt, std::string("gone"), nullptr); }),
              "Couldn't resolve gone. Tried at 'shell/Lua/gone.lua'");
    // One missing script fails the whole batch, even though main exists. The shell has no further
    // place to look, so one path is named; for mod the message names two.
    EXPECT_EQ(ErrorOf([] {
                  LuaMap::BatchLoadLuaAsync("shell", {"main", "gone"}, nullptr);
              }),
              "Unable to resolve gone. Tried shell/Lua/gone.lua.");
    EXPECT_EQ(ErrorOf([] { LuaMap::BatchLoadLuaAsync("mod", {"gone"}, nullptr); }),
              "Unable to resolve gone. Tried mod/Lua/gone.lua and shell/Lua/gone.lua.");
    // A module's script found nowhere is looked for on a later frame, and reported there.
    LuaMap::LoadLuaAsync("mod", std::string("gone"), [](lua::Ref) { FAIL() << "loaded"; });
    Frames([] { return false; });
    EXPECT_EQ(
        log.Entries(),
        (std::vector<LogEntry>{
            {Level::Error, "Couldn't resolve gone. Tried at 'mod/Lua/gone.lua' and 'shell/Lua/gone.lua'"}}));
}

TEST_F(ScriptLoaderTest, AnEmptyBatchCallsBackAtOnce) {
    bool called = false;
    // No frame is ticked before the check, so the callback must run inside the call itself.
    LuaMap::BatchLoadLuaAsync("shell", {}, [&](std::vector<lua::Ref> chunks) { called = chunks.empty(); });
    EXPECT_TRUE(called);
}

TEST_F(ScriptLoaderTest, BootFilesRunInOrderInTheGlobalEnvironmentUntilOneFails) {
    // The second script extends order before it raises, so "first,second" proves that it ran up to
    // its error and that the third never started.
    Publish({{"boot/first.lua", "order = 'first'"},
             {"boot/second.lua", "order = order .. ',second' error('stop', 0)"},
             {"boot/third.lua", "order = order .. ',third'"}});
    bool completed = false;
    LuaMap::DoBootFiles("boot", {"first", "second", "third"}, [&] { completed = true; });
    Frames([] { return false; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(Run("return order"), "first,second");
    ASSERT_FALSE(log.Entries().empty());
    // Level 0 in error('stop', 0) adds no position, so the entry starts with the bare message.
    // Only the start is compared, as more text follows the line break.
    EXPECT_EQ(log.Entries()[0].text.rfind("stop\n", 0), 0u);

    log.Clear();
    completed = false;
    // A failed run does not block the next one. The first script sets order afresh, so nothing of
    // the earlier run shows in the result.
    LuaMap::DoBootFiles("boot", {"first", "third"}, [&] { completed = true; });
    EXPECT_TRUE(Frames([&] { return completed; }));
    EXPECT_EQ(Run("return order"), "first,third");
}

TEST_F(ScriptLoaderTest, ABootFileThatDoesNotCompileIsLoggedOnceInItsOwnFormat) {
    Publish({{"boot/first.lua", "x = = 1"}});
    LuaMap::DoBootFiles("boot", {"first"}, [] { FAIL(); });
    Frames([] { return false; });
    // One entry, where LoadLuaAsync logs three for a syntax error. Column 3 is where the line's
    // first '=' stands.
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{Level::Error, "boot/first 1:3 unexpected symbol near '='"}}));
}

TEST_F(ScriptLoaderTest, ScriptsComeFromACatalogOverHttp) {
    server.emplace(folder.Path() / "site");
    // File paths are resolved against the catalog's own URL, so ../Lua/main.lua from
    // /shell/Android/ leads to /shell/Lua/main.lua. The catalog also lists missing.lua, which is
    // never written: its key resolves and only the download fails.
    folder.Write("site/shell/Android/catalog.json",
                 R"({"entries":[{"key":"shell/Lua/main.lua","file":"../Lua/main.lua","kind":"text"},)"
                 R"({"key":"shell/Lua/missing.lua","file":"../Lua/missing.lua","kind":"text"}]})");
    folder.Write("site/shell/Lua/main.lua", "return 'over http'");
    catalogLoad = content.LoadCatalog(server->Url("/shell/Android/catalog.json"));
    ASSERT_TRUE(Frames([&] {
        // Frame time is simulated but the sockets are real. Waiting up to 20 ms in each frame
        // gives the answer time to arrive before the frames run out.
        http.WaitForActivity(std::chrono::milliseconds(20));
        return catalogLoad->IsDone();
    }));
    std::optional<lua::Ref> chunk;
    LuaMap::LoadLuaAsync(std::nullopt, std::string("main"),
                         [&](lua::Ref loaded) { chunk = std::move(loaded); });
    ASSERT_TRUE(Frames([&] {
        http.WaitForActivity(std::chrono::milliseconds(20));
        return chunk.has_value();
    }));
    EXPECT_EQ(LuaMap::ToDebugString(LuaMap::Call(*chunk)), "\"over http\"");

    bool failed = false;
    LuaMap::LoadLuaAsync(std::nullopt, std::string("missing"), [](lua::Ref) { FAIL(); });
    Frames([&] {
        http.WaitForActivity(std::chrono::milliseconds(20));
        return failed = !log.Entries().empty();
    });
    // A failed download is reported in the same words as a key that is in no catalog.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Couldn't resolve missing. Tried at 'shell/Lua/missing.lua'"}));
}

}  // namespace
