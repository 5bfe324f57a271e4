/*
 * Pins down how a reactive state behaves when Lua code indexes, assigns, iterates and prints it.
 * State puts a state into a Lua global, Reactive makes a handler whose reads are recorded while
 * Pass runs it, and a following write either queues that handler again or leaves it alone. Two
 * parts hold the content, ArrayPart for positions and TablePart for string keys, and the rules for
 * length, iteration order and recording follow from that split.
 */
#include <gtest/gtest.h>

#include "ReactiveFixture.h"

namespace {

using Reactive::ReactiveState;
using testing_support::LogEntry;

using ReactiveStateLuaTest = reactive_test::ReactiveFixture;

TEST_F(ReactiveStateLuaTest, AWriteQueuesTheReadersOfWhatItChanged) {
    struct Case {
        const char* content;
        const char* read;
        const char* write;
        bool queued;
    };
    // A write queues a reader only if what it recorded is affected. Assigning an equal value
    // queues nothing, but assigning nil to an absent key still queues whoever read that key or
    // walked the keys. A table assigned over a child state is merged into it, so rs.t = { x = 2 }
    // queues the reader of rs.t.x and not the reader of rs.t. Writing rs[4] to { 1, 2 } leaves a
    // hole at 3, so the length stays 2 and its reader is not queued.
    for (const Case& c : {
             Case{"{ x = 1 }", "rs.x", "rs.x = 1", false},
             Case{"{ x = 1 }", "rs.x", "rs.x = 2", true},
             Case{"{ x = 1 }", "rs.x", "rs.y = 2", false},
             Case{"{ x = 1 }", "rs.x", "rs.x = {}", true},
             Case{"{ x = 'a' }", "rs.x", "rs.x = 'a'", false},
             Case{"{}", "rs.missing", "rs.missing = 1", true},
             Case{"{}", "rs.missing", "rs.missing = nil", true},
             Case{"{}", "pairs(rs)", "rs.new = 1", true},
             Case{"{}", "pairs(rs)", "rs.none = nil", true},
             Case{"{ x = 1 }", "pairs(rs)(nil)", "rs.x = 2", true},
             Case{"{ 1, 2 }", "#rs", "rs[3] = 3", true},
             Case{"{ 1, 2 }", "#rs", "rs[4] = 4", false},
             Case{"{ 1, 2 }", "#rs", "rs[1] = 5", false},
             Case{"{ 1, 2, 3 }", "#rs", "rs[2] = nil", true},
             Case{"{ 1, 2, 3 }", "rs[3]", "rs[3] = nil", true},
             Case{"{ 1, 2, 3 }", "rs[3]", "rs[2] = nil", false},
             Case{"{ 1, 2 }", "ipairs(rs)(nil, 0)", "rs.k = 1", false},
             Case{"{ t = { x = 1 } }", "rs.t", "rs.t = { x = 2 }", false},
             Case{"{ t = { x = 1 } }", "rs.t.x", "rs.t = { x = 2 }", true},
             Case{"{ t = { x = 1 } }", "rs.t", "rs.t = 5", true},
             Case{"{ t = { x = 1 } }", "rs.t.x", "rs.t = 5", true},
             Case{"{ a = { b = { c = 1 } } }", "rs.a.b", "rs.a = { b = { c = 2 } }", false},
             Case{"{ a = { b = { c = 1 } } }", "rs.a.b.c", "rs.a = { b = { c = 2 } }", true},
             Case{"{}", "tostring(rs)", "rs.k = 1", true},
         }) {
        State("rs", c.content);
        auto reader = Reactive("function() local _ = " + std::string(c.read) + " end");
        // This pass runs the reader once to record its reads and empties the queue, so being in
        // the list afterwards can only come from the write.
        Pass();
        Run(c.write);
        EXPECT_EQ(reader->IsInList(), c.queued) << c.content << " | " << c.read << " | " << c.write;
        // A queued reader would otherwise be run by the next case's pass, against that case's
        // state.
        Manager().CancelValidation(*reader);
    }
}

TEST_F(ReactiveStateLuaTest, TheLengthFollowsTheValuesUpToTheFirstHole) {
    struct Case {
        const char* content;
        const char* writes;
        int length;
        const char* pairs;
        const char* ipairs;
    };
    // The length stops before the first hole, while pairs goes past it: clearing 3 of five values
    // gives length 2 and the keys 1 2 4 5. Filling a hole joins what lies behind it, so with 4
    // already set, writing 3 takes the length from 2 to 4. A fractional position is cut to its
    // whole part, 2.7 to 2.
    for (const Case& c : {
             Case{"{ 1, 2, 3, 4, 5 }", "rs[3] = nil", 2, "1 2 4 5", "1 2"},
             Case{"{ 1, 2 }", "rs[4] = 4", 2, "1 2 4", "1 2"},
             Case{"{ 1, 2 }", "rs[4] = 4 rs[3] = 3", 4, "1 2 3 4", "1 2 3 4"},
             Case{"{ 1, 2, 3, 4, 5 }", "rs[7] = nil", 5, "1 2 3 4 5", "1 2 3 4 5"},
             Case{"{ 1 }", "rs[2.7] = 2", 2, "1 2", "1 2"},
             Case{"{ 'a', k = 'v' }", "", 1, "1 k", "1"},
         }) {
        State("rs", c.content);
        Run(c.writes);
        EXPECT_EQ(Run("return #rs"), std::to_string(c.length)) << c.content << " | " << c.writes;
        EXPECT_EQ(Run("local keys = {} for k in pairs(rs) do keys[#keys + 1] = k end return table.concat(keys, ' ')"),
                  c.pairs)
            << c.content << " | " << c.writes;
        EXPECT_EQ(Run("local keys = {} for i in ipairs(rs) do keys[#keys + 1] = i end return table.concat(keys, ' ')"),
                  c.ipairs)
            << c.content << " | " << c.writes;
    }
}

TEST_F(ReactiveStateLuaTest, ATrackedReadOfAnAbsentPositionLeavesAPlaceholderThatNothingShows) {
    auto rs = State("rs", "{ 1, 2, 3 }");
    auto reader = Reactive("function() local _ = rs[10] end");
    Pass();
    // The reader needs something at position 10 to be recorded on, so the array part grows from 3
    // to 10 slots. The seven extra ones hold no value and are left out of the length, pairs and
    // the text.
    EXPECT_EQ(rs->ArrayPart.size(), 10u);
    EXPECT_EQ(Run("return #rs"), "3");
    EXPECT_EQ(Run("local n = 0 for _ in pairs(rs) do n = n + 1 end return n"), "3");
    EXPECT_EQ(rs->GetContentAsString(), "{\n\t1 = 1\n\t2 = 2\n\t3 = 3\n}");
    Run("rs[10] = 'x'");
    EXPECT_TRUE(reader->IsInList());

    // Untracked, a read leaves nothing behind.
    Run("local _ = rs.missing, rs[20]");
    EXPECT_FALSE(rs->TablePart.contains("missing"));
    EXPECT_EQ(rs->ArrayPart.size(), 10u);
}

TEST_F(ReactiveStateLuaTest, KeysOtherThanStringsAndPositionsFromOneAreRefusedBeforeAnythingChanges) {
    State("rs", "{ 1, 2, 3 }");
    struct Case {
        const char* key;
        const char* message;
    };
    // Reads and writes go through the same key check and give the same message. The far limit
    // counts from the end of the array part: with 3 elements the last position allowed is 3 +
    // 1048576 = 1048579, so 1048580 is the first one refused.
    for (const Case& c : {
             Case{"true", "Trying to index Reactive state with true, string or number only allowed"},
             Case{"0", "Trying to index Reactive state with 0, positions start at 1"},
             Case{"-1", "Trying to index Reactive state with -1, positions start at 1"},
             Case{"0.5", "Trying to index Reactive state with 0.5, positions start at 1"},
             Case{"math.huge", "Trying to index Reactive state with inf, positions must be finite numbers"},
             Case{"-math.huge", "Trying to index Reactive state with -inf, positions must be finite numbers"},
             Case{"3 + 1048577",
                  "Trying to index Reactive state with 1048580, positions more than 1048576 past the end of the "
                  "array part (3) not allowed"},
         }) {
        EXPECT_EQ(ErrorOf(std::string("rs[") + c.key + "] = 1"), c.message);
        EXPECT_EQ(ErrorOf(std::string("return rs[") + c.key + "]"), c.message);
    }
    // How NaN prints, with or without a sign, depends on the platform, so only the end of the
    // message is compared. The table key below has an address in its text, so there only the
    // beginning is.
    EXPECT_NE(ErrorOf("rs[0/0] = 1").find(", positions must be finite numbers"), std::string::npos);
    EXPECT_EQ(ErrorOf("rs[{}] = 1").rfind("Trying to index Reactive state with table: ", 0), 0u);
    EXPECT_EQ(Run("return #rs .. ' ' .. tostring(rs[4])"), "3 nil");
}

TEST_F(ReactiveStateLuaTest, AChildStateIsFilledInPlaceAndKeepsItsIdentity) {
    State("rs", "{}");
    // c and inner are taken before the second assignment and must show its values afterwards. The
    // nested array also shrinks, from two elements to one.
    Run("rs.t = { x = 1, inner = { 1, 2 } } c = rs.t inner = c.inner rs.t = { x = 2, inner = { 3 } }");
    EXPECT_EQ(Run("return c.x .. ' ' .. #inner .. ' ' .. inner[1]"), "2 1 3");
    // rawequal bypasses any __eq, so this shows that each read of rs.t hands Lua the same object.
    EXPECT_EQ(Run("return rawequal(c, rs.t) and c == rs.t"), "true");

    // Written over by a plain value, the child is emptied and leaves.
    Run("rs.t = 5");
    EXPECT_EQ(Run("return tostring(c.x) .. ' ' .. rs.t"), "nil 5");
}

TEST_F(ReactiveStateLuaTest, AStateWrittenIntoAnotherIsCopied) {
    State("rs", "{}");
    State("other", "{ x = 1, t = { y = 2 } }");
    // The copy is deep: later writes to other and to its nested t reach neither level of rs.copy.
    Run("rs.copy = other other.x = 9 other.t.y = 8");
    EXPECT_EQ(Run("return rs.copy.x .. ' ' .. rs.copy.t.y .. ' ' .. tostring(rs.copy == other)"), "1 2 false");
}

TEST_F(ReactiveStateLuaTest, PairsYieldsThePositionsThenTheKeysInOrderAndEndsForGood) {
    State("rs", "{ 'a', 'b', z = 1, m = 2 }");
    // Position 3 stays a hole, which the walks below pass over without ending there.
    Run("rs[4] = 'd'");
    EXPECT_EQ(Run("local seen = {} for k, v in pairs(rs) do seen[#seen + 1] = k .. '=' .. v end "
                  "return table.concat(seen, ' ')"),
              "1=a 2=b 4=d m=2 z=1");
    // The generic for over the state itself walks it the same way.
    EXPECT_EQ(Run("local seen = {} for k, v in rs do seen[#seen + 1] = k .. '=' .. v end "
                  "return table.concat(seen, ' ')"),
              "1=a 2=b 4=d m=2 z=1");
    // The five calls use up the entries 1, 2, 4, m and z. Two further calls must each return an
    // explicit nil, since tostring raises an error when it gets no value at all.
    EXPECT_EQ(Run("local it = pairs(rs) for _ = 1, 5 do it() end return tostring(it()) .. tostring(it())"),
              "nilnil");
    // Keys written behind the walk are not seen; removing the one just yielded is safe.
    EXPECT_EQ(Run("local n = 0 for k in pairs(rs) do rs[k] = nil n = n + 1 end return n .. ' ' .. #rs"), "5 0");
    EXPECT_EQ(Run("local n = 0 for _ in pairs(rs) do n = n + 1 end return n"), "0");
}

TEST_F(ReactiveStateLuaTest, TheIteratorOnlySteps) {
    State("rs", "{ 1 }");
    EXPECT_EQ(Run("local it = ipairs(rs) return tostring(it.anything)"), "nil");
    // Reading an unknown member gives nil, but writing one is an error, so a script cannot store
    // anything on the iterator.
    EXPECT_EQ(ErrorOf("local it = ipairs(rs) it.x = 1"), "ReactiveStateIterator has no settable member 'x'");
}

TEST_F(ReactiveStateLuaTest, IPairsRecordsTheLengthAndTheElementsButNotTheKeys) {
    State("rs", "{ 1, 2 }");
    auto reader = Reactive("function() for _ in ipairs(rs) do end end");
    Pass();
    // ipairs does not touch the string keys, so adding one leaves the reader alone.
    Run("rs.k = 1");
    EXPECT_FALSE(reader->IsInList());
    Run("rs[2] = 5");
    EXPECT_TRUE(reader->IsInList());
    // Running the reader again takes it off the list and records its reads afresh, so the next
    // check tests the length alone.
    Pass();
    Run("rs[3] = 5");
    EXPECT_TRUE(reader->IsInList());
}

TEST_F(ReactiveStateLuaTest, TheLogTextShowsAStateByItsContent) {
    State("rs", "{ 'x', '[1,2]', b = 'y', a = { 7 }, n = 1.5 }");
    // Positions come first and keys follow in sorted order. Strings are quoted, except that one
    // holding JSON, such as '[1,2]', is laid out as JSON. A nested state is indented one tab
    // deeper.
    const std::string content =
        "{\n\t1 = \"x\"\n\t2 = [\n  1,\n  2\n]\n\ta = {\n\t\t1 = 7\n\t}\n\tb = \"y\"\n\tn = 1.5\n}";
    EXPECT_EQ(Run("return tostring(rs)"), content);
    Run("l(rs) l({ k = rs.a })");
    // Inside a plain table the state's text is inserted as it stands, with its own indentation
    // starting from zero, so its closing brace is not moved in.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{content, "{\n\tk = {\n\t1 = 7\n}\n}"}));
}

}  // namespace
