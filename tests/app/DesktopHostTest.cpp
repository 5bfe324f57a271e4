#include "app/DesktopHost.h"

#include <gtest/gtest.h>

#include <algorithm>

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

bool Logged(const testing_support::LogCapture& log, const std::string& text) {
    const auto texts = log.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(DesktopHostTest, TheBundledContentBootsToItsFirstLevel) {
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
    EXPECT_EQ(DesktopHost(BundledContent("android", data)).Run(), 0);
    EXPECT_TRUE(Logged(log, "\"Level Intro\""));
    EXPECT_TRUE(Logged(log, "\"Hello from module sample\""));
}

TEST(DesktopHostTest, TheEditorRunsTheModuleOfTheCommandLineInPlaceOfTheFirstLevel) {
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
    CommandLine line = BundledContent("android", data);
    line.editor = true;
    line.module = "sample";
    EXPECT_EQ(DesktopHost(line).Run(), 0);
    Config::GameId = "shell";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"\"Content server: " + *Config::ServerPath + "\"",
                                                     "\"Shell main script ready\"", "\"Hello from module sample\"",
                                                     "\"Module finished its main script\""}));
}

TEST(DesktopHostTest, AnUnsupportedPlatformNeverStartsAndExitsNonZero) {
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
    EXPECT_NE(DesktopHost(BundledContent("linux", data)).Run(), 0);
    EXPECT_TRUE(Logged(log, "Unsupported platform"));
    EXPECT_FALSE(Logged(log, "\"Level Intro\""));
}

}  // namespace
