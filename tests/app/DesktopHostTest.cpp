/*
 * Runs whole DesktopHost instances inside the test process and judges them by exit code and
 * captured log. BundledContent builds the usual command line, 300 frames at a fixed step with a
 * temporary data folder, and the tests change its fields where they need to. The last test has no
 * frame limit and relies on InterruptOnceHandled, whose thread sends SIGINT while Run blocks the
 * test's own thread.
 */
#include "app/DesktopHost.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Config/Config.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

CommandLine BundledContent(const std::string& platform, const testing_support::TemporaryFolder& data) {
    CommandLine line;
    line.contentDir = std::string(NATIVE_SHELL_SOURCE_DIR) + "/content";
    line.frames = 300;
    line.fixedStep = true;
    line.platform = platform;
    line.dataDir = data.Path().string();
    return line;
}

// Looks for a whole entry equal to `text`, not for a part of one; the escaped quotes in the
// callers' strings belong to the logged text.
bool Logged(const testing_support::LogCapture& log, const std::string& text) {
    const auto texts = log.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(DesktopHostTest, TheBundledContentBootsToItsFirstLevel) {
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
    EXPECT_EQ(DesktopHost(BundledContent("android", data)).Run(), 0);
    EXPECT_TRUE(Logged(log, "\"Level Intro\""));
    EXPECT_TRUE(Logged(log, "\"Intro music playing\""));
    EXPECT_TRUE(Logged(log, "\"Hello from module sample\""));
}

TEST(DesktopHostTest, TheEditorRunsTheModuleOfTheCommandLineInPlaceOfTheFirstLevel) {
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
    CommandLine line = BundledContent("android", data);
    line.editor = true;
    line.module = "sample";
    EXPECT_EQ(DesktopHost(line).Run(), 0);
    // GameId is static and outlasts the host, so it is set here before ServerPath is read for the
    // expected text and before later tests run.
    Config::GameId = "shell";
    // Compares the complete log in order, so a line from the first level, or any other extra
    // entry, fails the test.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"\"Content server: " + *Config::ServerPath + "\"",
                                                     "\"Shell main script ready\"", "\"Hello from module sample\"",
                                                     "\"Module finished its main script\""}));
}

TEST(DesktopHostTest, TheAnswersFileScriptsThePlatformsServices) {
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
    CommandLine line = BundledContent("android", data);
    line.frames = 5;
    line.answers = data.Write("answers.json", R"({ "analytics": { "status": "UnavailableMissing" } })").string();
    DesktopHost(line).Run();
    EXPECT_TRUE(Logged(log, "Could not resolve all analytics client dependencies: UnavailableMissing"));

    log.Clear();
    // The field is called "state" here where the first file had "status", so the host must refuse
    // the file with exit code 2 and name both section and field.
    line.answers = data.Write("answers.json", R"({ "analytics": { "state": "Available" } })").string();
    EXPECT_EQ(DesktopHost(line).Run(), 2);
    EXPECT_TRUE(Logged(log, "Answers file " + *line.answers + ": \"analytics\": no field \"state\""));
}

TEST(DesktopHostTest, AnUnsupportedPlatformNeverStartsAndExitsNonZero) {
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
    // The test asks only for a non-zero code; the absent first-level line shows that the content
    // did not get that far.
    EXPECT_NE(DesktopHost(BundledContent("linux", data)).Run(), 0);
    EXPECT_TRUE(Logged(log, "Unsupported platform"));
    EXPECT_FALSE(Logged(log, "\"Level Intro\""));
}

// Sends SIGINT to the process once the host has taken the signal over, so the
// default action never ends the test; nothing when the host ends before.
class InterruptOnceHandled {
public:
    InterruptOnceHandled()
        : thread_([this] {
              struct sigaction current {};
              // With a null new action sigaction only reads the current one, so the loop polls
              // every 10 ms without changing the handler.
              for (sigaction(SIGINT, nullptr, &current); current.sa_handler == SIG_DFL;
                   sigaction(SIGINT, nullptr, &current)) {
                  if (hostEnded_) return;
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              // The handler may be in place before the script runs; the pause gives the host time
              // to enter the endless loop.
              std::this_thread::sleep_for(std::chrono::milliseconds(200));
              kill(getpid(), SIGINT);
          }) {}
    ~InterruptOnceHandled() {
        // Must come before the join: if the handler is still the default, the thread leaves its
        // loop only through this flag, and the join would wait forever.
        hostEnded_ = true;
        thread_.join();
    }

private:
    // Declared before thread_, since members are initialised in this order and the new thread may
    // read the flag at once.
    std::atomic<bool> hostEnded_{false};
    std::thread thread_;
};

TEST(DesktopHostTest, SigintEndsAScriptInAnEndlessLoopAndTheHostExits) {
    testing_support::TemporaryFolder data;
    testing_support::TemporaryFolder content;
    std::filesystem::copy(std::string(NATIVE_SHELL_SOURCE_DIR) + "/content", content.Path(),
                          std::filesystem::copy_options::recursive);
    // Written into the copy, so the endless boot script does not touch the bundled content that
    // other tests run.
    content.Write("builtin/boot/app_boot.lua", "while true do end\n");
    CommandLine line = BundledContent("android", data);
    line.contentDir = content.Path().string();
    // Without a frame limit the run cannot end by itself, so the exit has to come from the signal.
    line.frames.reset();
    testing_support::LogCapture log;
    int exitCode = 0;
    {
        // Made before Run, which blocks, and destroyed at the end of this block, so its thread is
        // joined before the log is examined.
        const InterruptOnceHandled interrupt;
        exitCode = DesktopHost(line).Run();
    }
    EXPECT_NE(exitCode, 0);
    const auto texts = log.Texts();
    // rfind with position 0 is a prefix test: the entry must begin with the line "interrupted",
    // and what follows is left open.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.rfind("interrupted\n", 0) == 0; }));
}

}  // namespace
