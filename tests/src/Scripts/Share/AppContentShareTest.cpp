/*
 * Drives the share functions from Lua and checks both ends: what the share sheet was opened with,
 * and what the script's callback and the log received. The fixture points the application's paths
 * into a temporary folder and collects callback results in a Lua table named seen. Plain text and
 * files are shared within the call itself, while a screenshot waits for the end of the frame.
 */
#include "Scripts/Share/AppContentShare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/services/ShareSheet.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Nelvo::AppContentShare;
using OrvexGames::LuaMap;
using services::ShareResult;
using services::ShareSheet;

class AppContentShareTest : public testing_support::ShellEngine {
protected:
    AppContentShareTest() {
        LuaMap::RegisterType<AppContentShare>("AppContentShare");
        engine::Application::SetPersistentDataPath((folder.Path() / "persistent").string());
        engine::Application::SetTemporaryCachePath((folder.Path() / "cache").string());
        // The cache folder must exist for a screenshot to be written; the test of the failing
        // write points the path at a folder that was never made.
        fs::create_directories(folder.Path() / "cache");
        AppContentShare::Init(*engine::GameObject::Create("proxy")->AddComponent<engine::Camera>());
        // Each callback adds one "result|target" string, so an empty target still leaves the bar,
        // as in "NotShared|".
        Run("seen = {} function done(result, target) seen[#seen + 1] = result .. '|' .. target end");
    }
    ~AppContentShareTest() override { AppContentShare::Release(); }

    // Reading also empties the list, so each check sees only the callbacks since the one before.
    std::string Seen() { return Run("local text = table.concat(seen, ',') seen = {} return text"); }
    fs::path Screenshot() const { return folder.Path() / "cache" / "shared img.png"; }

    testing_support::TemporaryFolder folder;
};

TEST_F(AppContentShareTest, TheResultReachesTheScriptByNameWithTheChosenApp) {
    struct Case {
        ShareResult result;
        const char* target;
        const char* seen;
        const char* log;
    };
    for (const Case& c : {Case{ShareResult::Shared, "mail", "Shared|mail", "Share result: Shared, selected app: mail"},
                          Case{ShareResult::NotShared, "", "NotShared|", "Share result: NotShared, selected app: "},
                          Case{ShareResult::Unknown, "x", "Unknown|x", "Share result: Unknown, selected app: x"}}) {
        // The sheet answers with the values set here, so they must be in place before the script
        // shares.
        ShareSheet::Answers() = {c.result, c.target};
        // Without this the texts of earlier cases would still be in the log, which is compared as
        // a whole.
        log.Clear();
        Run("AppContentShare.Share('subject', 'text', done)");
        EXPECT_EQ(Seen(), c.seen);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.log});
    }
    EXPECT_EQ(ShareSheet::Opened().back().subject, "subject");
    EXPECT_EQ(ShareSheet::Opened().back().text, "text");
    EXPECT_TRUE(ShareSheet::Opened().back().files.empty());
}

TEST_F(AppContentShareTest, WithoutACallbackOnlyTheResultIsLogged) {
    const std::string file = folder.Write("persistent/card.pdf", "card").string();
    ShareSheet::Answers() = {ShareResult::NotShared, ""};
    Run("AppContentShare.Share('s', 't') AppContentShare.ShareFile('" + file + "', 's', 't')");
    EXPECT_EQ(Seen(), "");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Share result: NotShared, selected app: ",
                                                     "Share result: NotShared, selected app: "}));
    // The path is compared in canonical form, since the temporary folder may be reached through a
    // symbolic link.
    EXPECT_EQ(ShareSheet::Opened().back().files, std::vector<std::string>{fs::weakly_canonical(file).string()});
}

TEST_F(AppContentShareTest, AScreenshotIsTakenAtTheEndOfTheFrameAndSharedWithItsOwnArguments) {
    engine::Screen::SetResolution(4, 2);
    // Both requests fall in the same frame with different arguments, so a mix-up between them
    // would show in the subjects, addresses or callbacks.
    Run("AppContentShare.ShareWithScreenshot('one', 'first', 'http://a', function(r) seen[#seen + 1] = 'one ' .. r end,\n"
        "  function() seen[#seen + 1] = 'before one' end)\n"
        "AppContentShare.ShareWithScreenshot('two', 'second', 'http://b', function(r) seen[#seen + 1] = 'two ' .. r end)");
    // The function passed last runs during the call, before any picture is taken; the result
    // callbacks have to wait for the frame.
    EXPECT_EQ(Seen(), "before one");
    EXPECT_TRUE(ShareSheet::Opened().empty());
    EXPECT_FALSE(fs::exists(Screenshot()));

    Frame(0.1f);
    EXPECT_EQ(Seen(), "one Shared,two Shared");
    ASSERT_EQ(ShareSheet::Opened().size(), 2u);
    const services::SharedContent& first = ShareSheet::Opened()[0];
    EXPECT_EQ(first.subject + " " + first.text + " " + first.url, "one first http://a");
    EXPECT_EQ(ShareSheet::Opened()[1].url, "http://b");
    EXPECT_EQ(first.files, std::vector<std::string>{Screenshot().string()});

    std::ifstream png(Screenshot(), std::ios::binary);
    std::string header(24, '\0');
    png.read(header.data(), 24);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first, so for a 4 by 2 screen the last byte of each holds the whole number.
    EXPECT_EQ(header[19], 4) << "width";
    EXPECT_EQ(header[23], 2) << "height";
}

TEST_F(AppContentShareTest, AScreenshotThatCannotBeWrittenIsNotShared) {
    engine::Application::SetTemporaryCachePath((folder.Path() / "missing").string());
    Run("AppContentShare.ShareWithScreenshot('s', 't', 'u', done)");
    Frame(0.1f);
    EXPECT_TRUE(ShareSheet::Opened().empty());
    EXPECT_EQ(Seen(), "");
    // The callback stays silent on a failed write, so the log is the only place where the failure
    // shows.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().level, engine::LogLevel::Error);
}

TEST_F(AppContentShareTest, WithoutAShareSheetEachShareIsAScriptError) {
    // The fixture's destructor releases once more after this, so Release has to allow a second
    // call.
    AppContentShare::Release();
    for (const char* call : {"AppContentShare.Share('s', 't', done)", "AppContentShare.ShareFile('f', 's', 't', done)",
                             "AppContentShare.ShareWithScreenshot('s', 't', 'u', done)"}) {
        EXPECT_EQ(ErrorOf(call), "There is no share sheet in the editor") << call;
    }
}

}  // namespace
