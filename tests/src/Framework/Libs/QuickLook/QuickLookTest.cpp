/*
 * Exercises the file preview from a Lua call down to the platform's DocumentPreview. Each ask
 * hands over two script functions, one for closing and one for failure, which append a word to the
 * Lua table `seen`; the tests compare those words with the preview shown, the log and the busy
 * flag. The flag and the shown document are read through static calls, so they describe the one
 * preview that can be open at a time.
 */
#include "Framework/Libs/QuickLook/QuickLook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Libs/QuickLook/QuickLookLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"
#include "platform/services/DocumentPreview.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::LogLevel;
using OrvexGames::LuaMap;
using services::DocumentPreview;
using testing_support::LogEntry;

class QuickLookTest : public testing_support::ShellEngine {
protected:
    // The platform has to be IPhonePlayer here, since on Android a request only logs a line and
    // calls neither function. `seen` must exist before the first callback appends to it.
    QuickLookTest() {
        LuaMap::RegisterFunction("QuickLookPreview", &QuickLookPreview);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        engine::Application::SetPersistentDataPath(folder.Path().string());
        Run("seen = {}");
    }

    // Asks for a preview of `path`; what the two functions saw since the last ask.
    std::string Preview(const std::string& path) {
        // The path lands inside a single-quoted Lua literal, so it must hold no quote or
        // backslash.
        Run("QuickLookPreview('" + path + "', function() seen[#seen + 1] = 'closed' end,\n"
            "  function() seen[#seen + 1] = 'failed' end)");
        // Returns only what was noted during the call itself: "" means that neither function has
        // run yet.
        return Seen();
    }
    // The words are joined before `seen` is replaced. The callbacks look the global up when they
    // run, so one from an earlier ask writes to the new table.
    std::string Seen() { return Run("local text = table.concat(seen, ',') seen = {} return text"); }

    testing_support::TemporaryFolder folder;
};

TEST_F(QuickLookTest, OnePreviewAtATimeUntilTheUserClosesIt) {
    const std::string file = folder.Write("a.pdf", "a").string();
    EXPECT_EQ(Preview(file), "");
    EXPECT_EQ(DocumentPreview::Showing(), file);
    EXPECT_TRUE(QuickLook::isProcessingQuickLook());

    // The refused call runs its own failure function and leaves the first preview open, whose
    // close function still runs at the dismissal below.
    EXPECT_EQ(Preview(file), "failed");
    EXPECT_EQ(log.Texts().back(), "Aborting the call cozn already running Quicklook !!!!");

    log.Clear();
    DocumentPreview::Dismiss();
    EXPECT_EQ(Seen(), "closed");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"QuickLook dismissed"});
    EXPECT_FALSE(QuickLook::isProcessingQuickLook());
    EXPECT_EQ(Preview(file), "");
    EXPECT_EQ(DocumentPreview::Showing(), file);
}

TEST_F(QuickLookTest, AMissingFileIsNeverReplacedByTheEarlierOne) {
    const std::string file = folder.Write("a.pdf", "a").string();
    Preview(file);
    DocumentPreview::Dismiss();
    Seen();
    log.Clear();
    const std::string missing = (folder.Path() / "none.pdf").string();
    EXPECT_EQ(Preview(missing), "failed");
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{LogLevel::Error, "File does not exist at path or permission denied: " + missing},
                                     {LogLevel::Warning, "QuickLook Error: attempting to show nothing!"}}));
    EXPECT_FALSE(DocumentPreview::Showing());

    log.Clear();
    // An empty path takes the same route as a missing file; its message simply ends after the
    // colon.
    EXPECT_EQ(Preview(""), "failed");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"File does not exist at path or permission denied: ",
                                                     "QuickLook Error: attempting to show nothing!"}));
}

TEST_F(QuickLookTest, AFileGoneSinceItWasAddedIsNotShown) {
    const std::string file = folder.Write("a.pdf", "a").string();
    QuickLook request;
    request.AddFile(file);
    // The file exists when it is added and is gone before the start, so only the check made at the
    // start can catch it.
    std::filesystem::remove(file);
    bool failed = false;
    request.StartQuickLook(nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(log.Texts().back(), " **** file not present  !!!!  ");
    EXPECT_FALSE(QuickLook::isProcessingQuickLook());
}

TEST_F(QuickLookTest, WithoutAPreviewOnThePlatformARequestOnlySaysSoAndLaterOnesAreNotRefused) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    const std::string file = folder.Write("a.pdf", "a").string();
    // The second round would log the abort message instead if the first had left the busy flag
    // set.
    for (int i = 0; i < 2; ++i) {
        log.Clear();
        EXPECT_EQ(Preview(file), "");
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"No quicklook set up for this platform."});
    }
    EXPECT_FALSE(DocumentPreview::Showing());
}

TEST_F(QuickLookTest, ADismissalCallbackThatFailsDoesNotLeaveThePreviewBusy) {
    const std::string file = folder.Write("a.pdf", "a").string();
    Run("QuickLookPreview('" + file + "', function() error('closing failed') end, nil)");
    EXPECT_THROW(DocumentPreview::Dismiss(), lua::ScriptError);
    EXPECT_FALSE(QuickLook::isProcessingQuickLook());
    // The preview now closes within the call, so "closed" is already noted when Preview reads the
    // table.
    DocumentPreview::Answers().userClosesAtOnce = true;
    EXPECT_EQ(Preview(file), "closed");
}

}  // namespace
