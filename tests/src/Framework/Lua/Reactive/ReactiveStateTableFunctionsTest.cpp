/*
 * Covers the table library functions as scripts see them once the exports are registered, on
 * reactive states and on plain tables. For states, each row of a case table fills a fresh rs, runs
 * a script and compares its first result or its error message as text; further tests check which
 * handlers and observers a call queues. For plain tables, the same script runs in the fixture's
 * interpreter and in a second one with only the standard libraries, and both outcomes must be
 * equal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReactiveFixture.h"
#include "platform/lua/State.h"

namespace {

using Reactive::ReactiveState;

// Returns its values as one text, each by tostring, separated by blanks.
constexpr const char* kShow =
    "function show(...) local t = {} for i = 1, select('#', ...) do t[i] = tostring((select(i, ...))) end "
    "return table.concat(t, ' ') end";

class TableFunctionsTest : public reactive_test::ReactiveFixture {
protected:
    // The exports come first, and show looks up table.concat when it is called, so in this
    // interpreter show itself goes through the replaced function.
    TableFunctionsTest() {
        ReactiveState::RegisterLuaExports();
        Run(kShow);
    }

    // The first result as text, or the message of the script error.
    std::string Outcome(const std::string& code) {
        // Only a script error becomes text; an exception of another type leaves the helper and
        // fails the test. The "error: " prefix is the one RunIn also uses, which makes the two
        // outcomes comparable.
        try {
            return Run(code);
        } catch (const lua::ScriptError& error) {
            return "error: " + error.Message();
        }
    }
};

// One row of a table-driven test. Scripts that work only on plain tables still get an rs, then an
// empty one.
struct Case {
    const char* content;  // of the state rs
    const char* code;
    const char* expected;
};

class ReactiveTableFunctionsTest : public TableFunctionsTest {
protected:
    void Check(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            // Each row replaces the global rs, so the changes one script makes to its state do not
            // carry over into the next.
            State("rs", c.content);
            EXPECT_EQ(Outcome(c.code), c.expected) << c.content << " | " << c.code;
        }
    }
};

TEST_F(ReactiveTableFunctionsTest, InsertPutsValuesAtTheirPositionsAndGrowsTheLength) {
    // A position of 0 or less counts back from one past the end, as length + 1 + position: with
    // three elements 0 appends at 4 and -1 inserts at 3, pushing the old third value to 4. On an
    // empty state -5 gives 0 + 1 - 5 = -4, the number in the error. A position beyond the end
    // moves nothing and leaves a hole, so inserting at 10 keeps the length at 3 while pairs finds
    // four values. An inserted table becomes a nested state holding a copy.
    Check({
        {"{ 1, 2, 3 }", "table.insert(rs, 'v') return show(#rs, rs[4])", "4 v"},
        {"{ 1, 2, 3 }", "table.insert(rs, 1, 'v') return show(#rs, rs[1], rs[2], rs[3], rs[4])", "4 v 1 2 3"},
        {"{ 1, 2, 3 }", "table.insert(rs, 0, 'v') return show(#rs, rs[4])", "4 v"},
        {"{ 1, 2, 3 }", "table.insert(rs, -1, 'v') return show(#rs, rs[3], rs[4])", "4 v 3"},
        {"{ 1, 2, 3 }", "table.insert(rs, '2', 'v') return show(#rs, rs[2])", "4 v"},
        {"{ 1, 2, 3 }", "table.insert(rs, 10, 'v') local n = 0 for _ in pairs(rs) do n = n + 1 end "
                        "return show(#rs, rs[10], n)",
         "3 v 4"},
        {"{ 1, 2, 3 }",
         "local src = { a = 1 } table.insert(rs, src) src.a = 2 return show(isReactiveState(rs[4]), rs[4].a)",
         "true 1"},
        {"{}", "table.insert(rs, -5, 'v')", "error: Trying to index Reactive state with -4, positions start at 1"},
        {"{}", "table.insert(rs, 'x', 'v')",
         "error: bad argument #2 to 'table.insert' (number expected, got string)"},
        {"{}", "table.insert(rs)", "error: bad argument #2 to 'table.insert' (number expected, got no value)"},
    });
}

TEST_F(ReactiveTableFunctionsTest, RemoveTakesOutByPositionTestOrPattern) {
    // Without a position the last element goes, so an empty state asks for position 0 and is
    // refused. A test function or pattern removes every match, walking from the back: the odd
    // values of 1 to 5 are returned as 5, 3, 1. A test that raises an error does not undo earlier
    // removals, so 3 is already gone when the test fails on 2. A pattern passes over elements that
    // are not tables.
    Check({
        {"{ 1, 2, 3 }", "return show(table.remove(rs), #rs)", "3 2"},
        {"{ 1, 2, 3 }", "return show(table.remove(rs, 1), #rs, rs[1], rs[2], rs[3])", "1 2 2 3 nil"},
        {"{ 1, 2, 3 }", "return show(table.remove(rs, -1), #rs)", "3 2"},
        {"{ 1, 2, 3 }", "table.remove(rs, 7)", "error: index is out of range"},
        {"{}", "table.remove(rs)", "error: Trying to index Reactive state with 0, positions start at 1"},
        {"{ 1, 2, 3, 4, 5 }",
         "local r = table.remove(rs, function(v, i) return v % 2 == 1 and i > 0 end) "
         "return show(#rs, rs[1], rs[2], #r, r[1], r[2], r[3])",
         "2 2 4 3 5 3 1"},
        {"{ { kind = 1, id = 1 }, { kind = 2, id = 2 }, { kind = 1, id = 3 } }",
         "local r = table.remove(rs, { kind = 1 }) return show(#rs, rs[1].id, r[1].id, r[2].id)", "1 2 3 1"},
        {"{ 1, { kind = 1 } }", "local r = table.remove(rs, { kind = 1 }) return show(#rs, #r)", "1 1"},
        {"{ 1, 2, 3 }", "pcall(table.remove, rs, function(v) if v == 2 then error('stop') end return true end) "
                        "return show(#rs, rs[1], rs[2])",
         "2 1 2"},
    });
}

TEST_F(ReactiveTableFunctionsTest, TheLengthNeverCountsARemovedElement) {
    // Elements behind a removed one move down by one, holes included. With values at 1, 2, 3 and
    // 5, removing position 1 moves the hole from 4 to 3, so the length is 2 and the value 5 sits
    // at 4. Removing at 5, behind the hole, leaves the length at 3.
    Check({
        // A hole at 4: taking it out joins 5 to the values before it.
        {"{ 1, 2, 3 }", "rs[5] = 5 table.remove(rs, 4) return show(#rs, rs[4])", "4 5"},
        {"{ 1, 2, 3 }", "rs[5] = 5 table.remove(rs, 1) return show(#rs, rs[3], rs[4])", "2 nil 5"},
        {"{ 1, 2, 3 }", "rs[5] = 5 table.remove(rs, 5) return show(#rs)", "3"},
        {"{ 1, 2, 3 }", "table.remove(rs, 2) table.remove(rs, 2) table.remove(rs, 1) return show(#rs, rs[1])",
         "0 nil"},
    });
}

TEST_F(ReactiveTableFunctionsTest, ConcatAndUnpackReadTheirRange) {
    // concat writes a nested state as empty text but refuses an absent value inside the range.
    // unpack refuses a range that runs past the last element, where the interpreter's own function
    // would yield nil. The ends of its range treat small numbers differently: a start of 0 gives
    // just the last element and -1 gives none, while an end of -2 counts back to 3 + 1 - 2 = 2.
    Check({
        {"{ 1, 2, 3 }", "return table.concat(rs, ', ')", "1, 2, 3"},
        {"{ 1, 2, 3 }", "return table.concat(rs, ', ', 2, 2)", "2"},
        {"{ 1, 2, 3 }", "return '[' .. table.concat(rs, ', ', 3, 2) .. ']'", "[]"},
        {"{ 'a', 'b' }", "return table.concat(rs)", "ab"},
        {"{ 'a', 'b' }", "return table.concat(rs, 0)", "a0b"},
        {"{ 'a', {}, 'b' }", "return table.concat(rs, '-')", "a--b"},
        {"{ 1, 2 }", "return table.concat(rs, ',', 1, 3)", "error: invalid value (at index 3) in table for 'concat'"},
        {"{ 7 }", "return show(table.unpack(rs))", "7"},
        {"{ 1, 2, 3 }", "return show(table.unpack(rs, 2, 2))", "2"},
        {"{ 1, 2, 3 }", "return select('#', table.unpack(rs, 3, 2))", "0"},
        {"{ 1, 2, 3 }", "return show(table.unpack(rs, 0))", "3"},
        {"{ 1, 2, 3 }", "return select('#', table.unpack(rs, -1))", "0"},
        {"{ 1, 2, 3 }", "return show(table.unpack(rs, 1, -2))", "1 2"},
        {"{ 1, 2 }", "table.unpack(rs, 1, 3)", "error: index is out of range"},
    });
}

TEST_F(ReactiveTableFunctionsTest, FindSearchesByValueByTestOrByPattern) {
    // The type of the second argument picks the search: a number, string or handler is compared by
    // value, a function is called with value and index, and a table is a pattern of fields. An
    // omitted argument finds nothing, whereas an explicit nil or a boolean is an error. The first
    // match wins, so { id = 5 } stops at index 2 although 3 matches too. A test function may only
    // accept nested states or tables; accepting the plain value 1 raises an error.
    Check({
        {"{ 10, 20, 30 }", "return table.find(rs, 20)", "2"},
        {"{ 10, 20, 30 }", "return show(table.find(rs, 40))", "nil"},
        {"{ 10, 20, 30 }", "return show(table.find(rs))", "nil"},
        {"{ 'a', 'b' }", "return table.find(rs, 'b')", "2"},
        {"{ 10, 20, 30 }", "table.find(rs, true)", "error: table.find, arg 2 of table.find unexpected true"},
        {"{ 10 }", "table.find(rs, nil)", "error: table.find, arg 2 of table.find unexpected nil"},
        {"{ 10 }", "table.find(rs, false)", "error: table.find, arg 2 of table.find unexpected false"},
        {"{ { id = 4 }, { id = 5, n = 'a' }, { id = 5, n = 'b' } }",
         "local i, v = table.find(rs, { id = 5 }) return show(i, v.n)", "2 a"},
        {"{ { id = 4 }, { id = 5 } }", "local i, v = table.find(rs, function(v, i) return v.id == 4 end) "
                                       "return show(i, isReactiveState(v))",
         "1 true"},
        {"{ 1, 2 }", "table.find(rs, function() return true end)",
         "error: table.find, found item at 1 that is not a nested reactive state or table (1)"},
        {"{}", "table.find(5, 1)", "error: table.find, arg 1 of table.find should be table or reactive state"},
        {"{}", "local h = reactive(function() end) killReactive(h) return table.find({ 1, h }, h)", "2"},
        {"{}", "return table.find({ { id = 1 }, { id = 2 } }, { id = 2 })", "2"},
    });
}

TEST_F(ReactiveTableFunctionsTest, MatchComparesNestedFieldsAndMapCollectsResults) {
    // The pattern is a subset test: its fields must be present and equal in the first argument,
    // extra fields there are ignored, and an empty pattern matches. Nested tables are compared by
    // the same rule, and a table never equals a plain value. map passes value and index, so 3 at
    // position 3 gives 3 * 10 + 3 = 33.
    Check({
        {"{}", "return table.match({ a = { b = 1 }, c = 2 }, { a = { b = 1 } })", "true"},
        {"{}", "return table.match({ a = { b = 1 }, c = 2 }, { a = 1 })", "false"},
        {"{}", "return table.match({ a = 1 }, { a = { b = 1 } })", "false"},
        {"{}", "return table.match({ a = 1 }, {})", "true"},
        {"{ t = { b = 1 }, c = 2 }", "return table.match(rs, { t = { b = 1 }, c = 2 })", "true"},
        {"{}", "table.match({}, { [true] = 1 })", "error: Match, arg 2: a non string key found in table"},
        {"{}", "table.match({}, 1)", "error: table.match requires 2 table or reactive state arguments"},
        {"{ 1, 2, 3 }", "local m = table.map(rs, function(v, i) return v * 10 + i end) return show(#m, m[1], m[3])",
         "3 11 33"},
        {"{}", "table.map(1, print)", "error: table.map argument 1 should be table or reactive state"},
    });
}

TEST_F(ReactiveTableFunctionsTest, EachFunctionChecksItsArgumentCountFirstOnPlainTablesToo) {
    // The number after "got" includes the table itself: insert({}, 1, 2, 3) is reported as 4. The
    // count is checked before the kind of the arguments, so these calls fail alike for plain
    // tables and for states.
    Check({
        {"{}", "table.insert({}, 1, 2, 3)", "error: expected 2 arguments, got 4"},
        {"{}", "table.insert()", "error: expected 2 arguments, got 0"},
        {"{}", "table.remove({}, 1, 2)", "error: expected 2 arguments, got 3"},
        {"{}", "table.concat({}, '', 1, 1, 1)", "error: expected 4 arguments, got 5"},
        {"{}", "table.unpack({}, 1, 1, 1)", "error: expected 1-3 arguments, got 4"},
        {"{}", "table.find({}, 1, 2)", "error: table.find, expected 2 arguments, got 3"},
        {"{}", "table.match({})", "error: table.match requires 2 table or reactive state arguments"},
        {"{}", "table.map({})", "error: expected 2 arguments, got 1"},
    });
}

// What a script reads from the state, and which of those reads a write queues.
TEST_F(ReactiveTableFunctionsTest, WritesQueueTheReadersOfWhatMovedAndReadsAreRecorded) {
    struct QueueCase {
        const char* read;
        const char* write;
        bool queued;
    };
    // Inserting or removing queues the readers of positions whose value moved. An insert at 1
    // shifts a new value into rs[3], while one at 4 leaves rs[3] alone but changes the length and
    // the set of keys. The functions that only read record what they looked at: concat over 1 to 1
    // does not depend on rs[2], whereas a find without a match has looked at each element. match
    // records the key k although it is absent.
    for (const QueueCase& c : {
             QueueCase{"#rs", "table.insert(rs, 4)", true},
             QueueCase{"pairs(rs)", "table.insert(rs, 4)", true},
             QueueCase{"rs[3]", "table.insert(rs, 4)", false},
             QueueCase{"rs[3]", "table.insert(rs, 1, 0)", true},
             QueueCase{"rs[1]", "table.insert(rs, 2, 0)", false},
             QueueCase{"#rs", "table.insert(rs, 10, 0)", false},
             QueueCase{"#rs", "table.remove(rs)", true},
             QueueCase{"rs[3]", "table.remove(rs, 1)", true},
             QueueCase{"rs[1]", "table.remove(rs, 2)", false},
             QueueCase{"rs[3]", "table.remove(rs, function(v) return v == 1 end)", true},
             QueueCase{"rs[1]", "table.remove(rs, function(v) return v == 3 end)", false},
             QueueCase{"table.concat(rs, ',')", "rs[2] = 5", true},
             QueueCase{"table.concat(rs, ',', 1, 1)", "rs[2] = 5", false},
             QueueCase{"table.unpack(rs)", "rs[3] = 5", true},
             QueueCase{"table.find(rs, 9)", "rs[2] = 5", true},
             QueueCase{"table.map(rs, function(v) return v end)", "rs[4] = 4", true},
             QueueCase{"table.map(rs, function(v) return v end)", "rs[1] = 4", true},
             QueueCase{"table.match(rs, { k = 1 })", "rs.k = 1", true},
         }) {
        State("rs", "{ 1, 2, 3 }");
        auto reader = Reactive("function() local _ = " + std::string(c.read) + " end");
        // The reader runs once here, both to record its reads and to leave the queue before the
        // write.
        Pass();
        Run(c.write);
        EXPECT_EQ(reader->IsInList(), c.queued) << c.read << " | " << c.write;
        // Takes a queued reader out again, so that it does not run in the next row's pass.
        Manager().CancelValidation(*reader);
    }
}

TEST_F(ReactiveTableFunctionsTest, ObserversHearOfLengthChangesOnly) {
    for (const auto& [write, notified] : std::vector<std::pair<std::string, bool>>{
             {"table.insert(rs, 4)", true},
             {"table.insert(rs, 1, 0)", true},
             {"table.insert(rs, 10, 0)", false},
             {"table.remove(rs)", true},
         }) {
        auto rs = State("rs", "{ 1, 2, 3 }");
        // Adding an observer does not queue it, so no pass is needed before the write.
        auto observer = rs->AddReactiveObserver(Eval("function() end"));
        Run(write);
        // The insert at 10 leaves a hole behind the three values. The length stays 3, and the
        // observer is not told although a value was added.
        EXPECT_EQ(observer->IsInList(), notified) << write;
        Manager().CancelValidation(*observer);
    }
}

TEST_F(ReactiveTableFunctionsTest, AChildTakenOutKeepsItsContentAndLeavesItsParent) {
    auto rs = State("rs", "{ { x = 1 } }");
    auto observer = rs->AddReactiveObserver(Eval("function() end"));
    Run("child = table.remove(rs, 1)");
    // Taking the child out shortened rs and so queued the observer. Clearing that first means the
    // check below sees only the effect of writing to the child.
    Manager().CancelValidation(*observer);
    EXPECT_EQ(Run("child.x = 2 return child.x"), "2");
    EXPECT_FALSE(observer->IsInList());
    // Host and script each hold a reference to the parent. Both must go before the collection, so
    // that the last write reaches a child whose former parent has been released.
    rs.reset();
    Run("rs = nil collectgarbage() child.x = 3");
    EXPECT_EQ(Run("return child.x"), "3");
}

// The interpreter's own cases of its table functions, run through the
// replacements and through an untouched interpreter: results and messages agree.
class PlainTableFunctionsTest : public TableFunctionsTest {
protected:
    // The second interpreter gets the standard libraries and show but no exports, so its table
    // functions are Lua's own. The deleter lua_close frees it together with the fixture.
    PlainTableFunctionsTest() : plain_(luaL_newstate(), &lua_close) {
        luaL_openlibs(plain_.get());
        RunIn(plain_.get(), kShow);
    }

    // Runs code in the given interpreter and returns its first result as text, an empty string for
    // nil, or the error message behind "error: ". These are the conventions of Outcome, so the two
    // strings can be compared directly. The stack is left as it was found.
    static std::string RunIn(lua_State* L, const std::string& code) {
        const int top = lua_gettop(L);
        std::string outcome;
        // Loading and running both leave their message on top of the stack when they fail, so one
        // branch serves for both. The chunk is named test as in the fixture's own scripts, because
        // positions such as test:1: are part of the compared messages.
        if (luaL_loadbuffer(L, code.data(), code.size(), "=test") != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
            outcome = std::string("error: ") + lua_tostring(L, -1);
        } else if (!lua_isnil(L, -1)) {
            // luaL_tolstring converts as Lua's tostring does, honouring __tostring, and pushes the
            // text as an extra value that the reset of the top removes.
            outcome = luaL_tolstring(L, -1, nullptr);
        }
        // The text must be copied into outcome before this, since a string off the stack may be
        // collected by Lua.
        lua_settop(L, top);
        return outcome;
    }

    std::string Untouched(const std::string& code) { return RunIn(plain_.get(), code); }

private:
    std::unique_ptr<lua_State, decltype(&lua_close)> plain_;
};

TEST_F(PlainTableFunctionsTest, BehaveAsTheInterpretersOwn) {
    // No expected results are written down: the untouched interpreter supplies them, so the cases
    // follow the Lua version the tests are linked with. Failing calls are included on purpose,
    // which ties the replacements to the original wording, function names and positions. Only
    // insert, remove, concat and unpack appear, because the standard library has no find, match or
    // map in its table module.
    for (const char* code : {
             "local t = {} table.insert(t, 'a') table.insert(t, 'b') return show(#t, t[1], t[2])",
             "local t = { 1, 2, 3 } table.insert(t, 1, 0) return show(#t, t[1], t[4])",
             "local t = { 1, 2, 3 } table.insert(t, 4, 4) return show(#t, t[4])",
             "local t = { 1, 2, 3 } table.insert(t, 6, 6) return show(t[6], t[4])",
             "local t = { 1, 2, 3 } table.insert(t, 2.7, 'x') return show(t[2], t[3])",
             "local t = { 1, 2, 3 } table.insert(t, '2', 'x') return show(t[2])",
             "table.insert({}, 'x', 1)",
             "table.insert(nil, 1)",
             "table.insert({})",
             "local t = { 1, 2, 3 } return show(table.remove(t), #t)",
             "local t = { 1, 2, 3 } return show(table.remove(t, 1), #t, t[1], t[3])",
             "local t = {} return show(table.remove(t), #t)",
             "local t = { 1, 2, 3 } return show(table.remove(t, 7), #t)",
             "local t = { n = 1 } return show(table.remove(t, 0), t.n)",
             "table.remove({}, 'x')",
             "table.remove({ 1 }, function() end)",
             "table.remove(5)",
             "return table.concat({ 1, 2, 3 }, ', ')",
             "return table.concat({ 1, 2, 3 }, ', ', 2)",
             "return table.concat({ 1, 2, 3 }, ', ', 2, 3)",
             "return table.concat({ 1, 2, 3 }, ', ', 3, 2)",
             "return table.concat({ 'a', 'b' })",
             "return table.concat({ 'a', 'b' }, 1)",
             "return table.concat({})",
             "table.concat({ 1, {}, 3 })",
             "table.concat({ 1, 2 }, ',', 1, 3)",
             "table.concat({ 1 }, {})",
             "table.concat(nil)",
             "return show(table.unpack({ 1, 2, 3 }))",
             "return show(table.unpack({ 1, 2, 3 }, 2))",
             "return show(table.unpack({ 1, 2, 3 }, 2, 3))",
             "return select('#', table.unpack({ 1, 2, 3 }, 3, 2))",
             "return show(table.unpack({ 1, 2, 3 }, -1, 1))",
             "return show(table.unpack({ 1, 2 }, 1, 4))",
             "return select('#', table.unpack({}))",
             "table.unpack(nil)",
             "table.unpack({}, 'x')",
             "return show(pcall(table.insert, {}, 1, 2))",
             "local t = setmetatable({}, { __index = function() return 'm' end }) table.insert(t, 1) "
             "return show(#t, t[1], t[2])",
         }) {
        EXPECT_EQ(Outcome(code), Untouched(code)) << code;
    }
}

}  // namespace
