/*
 * Checks that a file is replaced by way of a temporary one: the new content goes to a file named
 * like the target plus a suffix, which is then renamed over the target. Write gives an empty
 * result on success, and otherwise the failed step, its reason and the temporary path. The fixture
 * puts kept.txt with the text "old" into a fresh folder, and the failing writes must leave that
 * text as it was and no temporary file beside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/engine/device/FileReplacement.h"
#include "support/TemporaryFolder.h"

namespace engine_test {
namespace {

namespace fs = std::filesystem;
using engine::FileReplacement;

class FileReplacementTest : public ::testing::Test {
protected:
    // Must stay the first member: the two paths below are made from it, and members are
    // initialised in the order of their declaration.
    testing_support::TemporaryFolder folder;
    const fs::path target = folder.Write("kept.txt", "old");
    const fs::path temporary = folder.Path() / "kept.txt.saving";
};

TEST_F(FileReplacementTest, TheBytesOrWhatTheWriterWritesReplaceTheTargetThroughTheTemporaryFile) {
    // The length 9 counts three letters, the zero byte and five more letters; without it the text
    // would end at the zero byte.
    EXPECT_FALSE(FileReplacement::Write(target, ".saving", std::string("new\0bytes", 9)));
    EXPECT_EQ(folder.Read("kept.txt"), std::string("new\0bytes", 9));

    fs::path written;
    // The writer is handed the temporary path, not the target, and its empty error code lets the
    // rename go ahead.
    EXPECT_FALSE(FileReplacement::Write(target, ".saving", [&written](const fs::path& path) {
        written = path;
        std::ofstream(path) << "from the writer";
        return std::error_code();
    }));
    EXPECT_EQ(written, temporary);
    EXPECT_EQ(folder.Read("kept.txt"), "from the writer");
    EXPECT_FALSE(fs::exists(temporary));

    // The target need not exist beforehand.
    const fs::path fresh = folder.Path() / "fresh.txt";
    EXPECT_FALSE(FileReplacement::Write(fresh, ".part", "made"));
    EXPECT_EQ(folder.Read("fresh.txt"), "made");
}

TEST_F(FileReplacementTest, AFailedStepKeepsTheOldFileRemovesTheTemporaryOneAndSaysWhichStepAndWhy) {
    // The writer leaves half a file behind and then reports an error. Its code comes back
    // unchanged as the reason, and the rename is not reached.
    const auto refused = FileReplacement::Write(target, ".saving", [](const fs::path& path) {
        std::ofstream(path) << "half";
        return std::make_error_code(std::errc::no_space_on_device);
    });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->step, FileReplacement::Step::Write);
    EXPECT_EQ(refused->reason, std::errc::no_space_on_device);
    EXPECT_EQ(refused->temporary, temporary);

    // The folder "no" does not exist, so the temporary file cannot be created. With plain bytes
    // there is no writer to give a code, and the reason is io_error.
    const auto unwritable = FileReplacement::Write(folder.Path() / "no" / "folder.txt", ".saving", "bytes");
    ASSERT_TRUE(unwritable);
    EXPECT_EQ(unwritable->step, FileReplacement::Step::Write);
    EXPECT_EQ(unwritable->reason, std::errc::io_error);

    // A folder cannot be renamed over.
    const fs::path taken = folder.Write("taken/inside.txt", "").parent_path();
    const auto unrenamed = FileReplacement::Write(taken, ".saving", "bytes");
    ASSERT_TRUE(unrenamed);
    EXPECT_EQ(unrenamed->step, FileReplacement::Step::Rename);
    // Only the presence of a reason is tested, as the code for a failed rename depends on the
    // platform.
    EXPECT_TRUE(unrenamed->reason);
    EXPECT_TRUE(fs::is_directory(taken));
    EXPECT_FALSE(fs::exists(unrenamed->temporary));

    // The writer's exception reaches the caller unchanged, after the temporary file has been
    // removed. The lambda needs its written return type: it has no return statement, so it would
    // otherwise return void.
    EXPECT_THROW(FileReplacement::Write(target, ".saving",
                                        [](const fs::path& path) -> std::error_code {
                                            std::ofstream(path) << "half";
                                            throw std::runtime_error("writer failed");
                                        }),
                 std::runtime_error);

    EXPECT_EQ(folder.Read("kept.txt"), "old");
    EXPECT_FALSE(fs::exists(temporary));
}

}  // namespace
}  // namespace engine_test
