/*
 * Checks CommandLine::Parse both ways: a full and an empty argument list against the fields they
 * give, and faulty lists against the exact text of the exception.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, OptionsAndTheContentFolder) {
    // "my-content" is the folder because no option stands before it. --fixed-step and --editor
    // take no value, so the word after each is read as the next option.
    const CommandLine line = CommandLine::Parse({"my-content", "--frames", "300", "--fixed-step", "--platform", "ios",
                                                 "--editor", "--module", "sample", "--data-dir", "/tmp/d",
                                                 "--credentials", "token", "--answers", "answers.json"});
    EXPECT_EQ(line.contentDir, "my-content");
    EXPECT_EQ(line.frames, 300);
    EXPECT_TRUE(line.fixedStep);
    EXPECT_EQ(line.platform, "ios");
    EXPECT_TRUE(line.editor);
    EXPECT_EQ(line.module, "sample");
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.credentials, "token");
    EXPECT_EQ(line.answers, "answers.json");
    EXPECT_FALSE(line.serverUrl);

    const CommandLine defaults = CommandLine::Parse({});
    EXPECT_EQ(defaults.contentDir, "content");
    EXPECT_EQ(defaults.platform, "android");
    // Unlike the folder and the platform, these have no default and stay unset.
    EXPECT_FALSE(defaults.frames);
    EXPECT_FALSE(defaults.module);
}

TEST(CommandLineTest, MistakesAreReported) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // "-1" gets the same message as "ten", so a negative count is refused too. The last case names
    // "b", as "a" was already taken as the folder.
    for (const Case& c : {Case{{"--frames"}, "--frames needs a value"},
                          Case{{"--frames", "ten"}, "--frames needs a whole number"},
                          Case{{"--frames", "-1"}, "--frames needs a whole number"},
                          Case{{"--module"}, "--module needs a value"},
                          Case{{"--fast"}, "unknown option --fast"},
                          Case{{"a", "b"}, "more than one content folder: b"}}) {
        try {
            CommandLine::Parse(c.args);
            // Reached only when Parse throws nothing; without it such a case would pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
