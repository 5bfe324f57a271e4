/*
 * Starts the whole shell against a loopback server and follows it through the boot scripts, the
 * shell catalog, the main script and the first level, including failures, reloads and destroyed
 * objects. ShellStartup supplies the server, the log and the frame clock. A test replaces boot
 * scripts and serves content first, then calls Start and ticks until the start-up completes or an
 * expected entry appears. The order of events is mostly read from the log, where a text written by
 * a script's l call appears in quotes. Config and engine::Application hold static settings that
 * outlast a test unless they are put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "Config/Config.h"
#include "Framework/Audio/Audio.h"
#include "Framework/Audio/UrlAudioCache.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "Framework/Main.h"
#include "Framework/Pool/AssetPool.h"
#include "Framework/ScriptInput.h"
#include "Framework/Utils/LoadingProgress.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "Framework/Lua/LuaMap.h"
#include "Scripts/Analytics/AnalyticsClientWrapper.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"
#include "platform/services/ShareSheet.h"
#include "support/MediaFixtures.h"
#include "support/ShellStartup.h"

namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackServer;
using testing_support::ShellStartup;

// Has the leading slash, as the server records request paths and as it is appended to
// Config::ServerPath.
constexpr const char* kShellCatalog = "/shell/Android/catalog.json";

// Logs the base address and whether the script runs in a worker, then derives the server path.
// '/app-boot' has 9 characters, so sub(1, -10) drops exactly that ending: "host/app-boot" becomes
// "host". The shell catalog is then requested below this path.
constexpr const char* kAppBoot =
    "l('app_boot in ' .. BASE_ADDRESS .. (currentRunningWorker() and ', in a worker' or ''))\n"
    "Config.ServerPath = Config.APP_BOOT_PROVIDER:sub(1, -#'/app-boot' - 1)\n";

// Each hook logs when it is called, so the log shows whether the start-up ended in a level or in a
// module.
constexpr const char* kMain =
    "l('main')\n"
    "function loadLevel(id) l('level ' .. id) end\n"
    "function onGameMainLuaCompleted() l('module completed') end\n";

// The loading hooks, quiet: these tests follow the order of the start-up.
constexpr const char* kNoConnection =
    "function onLoadingProgressChanged(status) end\n"
    "function setNoConnectionWarning(visible) end\n";

class MainTest : public ::testing::Test {
protected:
    // Boot scripts must be replaced before Start runs them, so the constructor does it and a test
    // may still replace them again.
    MainTest() {
        shell.ReplaceBootScript("app_boot", kAppBoot);
        shell.ReplaceBootScript("no_connection", kNoConnection);
    }
    // Puts back the static settings that the editor test changes, so that later tests start as the
    // plain shell.
    ~MainTest() override {
        Config::GameId = "shell";
        engine::Application::SetEditor(false);
    }

    std::vector<std::string> Requests() {
        std::vector<std::string> paths;
        for (const auto& request : shell.Server().Requests()) paths.push_back(request.path);
        return paths;
    }
    std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (const auto& entry : shell.log.Entries()) {
            if (entry.level == engine::LogLevel::Warning) texts.push_back(entry.text);
        }
        return texts;
    }

    ShellStartup shell;
};

// Compares whole entries, so a text written by a script must be given with the quotes that l adds.
bool Logged(const ShellStartup& shell, const std::string& text) {
    const auto texts = shell.log.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(MainTest, StartUpRunsTheBootScriptsTheCatalogAndTheMainScriptThenTheFirstLevel) {
    // The added line runs while the boot files are still loading. It shows that the worker and
    // include functions are already defined when no_connection runs, and it is the first entry
    // logged.
    shell.ReplaceBootScript("no_connection", std::string(kNoConnection) +
                                                 "l('boot files before me: ' .. type(runInWorker) .. ' ' .. "
                                                 "type(__includeFactory))");
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    EXPECT_EQ(shell.log.Texts(),
              (std::vector<std::string>{"\"boot files before me: function function\"",
                                        "\"app_boot in boot, in a worker\"", "\"main\"", "\"level Intro\""}));
    // Exactly two requests in this order: the boot scripts do not come from the server.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/shell/Android/catalog.json", "/shell/Lua/main.lua"}));
}

TEST_F(MainTest, TheMediaCachesAreReadyBeforeTheBootScriptsRun) {
    using orvex::Framework::Graphics::UrlAudioCache;
    using orvex::Framework::Graphics::UrlTextureCache;
    shell.Serve("media/a.png", testing_support::ReadMediaFixture("red-over-blue.png"));
    shell.Serve("media/a.mp3", testing_support::ReadMediaFixture("tone-22050hz-stereo-1s.mp3"));
    // kAppBoot runs first in the joined script, because the texture's address is built from the
    // ServerPath it sets.
    shell.ReplaceBootScript("app_boot", std::string(kAppBoot) +
                                            "UrlTextureCache.GetTexture(Config.ServerPath .. '/media/a.png')\n");
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    // Must be the same text as the address the script built, since the cache is asked by URL.
    const std::string image = shell.Server().Url("/media/a.png");
    ASSERT_TRUE(shell.TickUntil([&] { return UrlTextureCache::IsTextureCached(image); }));
    std::shared_ptr<engine::AudioClip> clip;
    UrlAudioCache::GetAudio(shell.Server().Url("/media/a.mp3"), [&](auto arrived) { clip = arrived; });
    ASSERT_TRUE(shell.TickUntil([&] { return clip != nullptr; }));
    // One second at 22050 Hz. Samples are counted per channel, so stereo does not double the
    // number.
    EXPECT_EQ(clip->samples(), 22'050);
}

TEST_F(MainTest, AShellCatalogServerThatFailsIsAskedAgainUntilItAnswers) {
    shell.ServeShell({{"main", kMain}});
    // Three failures and then the answer make the four requests expected below.
    shell.Server().FailTimes("/shell/Android/catalog.json", 3);
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    EXPECT_EQ(shell.Server().RequestCount("/shell/Android/catalog.json"), 4);
}

// One way for the shell catalog to fail. The name becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores.
struct CatalogFault {
    std::string name;
    // Breaks the shell catalog's answer; returns the reason of the failure.
    std::function<std::string(ShellStartup&)> arrange;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name instead of the
// object's raw bytes.
void PrintTo(const CatalogFault& fault, std::ostream* out) { *out << fault.name; }

class MainCatalogFaultTest : public MainTest, public ::testing::WithParamInterface<CatalogFault> {};

TEST_P(MainCatalogFaultTest, EachReasonIsLoggedOnceWhileTheLoadIsTriedAgain) {
    shell.ServeShell({{"main", kMain}});
    // Must come after ServeShell, because a fault may replace the catalog that was served there,
    // and before Start.
    const std::string reason = GetParam().arrange(shell);
    shell.UseFrameClock(0.25f);
    Main& main = shell.Start();
    // 48 frames of 0.25 s make 12 simulated seconds, enough for several attempts.
    shell.Tick(48);
    EXPECT_FALSE(main.StartupCompleted());
    // ServerPath is optional and is set by the app_boot script, so it is checked before it is
    // dereferenced below.
    ASSERT_TRUE(Config::ServerPath);
    // The list holds a single warning although the load failed repeatedly: the same reason is not
    // logged again.
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Shell catalog " + *Config::ServerPath + kShellCatalog +
                                                   " failed: " + reason + ", retrying"});
    // An attempt in every frame would come to as many as 48, so the bound shows that the waits
    // grow.
    EXPECT_LE(shell.Server().RequestCount(kShellCatalog), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MainCatalogFaultTest,
    ::testing::Values(
        CatalogFault{"ServerError",
                     [](ShellStartup& shell) {
                         // More failures than the test can make attempts, so the catalog never
                         // arrives.
                         shell.Server().FailTimes(kShellCatalog, 1000);
                         return std::string("HTTP/1.1 500 Internal Server Error");
                     }},
        CatalogFault{"CutConnection",
                     [](ShellStartup& shell) {
                         shell.Server().CloseConnection(kShellCatalog);
                         return std::string("transfer closed with outstanding read data remaining");
                     }},
        CatalogFault{"NotJson",
                     [](ShellStartup& shell) {
                         shell.Serve("shell/Android/catalog.json", "<html>gateway</html>");
                         return std::string("not JSON");
                     }},
        CatalogFault{"DeadServer",
                     [](ShellStartup&) {
                         // The temporary server is gone at the end of this statement, leaving a
                         // port on which nothing listens.
                         const std::string closed = LoopbackServer().Url("");
                         // app_boot derives ServerPath from this value, so the catalog requests go
                         // to the closed port. It has to keep the /app-boot ending that the script
                         // cuts off.
                         Config::APP_BOOT_PROVIDER = closed + "/app-boot";
                         const std::string port = closed.substr(closed.rfind(':') + 1);
                         return "Failed to connect to 127.0.0.1 port " + port + ": Couldn't connect to server";
                     }}),
    [](const ::testing::TestParamInfo<CatalogFault>& fault) { return fault.param.name; });

// The wait starts at 1/60 s and doubles after each failure. Nine doubling waits add up to about
// 8.5 s, after which the cap of 5 s holds. In 40 s that allows some 16 attempts, and the test asks
// for at least 14 to leave room for the time each failure takes.
TEST_F(MainTest, CatalogAttemptsBackOffFromOneFrameToFiveSeconds) {
    shell.ServeShell({{"main", kMain}});
    shell.Server().FailTimes(kShellCatalog, 1000);
    shell.UseFrameClock(1.0f / 60);
    shell.Start();
    std::vector<double> attempts;
    while (shell.Now() < 40) {
        shell.Tick();
        // The request count can only be read between frames, so an attempt is given the time of
        // the frame in which its request was first seen.
        if (shell.Server().RequestCount(kShellCatalog) > static_cast<int>(attempts.size())) {
            attempts.push_back(shell.Now());
        }
    }
    // Each wait lasts its delay, and a failure takes a frame or two on top.
    ASSERT_GE(attempts.size(), 14u);
    double delay = 1.0 / 60;
    // The gap before attempt i is compared with the delay for that step, then the delay doubles up
    // to 5 s, the same schedule the shell is expected to keep.
    for (std::size_t i = 1; i < attempts.size(); ++i, delay = std::min(delay * 2, 5.0)) {
        const double gap = attempts[i] - attempts[i - 1];
        EXPECT_GE(gap, delay) << i;
        EXPECT_LT(gap, delay + 0.5) << i;
    }
}

// Builds its own ShellStartup instead of using the fixture, because the short inactivity timeout
// has to be passed to the constructor.
TEST(MainStalledCatalogTest, AStalledShellCatalogServerTimesOutAndIsAskedAgain) {
    ShellStartup shell(http::HttpSettings{.inactivityTimeout = 200ms});
    shell.ReplaceBootScript("app_boot", kAppBoot);
    shell.ReplaceBootScript("no_connection", kNoConnection);
    shell.ServeShell({{"main", kMain}});
    shell.Server().Stall(kShellCatalog);
    Main& main = shell.Start();
    // ServerPath is empty until app_boot has run, so it is tested before being dereferenced.
    auto timedOut = [&] {
        return Config::ServerPath && Logged(shell, "Shell catalog " + *Config::ServerPath + kShellCatalog +
                                                       " failed: Nothing sent or received for 200 ms, retrying");
    };
    ASSERT_TRUE(shell.TickUntil(timedOut, 100));
    EXPECT_FALSE(main.StartupCompleted());
    // From here on the server answers, and one of the repeated attempts completes the start-up.
    shell.Server().ReleaseStalled();
    EXPECT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
}

TEST_F(MainTest, ABootScriptThatRaisesLeavesTheStartUpWaitingWhileUpdateRuns) {
    // update is defined before the error, so it exists although the script failed. The error comes
    // before ServerPath is set, and no request may reach the server.
    shell.ReplaceBootScript("app_boot",
                            "frames = 0 function update(dt) frames = frames + 1 end error('broken boot')");
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    shell.Tick(30);
    EXPECT_FALSE(main.StartupCompleted());
    EXPECT_TRUE(Requests().empty());
    ASSERT_FALSE(shell.log.Entries().empty());
    // Only the beginning is compared, because the entry goes on after the line break.
    EXPECT_EQ(shell.log.Texts()[0].rfind("boot/app_boot:1: broken boot\n", 0), 0u) << shell.log.Texts()[0];
    shell.log.Clear();
    shell.Tick(2);
    EXPECT_TRUE(shell.log.Entries().empty());  // update itself keeps running quietly
}

TEST_F(MainTest, ScriptsPredownloadAndRunAModule) {
    // select('#', ...) counts returned values, so 0 means that RunModuleMainLua returns nothing at
    // all, not even nil. The nested calls also fix the order: the module's script and the
    // completion hook both run before RunModuleMainLua returns.
    shell.ServeShell({{"main",
                       "function loadLevel(id)\n"
                       "  PredownloadModule('game', function()\n"
                       "    l('predownloaded')\n"
                       "    l('run returned ' .. select('#', RunModuleMainLua('game')) .. ' values')\n"
                       "  end)\n"
                       "end\n"
                       "function onGameMainLuaCompleted() l('module completed') end\n"}});
    shell.Serve(
        "games/game/Android/catalog.json",
        R"({"entries":[{"key":"game/Lua/main.lua","file":"../Lua/main.lua","kind":"text","size":26}]})");
    shell.Serve("games/game/Lua/main.lua", "l('module ' .. BASE_ADDRESS)");
    Main& main = shell.Start();
    // The start-up can complete while the module is still downloading, so the test also waits for
    // the fifth entry.
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted() && shell.log.Entries().size() >= 5; }));
    EXPECT_EQ(
        shell.log.Texts(),
        (std::vector<std::string>{"\"app_boot in boot, in a worker\"", "\"predownloaded\"", "\"module game\"",
                                  "\"module completed\"", "\"run returned 0 values\""}));
}

TEST_F(MainTest, TheMixerAndTheSoundListsLoadBeforeTheScriptsThatPlayThem) {
    // The bank is a template whose audio source plays into the mixer group SFX. Its sample names a
    // clip by catalog key, so the catalog has to list that clip too.
    const std::string bank =
        R"({"name": "Bank", "components": [{"kind": "AudioSource", "outputAudioMixerGroup": "SFX"},
            {"kind": "SoundBank", "samples": [{"audioClip": "shell/Audio/tone.mp3"}]}]})";
    shell.Serve("shell/Audio/tone.mp3", testing_support::ReadMediaFixture("tone-22050hz-stereo-1s.mp3"));
    shell.Serve("shell/Audio/Master.mixer", R"({"groups": ["Master", "Master/SFX"], "parameters": {"SFXVolume": 0}})");
    shell.Serve("shell/Audio/Click.json", bank);
    // The id is "Click", while the main script asks for 'click': sound banks are found regardless
    // of case.
    shell.Serve("shell/Audio/SoundList.json", R"({"items": [{"prefab": "shell/Audio/Click.prefab", "id": "Click"}]})");
    shell.Serve("shell/Lua/main.lua",
                "l('shell hears ' .. tostring(Audio.SoundBankExists('click')) .. ', ' .. tostring(Audio.IsInitialized))\n"
                "function loadLevel(id) l(tostring(Audio.Play('Click').IsPlaying)) RunModuleMainLua('game') end\n"
                "function onGameMainLuaCompleted() l('module completed') end\n");
    // The module's script and sound list are in the shell's own catalog here, so RunModuleMainLua
    // can run the module without a PredownloadModule call. A file path may climb out of shell/
    // with ../.. and is still resolved against the catalog's address.
    shell.Serve(kShellCatalog, R"({"entries": [
        {"key": "shell/Lua/main.lua", "file": "../Lua/main.lua", "kind": "text"},
        {"key": "shell/Audio/tone.mp3", "file": "../Audio/tone.mp3", "kind": "audioClip"},
        {"key": "shell/Audio/Master.mixer", "file": "../Audio/Master.mixer", "kind": "mixer"},
        {"key": "shell/Audio/Click.prefab", "file": "../Audio/Click.json", "kind": "template"},
        {"key": "shell/Audio/SoundList.asset", "file": "../Audio/SoundList.json", "kind": "soundList"},
        {"key": "game/Lua/main.lua", "file": "../../games/game/Lua/main.lua", "kind": "text"},
        {"key": "game/Audio/SoundList.asset", "file": "../../games/game/SoundList.json", "kind": "soundList"}]})");
    // The module's list gives the shell's prefab a second id. Only this list has "Beep", so
    // "module hears true" means that it was loaded before the module's script ran.
    shell.Serve("games/game/SoundList.json", R"({"items": [{"prefab": "shell/Audio/Click.prefab", "id": "Beep"}]})");
    shell.Serve("games/game/Lua/main.lua", "l('module hears ' .. tostring(Audio.SoundBankExists('beep')))");
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted() && shell.log.Entries().size() >= 5; }));
    EXPECT_EQ(shell.log.Texts(), (std::vector<std::string>{"\"app_boot in boot, in a worker\"",
                                                           "\"shell hears true, true\"", "\"true\"",
                                                           "\"module hears true\"", "\"module completed\""}));
    EXPECT_TRUE(OrvexGames::Audio::mixer);
    // The object of the group that the bank's source plays into shows that the sounds were set up
    // in the scene and not merely listed.
    EXPECT_NE(engine::GameObject::Find("Sounds/SFX"), nullptr);
    EXPECT_NE(OrvexGames::AssetPool::GetPoolContainerTransform(), nullptr);
}

TEST_F(MainTest, InTheEditorTheModuleOfTheGameIdRunsInPlaceOfTheFirstLevel) {
    // Both settings are needed for this path and must be set before Start; the fixture's
    // destructor puts them back.
    engine::Application::SetEditor(true);
    Config::GameId = "game";
    shell.ServeShell({{"main", kMain}});
    shell.Serve("games/game/Android/catalog.json",
                R"({"entries":[{"key":"game/Lua/main.lua","file":"../Lua/main.lua","kind":"text"}]})");
    shell.Serve("games/game/Lua/main.lua", "l('module ' .. BASE_ADDRESS)");
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    // There is no "level Intro" entry: the module takes the place of the first level and does not
    // run in addition to it.
    EXPECT_EQ(shell.log.Texts(), (std::vector<std::string>{"\"app_boot in boot, in a worker\"", "\"main\"",
                                                           "\"module game\"", "\"module completed\""}));
}

TEST_F(MainTest, AnUnsupportedPlatformStopsTheStartUpBeforeTheShellCatalog) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    shell.Tick(20);
    EXPECT_FALSE(main.StartupCompleted());
    EXPECT_TRUE(Requests().empty());
    // Only the last entry is compared, since boot scripts may log before the platform is checked.
    EXPECT_EQ(shell.log.Texts().back(), "Unsupported platform");
}

TEST_F(MainTest, ReloadRunsTheBootAndMainScriptsAndTheFirstLevelAgain) {
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    // Leaves only the reload's entries, so the boot and main entries below come from the second
    // run.
    shell.log.Clear();
    main.DoReloadLuaSystem();
    ASSERT_TRUE(shell.TickUntil([&] { return shell.log.Entries().size() >= 4; }));
    EXPECT_EQ(shell.log.Texts(), (std::vector<std::string>{"Reloaded!", "\"app_boot in boot, in a worker\"",
                                                           "\"main\"", "\"level Intro\""}));
}

TEST_F(MainTest, AReloadGivesTheScriptsTheirInputBack) {
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Disabling input switches the EventSystem component off. A reload discards the scripts that
    // could have switched it on again, so the reload has to do it.
    ScriptInput::DisableInput(true);
    ASSERT_FALSE(events->enabled());
    main.DoReloadLuaSystem();
    // Checked without a tick in between: input is back by the time DoReloadLuaSystem returns.
    EXPECT_TRUE(events->enabled());
}

TEST_F(MainTest, RunModuleMainLuaTakesOnlyATextAsItsId) {
    // The calls are wrapped in Lua functions so that the error gets the position of the calling
    // line, as in "shell/main:2:". Called by pcall directly, the function would have no Lua caller
    // to name. Standard Lua would accept 5 where a string is expected; this function does not.
    shell.ServeShell({{"main",
                       "function loadLevel(id)\n"
                       "  l(select(2, pcall(function() RunModuleMainLua(5) end)))\n"
                       "  l(select(2, pcall(function() RunModuleMainLua() end)))\n"
                       "end\n"}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    EXPECT_EQ(
        shell.log.Texts(),
        (std::vector<std::string>{
            "\"app_boot in boot, in a worker\"",
            "\"shell/main:2: bad argument #1 to 'RunModuleMainLua' (string expected, got number)\"",
            "\"shell/main:3: bad argument #1 to 'RunModuleMainLua' (string expected, got no value)\""}));
}

// A script may destroy the objects the shell lives on, here while a module's
// catalog is loading: what hangs on them stops with them.
TEST(MainDestroyedTest, AScriptThatDestroysTheShellsObjectsStopsWhatHangsOnThem) {
    for (const char* object : {"Main", "MONO_PROXY"}) {
        SCOPED_TRACE(object);
        // A new shell for each object, destroyed at the end of the pass, so the second pass does
        // not start from a scene that already lacks one.
        ShellStartup shell;
        shell.ReplaceBootScript("app_boot", kAppBoot);
        shell.ReplaceBootScript("no_connection", kNoConnection);
        shell.ServeShell({{"main", std::string("function loadLevel(id)\n"
                                               "  PredownloadModule('game', function() end)\n"
                                               "  GameObject.Destroy(GameObject.Find('") +
                                       object +
                                       "'))\n"
                                       "  l('destroyed')\n"
                                       "end\n"}});
        // Holds the module's catalog back, so that its load is still open when the script destroys
        // the object.
        shell.Server().Stall("/games/game/Android/catalog.json");
        shell.Start();
        ASSERT_TRUE(shell.TickUntil(
            [&] { return !shell.log.Entries().empty() && shell.log.Texts().back() == "\"destroyed\""; }));
        // The tracker's change to the loading state is due after the destruction.
        ASSERT_NE(OrvexGames::Timer::FindByTag(OrvexGames::LoadingProgress::TAG),
                  OrvexGames::Timer::EMPTY_TASK);
        shell.Tick(8);
        EXPECT_EQ(engine::GameObject::Find(object), nullptr);
        // Lets the held request end before the server is destroyed with the shell.
        shell.Server().ReleaseStalled();
    }
}

TEST_F(MainTest, WithoutTheShellsObjectModuleCallsRaiseAScriptError) {
    // The Lua calls wait half a second so that the destruction has taken effect and
    // Main::Instance() is null. Here pcall gets the functions directly, which is why the messages
    // carry no script position.
    shell.ServeShell({{"main",
                       "function loadLevel(id)\n"
                       "  GameObject.Destroy(GameObject.Find('Main'))\n"
                       "  Timer.Wait(0.5, function()\n"
                       "    l(select(2, pcall(PredownloadModule, 'game', function() end)))\n"
                       "    l(select(2, pcall(RunModuleMainLua, 'game')))\n"
                       "  end)\n"
                       "end\n"}});
    shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return shell.log.Entries().size() >= 3; }));
    EXPECT_EQ(Main::Instance(), nullptr);
    EXPECT_EQ(shell.log.Texts(), (std::vector<std::string>{"\"app_boot in boot, in a worker\"",
                                                           "\"The shell's main object is gone\"",
                                                           "\"The shell's main object is gone\""}));
}

// Uses no fixture, because the fixture's kNoConnection silences the loading hooks. Here the
// shell's own no_connection script stays in place and logs their texts.
TEST(MainLoadingTest, TheStartUpsLoadsReachTheScriptsLoadingHooks) {
    ShellStartup shell;
    shell.ReplaceBootScript("app_boot", kAppBoot);
    shell.ServeShell({{"main", kMain}});
    // Keeps the load open long enough for the loading text to appear; a quick answer could end it
    // before.
    shell.Server().Stall(kShellCatalog);
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return Logged(shell, "\"Loading...\""); }));
    EXPECT_FALSE(main.StartupCompleted());
    shell.Server().ReleaseStalled();
    EXPECT_TRUE(shell.TickUntil([&] { return main.StartupCompleted() && Logged(shell, "\"Loading done\""); }));
}

TEST(MainLoadingTest, AShellCatalogThatNeverArrivesShowsLoadingAndAfterTenSecondsTheNoConnectionWarning) {
    ShellStartup shell;
    shell.ReplaceBootScript("app_boot", kAppBoot);
    shell.ServeShell({{"main", kMain}});
    shell.Server().FailTimes(kShellCatalog, 1000);
    shell.UseFrameClock(0.25f);
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return Logged(shell, "\"Loading...\""); }, 20));
    // Time is counted from the frame in which the loading text appeared, not from the start. The
    // loop ends at the first frame where ten seconds have passed, when the warning must not be
    // there yet; six more frames, 1.5 s, must bring it.
    const double loading = shell.Now();
    while (shell.Now() - loading < 10) shell.Tick();
    EXPECT_FALSE(Logged(shell, "\"No connection: waiting for the content server\""));
    shell.Tick(6);
    EXPECT_TRUE(Logged(shell, "\"No connection: waiting for the content server\""));

    // Zero remaining failures makes the server answer again.
    shell.Server().FailTimes(kShellCatalog, 0);
    EXPECT_TRUE(shell.TickUntil([&] { return main.StartupCompleted() && Logged(shell, "\"Loading done\""); }));
    EXPECT_TRUE(Logged(shell, "\"Connection is back\""));
}

TEST(MainModuleIdTest, TheFirstCharacterMustBeALetterAndOneTrailingSlashGoes) {
    // Only one slash is removed: "game//" keeps its first and becomes "game/".
    EXPECT_EQ(Main::CheckModuleId("game/"), "game");
    EXPECT_EQ(Main::CheckModuleId("game//"), "game/");
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // of "cole" is one. The check looks at the first character as a whole, not at its first byte,
    // so a letter of several bytes passes.
    EXPECT_EQ(Main::CheckModuleId("\xC3\x89"
                                  "cole"),
              "\xC3\x89"
              "cole");
    EXPECT_EQ(Main::CheckModuleId("\xE6\xB8\xB8\xE6\x88\x8F"), "\xE6\xB8\xB8\xE6\x88\x8F");  // a CJK letter
    // Rejected are a digit, an empty id, a slash, an underscore and two multi-byte characters that
    // are not letters.
    for (const char* id : {"1game", "", "/game", "_x",
                           "\xE2\x82\xAC"
                           "game",
                           "\xF0\x9F\x8E\xAE"}) {
        try {
            Main::CheckModuleId(id);
            // Records the failure and lets the loop go on, so each wrong id is reported.
            ADD_FAILURE() << id;
        } catch (const lua::ScriptError& error) {
            EXPECT_EQ(error.Message(),
                      std::string("Invalid game id (arg 0), first character must be a letter ") + id);
        }
    }
}

TEST(MainPlatformTest, EnginePlatformsMapToTheirContentPlatforms) {
    EXPECT_EQ(Main::ConvertPlatform(engine::RuntimePlatform::IPhonePlayer), EPlatform::iOS);
    EXPECT_EQ(Main::ConvertPlatform(engine::RuntimePlatform::WindowsPlayer), EPlatform::StandaloneWindows64);
    EXPECT_EQ(Main::ConvertPlatform(engine::RuntimePlatform::Android), EPlatform::Android);
    EXPECT_EQ(Main::ConvertPlatform(engine::RuntimePlatform::WebGLPlayer), EPlatform::WebGL);
    // A platform without content raises instead of falling back to another; the start-up shows
    // this as "Unsupported platform".
    EXPECT_THROW(Main::ConvertPlatform(engine::RuntimePlatform::LinuxPlayer), lua::ScriptError);
}

TEST_F(MainTest, CredentialsReachTheScriptsWaitingForThem) {
    Main& main = shell.Start();
    std::vector<std::string> received;
    // The callback adds another one while the first delivery is running. The new one must wait for
    // the next text, and the first must not run again, so "a" reaches only the first and "b" only
    // the late one. Calling the growing list in place would break this.
    Main::WebCredentialsCallback.push_back([&](const std::string& text) {
        received.push_back("first " + text);
        Main::WebCredentialsCallback.push_back(
            [&](const std::string& next) { received.push_back("late " + next); });
    });
    main.SetCredentialsFromWeb("a");
    main.SetCredentialsFromWeb("b");
    EXPECT_EQ(received, (std::vector<std::string>{"first a", "late b"}));
}

}  // namespace

namespace {

// The script logs the name of the view's parent, so an entry "UI" means that the view hangs
// directly under that scene object.
TEST_F(MainTest, LevelsShowViewsUnderTheSceneObjectUIAndAReloadHidesThem) {
    shell.Serve("shell/Lua/main.lua",
                "function loadLevel(id) local view = V.Show('Intro', 'shell', false) l(view.transform.parent.name) end\n");
    shell.Serve("shell/Prefabs/Intro.json", R"({"name": "Intro"})");
    // substr(1) drops the leading slash, turning the request path into a path relative to the
    // served folder.
    shell.Serve(std::string(kShellCatalog).substr(1), R"({ "entries": [
        { "key": "shell/Lua/main.lua", "file": "../Lua/main.lua", "kind": "text" },
        { "key": "shell/Prefabs/Intro.prefab", "file": "../Prefabs/Intro.json", "kind": "template" } ] })");
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    // The start-up can complete before the level has shown its view, so its log entry is awaited
    // separately.
    ASSERT_TRUE(shell.TickUntil([&] { return !shell.log.Entries().empty() && shell.log.Texts().back() == "\"UI\""; }));
    engine::Transform* ui = engine::GameObject::Find("UI")->transform();
    EXPECT_EQ(ui->childCount(), 1);

    shell.log.Clear();
    main.DoReloadLuaSystem();
    ASSERT_TRUE(shell.TickUntil([&] { return !shell.log.Entries().empty() && shell.log.Texts().back() == "\"UI\""; }));
    // One more frame runs before the children are counted. The pointer ui was taken before the
    // reload and is still used, so the UI object itself has to survive it.
    shell.Tick();
    EXPECT_EQ(ui->childCount(), 1);  // the level closes no view itself: the reload hid the first
}

}  // namespace

namespace {

// Runs a chunk in the shell's state; its first result as text.
std::string RunLua(const std::string& code) {
    // Runs on the shell's main state and so outside a worker, which the test of
    // GetCredentialsFromWeb depends on. Nil comes back as an empty text, and script errors reach
    // the test as lua::ScriptError.
    lua_State* L = OrvexGames::LuaMap::Lua();
    lua::Compile(L, code, "test");
    lua::ProtectedCall(L, 0, 1);
    std::string result = lua_isnil(L, -1) ? "" : luaL_tolstring(L, -1, nullptr);
    lua_settop(L, 0);
    return result;
}

TEST_F(MainTest, WorkersWaitingForCredentialsAllResumeWithTheDeliveredText) {
    // ask starts a worker that stops inside GetCredentialsFromWeb until a text is delivered. Two
    // of them are already waiting when the main script ends.
    shell.ServeShell({{"main", "got = {}\n"
                               "function loadLevel(id) end\n"
                               "function ask(name)\n"
                               "  runInWorker(function() local text = GetCredentialsFromWeb() got[#got + 1] = name .. ' ' .. text end)\n"
                               "end\n"
                               "ask('a') ask('b')\n"}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    main.SetCredentialsFromWeb("token");
    // This worker asks after "token" was delivered. An earlier text is not kept for it, so it adds
    // nothing until "next" arrives, and a and b are not resumed a second time.
    RunLua("ask('c')");
    EXPECT_EQ(RunLua("return table.concat(got, ',')"), "a token,b token");
    main.SetCredentialsFromWeb("next");
    EXPECT_EQ(RunLua("return table.concat(got, ',')"), "a token,b token,c next");
}

TEST_F(MainTest, OutsideAWorkerNothingWaitsForCredentials) {
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    // The main state has nothing that could be suspended, so the call raises. It must also leave
    // no callback behind, or the next delivery would call one that nobody is waiting for.
    EXPECT_THROW(RunLua("GetCredentialsFromWeb()"), lua::ScriptError);
    EXPECT_TRUE(Main::WebCredentialsCallback.empty());
}

TEST_F(MainTest, ThePlatformIsTheLogicPlatformByName) {
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    EXPECT_EQ(RunLua("return GetPlatform()"), "Android");
    // A forced platform wins over the engine's. None lifts it again, after which the engine's
    // platform decides and Linux raises an error.
    Config::ForceLogicEPlatform = EPlatform::iOS;
    EXPECT_EQ(RunLua("return GetPlatform()"), "iOS");
    Config::ForceLogicEPlatform = EPlatform::None;
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_THROW(RunLua("return GetPlatform()"), lua::ScriptError);
}

TEST_F(MainTest, TheProjectServicesStartWithTheShell) {
    shell.ServeShell({{"main", kMain}});
    Main& main = shell.Start();
    ASSERT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
    // Both checks read static state: the flag is set by the start-up itself, and the share sheet
    // records what was opened, here the one call made from Lua.
    EXPECT_TRUE(AnalyticsClientWrapper::IsInitialized);
    RunLua("AppContentShare.Share('s', 't')");
    EXPECT_EQ(services::ShareSheet::Opened().size(), 1u);
}

}  // namespace
