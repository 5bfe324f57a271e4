/*
 * Checks how plain Lua tables are read through the table-like wrapper, and which values can be
 * wrapped at all. Wrapper indexes count from 0, so index 1 is Lua position 2.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/Reactive/TableWrapper.h"
#include "ReactiveFixture.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveState;

class TableWrapperTest : public reactive_test::ReactiveFixture {
protected:
    // The string pairs of the wrapped table as "key=value" texts in key order.
    std::vector<std::string> Pairs(Reactive::ITableLikeWrapper& table, bool throwOnBadKey) {
        std::vector<std::string> pairs;
        table.StringValuePairs(throwOnBadKey, "Match, arg 2", [&](std::string_view key, const lua::Ref& value) {
            pairs.push_back(std::string(key) + "=" + LuaMap::ToDebugString(value));
            return true;
        });
        // Lua visits keys in no fixed order, so the pairs are sorted to make them comparable.
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }
};

TEST_F(TableWrapperTest, ReadsATableRaw) {
    // The metatable would answer 'meta' for missing keys and 9 for the length, so any use of it
    // would show in the results.
    auto table = ReactiveState::WrapTableLike(Eval("setmetatable({ 'a', 'b', [5] = 'e', k = 'v' }, { __index = "
                                                   "function() return 'meta' end, __len = function() return 9 end })"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Length(), 2);
    EXPECT_EQ(LuaMap::ToDebugString(table->Get(1)), "\"b\"");
    // Index 2 is Lua position 3, which is empty.
    EXPECT_TRUE(table->Get(2).IsNil());
    EXPECT_EQ(LuaMap::ToDebugString(table->Get("k")), "\"v\"");
    EXPECT_TRUE(table->Get("absent").IsNil());
    // The number keys 1, 2 and 5 are skipped without an error, even when bad keys should raise.
    EXPECT_EQ(Pairs(*table, true), (std::vector<std::string>{"k=\"v\""}));
}

TEST_F(TableWrapperTest, AKeyThatIsNeitherStringNorNumberRaisesOnlyWhenAsked) {
    auto table = ReactiveState::WrapTableLike(Eval("{ k = 1, [true] = 2 }"));
    EXPECT_EQ(Pairs(*table, false), (std::vector<std::string>{"k=1"}));
    try {
        Pairs(*table, true);
        // Reached just when the walk over the key `true` raised nothing.
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "Match, arg 2: a non string key found in table");
    }
}

TEST_F(TableWrapperTest, OnlyTablesAndStatesAreTableLike) {
    State("rs");
    for (const char* value : {"{}", "rs"}) {
        EXPECT_TRUE(ReactiveState::IsTableLike(Eval(value))) << value;
        EXPECT_NE(ReactiveState::WrapTableLike(Eval(value)), nullptr) << value;
    }
    for (const char* value : {"nil", "1", "'text'", "print", "coroutine.create(print)", "ipairs(rs)"}) {
        EXPECT_FALSE(ReactiveState::IsTableLike(Eval(value))) << value;
        EXPECT_EQ(ReactiveState::WrapTableLike(Eval(value)), nullptr) << value;
        EXPECT_EQ(ReactiveState::AsReactiveState(Eval(value)), nullptr) << value;
    }
    // Both lookups must lead to the same state object, not to two copies.
    EXPECT_EQ(ReactiveState::AsReactiveState(Eval("rs")), ReactiveState::AsReactiveState(LuaMap::Get("rs")));
}

}  // namespace
