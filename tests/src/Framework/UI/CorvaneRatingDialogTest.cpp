/*
 * Calls the rating dialog from Lua and checks that the script carries on and that one log entry is
 * the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Framework/LuaExports.h"
#include "support/ShellLua.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;

class CorvaneRatingDialogTest : public testing_support::ShellLua {};

TEST_F(CorvaneRatingDialogTest, ScriptsAskForAReviewAndOnlyTheLogHearsIt) {
    LuaExports::Export();
    // ElementsAre demands the exact list, so entries logged during the export must go first.
    log.Clear();
    EXPECT_EQ(Run("CorvaneRatingDialog.Show() return 'shown'"), "shown");
    EXPECT_THAT(log.Texts(), ElementsAre("Requested Review"));
}

}  // namespace
}  // namespace ui_test
