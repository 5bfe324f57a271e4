/*
 * Exercises the global functions that scripts use for reactive states, handlers, lists and
 * observers, entirely from Lua code. The fixture registers the globals, a script builds a state
 * and a handler, and Pass runs the queued handlers; a later write followed by another Pass shows
 * whether the handler was still listening. Values are compared as the text Run returns, where nil
 * comes back as an empty string.
 */
#include <gtest/gtest.h>

#include "ReactiveFixture.h"

namespace {

using Reactive::ReactiveState;

class ReactiveGlobalsTest : public reactive_test::ReactiveFixture {
protected:
    // The base fixture is constructed first, so the globals are in place before a test body runs
    // its first script.
    ReactiveGlobalsTest() { ReactiveState::RegisterLuaExports(); }
};

TEST_F(ReactiveGlobalsTest, AReactiveFunctionRunsInTheNextPassAndAgainWhenWhatItReadChanges) {
    Run("rs = reactiveState({ x = 1 }) seen = {} "
        "h = reactive(function() seen[#seen + 1] = rs.x end)");
    // reactive only queues the function; nothing has run until the first pass.
    EXPECT_EQ(Run("return #seen"), "0");
    Pass();
    Run("rs.x = 2");
    Pass();
    EXPECT_EQ(Run("return table.concat(seen, ' ')"), "1 2");
    // The handler is killed before the write, so x = 3 finds no reader to queue and seen keeps its
    // two entries.
    Run("killReactive(h) rs.x = 3");
    Pass();
    EXPECT_EQ(Run("return table.concat(seen, ' ')"), "1 2");
}

TEST_F(ReactiveGlobalsTest, KillingAHandlerBeforeItsFirstPassKeepsItFromRunning) {
    Run("ran = false killReactive(reactive(function() ran = true end))");
    Pass();
    EXPECT_EQ(Run("return ran"), "false");
}

TEST_F(ReactiveGlobalsTest, KillReactiveStopsAList) {
    Run("rs = reactiveState({ { id = 'a' } }) made = 0 "
        "list = reactiveList({ key = 'id', source = rs, new = function() made = made + 1 return {} end })");
    Pass();
    // The first pass called new once, for 'a'. With the list stopped, the added element 'b' brings
    // no second call.
    Run("killReactive(list) rs[2] = { id = 'b' }");
    Pass();
    EXPECT_EQ(Run("return made"), "1");
}

// Each pass runs it a hundred times and leaves it queued for the next, naming
// the write that queued it once too often.
TEST_F(ReactiveGlobalsTest, AHandlerThatKeepsQueueingItselfRunsAHundredTimesAPass) {
    Run("rs = reactiveState({ n = 0 })\n"
        "h = reactive(function()\n"
        "  rs.n = rs.n + 1\n"
        "end)",
        "shell/loop");
    Pass();
    // n starts at 0 and each run adds one, so its value is the number of runs so far.
    EXPECT_EQ(Run("return rs.n"), "100");
    const std::string text =
        "Reactive handler queued again after 100 runs in one validation pass; it runs in the next pass\n"
        "__newindex (at unknown)\n"
        "unknown (at shell/loop:3)\n";
    EXPECT_EQ(log.Entries(), (std::vector<testing_support::LogEntry>{{engine::LogLevel::Error, text},
                                                                      {engine::LogLevel::Info, text}}));
    Pass();
    // The count of runs starts afresh with each pass, so the handler left in the queue gets
    // another hundred: 100 + 100.
    EXPECT_EQ(Run("return rs.n"), "200");
    Run("killReactive(h)");
    Pass();
    EXPECT_EQ(Run("return rs.n"), "200");
}

TEST_F(ReactiveGlobalsTest, ScriptsSetTheTrackingHandlerAsideToReadWithoutRecording) {
    Run("rs = reactiveState({ a = 1, b = 1 }) runs = 0 "
        "h = reactive(function() "
        "  runs = runs + 1 "
        "  same = currentlyTracking() == h "
        "  local kept = currentlyTracking() setCurrentlyTracking(nil) local _ = rs.b setCurrentlyTracking(kept) "
        "  local _ = rs.a "
        "end)");
    Pass();
    // During a run the tracking handler is the very object that reactive returned, so a script can
    // compare the two.
    EXPECT_EQ(Run("return same"), "true");
    EXPECT_EQ(Run("return currentlyTracking()"), "");
    // b was read while the tracking handler was nil, so this write queues nothing. a was read
    // after kept had been put back, so the write to it further down does queue the handler.
    Run("rs.b = 2");
    Pass();
    EXPECT_EQ(Run("return runs"), "1");
    Run("rs.a = 2");
    Pass();
    EXPECT_EQ(Run("return runs"), "2");
}

TEST_F(ReactiveGlobalsTest, ObserversRunWithTheStateAfterItsChangesAndStopWhenRemoved) {
    Run("rs = reactiveState({ t = { x = 1 } }) calls = 0 "
        "o = addReactiveObserver(rs, function(state) calls = calls + 1 last = state end)");
    Pass();
    // Unlike a function given to reactive, an observer is not queued by being added; it waits for
    // a change.
    EXPECT_EQ(Run("return calls"), "0");
    // The write goes to the nested state t, yet the observer on the root is told and receives the
    // root itself.
    Run("rs.t.x = 2");
    Pass();
    EXPECT_EQ(Run("return calls .. ' ' .. tostring(last == rs)"), "1 true");
    // Removal needs the matching pair: a handler that is no observer of rs, or an observer asked
    // of another state, gives false and leaves o in place.
    EXPECT_EQ(Run("return removeReactiveObserver(rs, reactive(function() end))"), "false");
    EXPECT_EQ(Run("return removeReactiveObserver(reactiveState({}), o)"), "false");
    EXPECT_EQ(Run("return removeReactiveObserver(rs, o)"), "true");
    Run("rs.t.x = 3");
    Pass();
    EXPECT_EQ(Run("return calls"), "1");
}

TEST_F(ReactiveGlobalsTest, StatesAreMadeCopiedAndRecognised) {
    // Replacing the content drops what the new table lacks: the second element goes and the length
    // falls from 2 to 1.
    Run("src = { 1, { y = 2 }, k = 'v' } rs = reactiveState(src) src.k = 'changed' "
        "reactiveReplaceContent(rs, { 5, k = 'w' }) copy = totable(rs)");
    EXPECT_EQ(Run("return rs.k .. ' ' .. #rs .. ' ' .. type(copy) .. ' ' .. copy[1] .. copy.k"), "w 1 table 5w");
    for (const auto& [value, expected] : std::vector<std::pair<std::string, std::string>>{
             {"rs", "true"},
             {"reactiveState()", "true"},
             {"{}", "false"},
             {"3", "false"},
             {"nil", "false"},
             {"reactive(function() end)", "false"},
         }) {
        EXPECT_EQ(Run("return isReactiveState(" + value + ")"), expected) << value;
    }
}

// The interpreter's own conversion messages, with the caller's position.
TEST_F(ReactiveGlobalsTest, ArgumentsOfTheWrongKindAreRefusedByTheirConversion) {
    // The expected type differs by function: killReactive wants a ReactiveCallback, while
    // removeReactiveObserver and setCurrentlyTracking take a Reactive.ValidateHandler. The prefix
    // test:1: is the chunk name and line of the calling script.
    for (const auto& [code, message] : std::vector<std::pair<std::string, std::string>>{
             {"killReactive(nil)", "test:1: bad argument #1 to 'killReactive' (ReactiveCallback expected, got nil)"},
             {"killReactive(reactiveState())",
              "test:1: bad argument #1 to 'killReactive' (ReactiveCallback expected, got Reactive.ReactiveState)"},
             {"totable({})", "test:1: bad argument #1 to 'totable' (Reactive.ReactiveState expected, got table)"},
             {"reactiveReplaceContent(nil, {})",
              "test:1: bad argument #1 to 'reactiveReplaceContent' (Reactive.ReactiveState expected, got nil)"},
             {"addReactiveObserver(reactiveState(), 5)",
              "test:1: bad argument #2 to 'addReactiveObserver' (function expected, got number)"},
             {"removeReactiveObserver(reactiveState(), nil)",
              "test:1: bad argument #2 to 'removeReactiveObserver' (Reactive.ValidateHandler expected, got nil)"},
             {"setCurrentlyTracking(5)", "test:1: bad argument #1 to 'setCurrentlyTracking' (Reactive.ValidateHandler "
                                         "expected, got number)"},
         }) {
        EXPECT_EQ(ErrorOf(code), message) << code;
    }
}

TEST_F(ReactiveGlobalsTest, AnObserverIsAReactiveCallbackThatScriptsCanKill) {
    // The observer is killed before the write, so the change has nobody to queue.
    Run("rs = reactiveState({ x = 1 }) calls = 0 "
        "o = addReactiveObserver(rs, function() calls = calls + 1 end) killReactive(o) rs.x = 2");
    Pass();
    EXPECT_EQ(Run("return calls"), "0");
}

}  // namespace
