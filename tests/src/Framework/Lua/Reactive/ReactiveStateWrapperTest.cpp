/*
 * Checks that reads through the table-like wrapper are recorded for the running handler, so that
 * later writes to what it read queue it. Wrapper indexes count from 0, while the scripts count
 * from 1.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/Reactive/ReactiveStateWrapper.h"
#include "ReactiveFixture.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveState;

class ReactiveStateWrapperTest : public reactive_test::ReactiveFixture {};

TEST_F(ReactiveStateWrapperTest, ReadsAStateAsAHandlerDoesAndRecordsIt) {
    State("rs", "{ 'a', 'b', k = 'v' }");
    auto state = ReactiveState::WrapTableLike(LuaMap::Get("rs"));
    ASSERT_NE(state, nullptr);
    std::string seen;
    auto reader = Handler([&] {
        seen = std::to_string(state->Length()) + LuaMap::ToDebugString(state->Get(1)) +
               LuaMap::ToDebugString(state->Get("k")) + LuaMap::ToDebugString(state->Get("absent"));
        state->StringValuePairs(true, "ignored", [&](std::string_view key, const lua::Ref&) {
            seen += " " + std::string(key);
            return false;
        });
    });
    Pass();
    EXPECT_EQ(seen, "2\"b\"\"v\"nil k");
    // With length 2 the valid indexes are 0 and 1.
    EXPECT_THROW(state->Get(2), std::out_of_range);

    // The key `other` was not read by name; the walk over the string pairs makes its arrival
    // matter.
    for (const char* write : {"rs[3] = 'c'", "rs[2] = 'B'", "rs.k = 'w'", "rs.absent = 1", "rs.other = 1"}) {
        Run(write);
        EXPECT_TRUE(reader->IsInList()) << write;
        Pass();
    }
    Run("rs[1] = 'A'");
    EXPECT_FALSE(reader->IsInList());
}

}  // namespace
