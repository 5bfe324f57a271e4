/*
 * Exercises calls between host and scripts: callbacks run in workers, host functions that suspend,
 * coroutine resumption and interruption. The boot script "workers" supplies `runInWorker`, through
 * which callbacks are started. Failures take one of two ways, and the tests pin down which: some
 * are written to the log, with the script's call stack where there is one, and others reach the
 * caller as a `ScriptError`. A suspended worker is kept as a handle in the fixture until a test
 * resumes it with a result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/WorkerHandle.h"
#include "platform/lua/State.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::WorkerHandle;
using testing_support::LogEntry;
using Level = engine::LogLevel;

// One logged error makes two entries with the same text, first at Error and then at Info level.
std::vector<LogEntry> Twice(const std::string& text) { return {{Level::Error, text}, {Level::Info, text}}; }

class LuaMapCallsTest : public testing_support::ShellLua {
protected:
    LuaMapCallsTest() { RunBootScript("workers"); }

    // A suspending host function: "wait" suspends its worker until Finish.
    void PublishWait() {
        // The current worker has to be stored before yielding, since the handle is the way back
        // into the suspended script.
        LuaMap::Register("wait", [this](lua::CallContext&) {
            pending_.push_back(WorkerHandle::Current());
            return lua::RawResult::Yield();
        });
    }
    void Finish(const std::string& result) {
        // The oldest handle leaves the list before it is resumed, because the script may call
        // `wait` again during `Resume` and add to the same list. The list must not be empty here.
        auto worker = pending_.front();
        pending_.erase(pending_.begin());
        worker.Resume(result);
    }

    std::vector<WorkerHandle> pending_;
};

TEST_F(LuaMapCallsTest, AWorkerSuspendedByAHostCallResumesWithItsResult) {
    PublishWait();
    Run("function job(prefix) local got = wait() result = prefix .. got end");
    LuaMap::RunLuaCallbackInWorker(LuaMap::Get("job"), std::string("got "));
    // `job` is still suspended inside `wait`, so it has not yet assigned `result`.
    EXPECT_EQ(Run("return result"), "");
    ASSERT_EQ(pending_.size(), 1u);
    Finish("it");
    EXPECT_EQ(Run("return result"), "got it");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LuaMapCallsTest, ASuspendingCallOutsideAWorkerRaises) {
    PublishWait();
    try {
        Run("wait()");
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "Function called outside a worker!");
    }
    // The call is refused before the host function's body runs, so no handle was stored.
    EXPECT_TRUE(pending_.empty());
}

TEST_F(LuaMapCallsTest, AnErrorOutOfRunInWorkerIsLoggedTwiceAndStops) {
    // The scripts' runInWorker itself fails on a value that is no function.
    LuaMap::RunLuaCallbackInWorker(LuaMap::ToLua(5));
    // Four entries are two logged errors, both with the same text. The text starts with the boot
    // script's position because the failure arises in `runInWorker` itself.
    ASSERT_EQ(log.Entries().size(), 4u);
    const std::string text = log.Entries()[0].text;
    EXPECT_EQ(text.rfind("boot/workers:", 0), 0u) << text;
    std::vector<LogEntry> expected = Twice(text);
    auto again = Twice(text);
    expected.insert(expected.end(), again.begin(), again.end());
    EXPECT_EQ(log.Entries(), expected);
}

TEST_F(LuaMapCallsTest, AnErrorInsideAWorkerIsLoggedWithTheWorkersStack) {
    Run("function job()\n  error('inside', 0)\nend", "shell/job");
    LuaMap::RunLuaCallbackInWorker(LuaMap::Get("job"));
    // Level 0 in `error` keeps the position out of the message, so the place shows up only in the
    // stack. `error` is a built-in function without a source line, and `job` appears without a
    // name.
    EXPECT_EQ(log.Entries(), Twice("inside\nerror (at unknown)\nunknown (at shell/job:2)\n"));
}

TEST_F(LuaMapCallsTest, MissingRunInWorkerAndNilActions) {
    Run("runInWorker = nil");
    LuaMap::RunLuaCallbackInWorker(LuaMap::ToLua(5));
    // A missing `runInWorker` is logged and not raised to the host.
    EXPECT_EQ(log.Entries(), Twice("Missing global function runInWorker"));
    log.Clear();
    try {
        // A nil action raises even while `runInWorker` is still missing, so the argument is
        // checked first.
        LuaMap::RunLuaCallbackInWorker(lua::Ref(), 1.5f);
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "action (arg 1) should be function");
    }
    // An empty host function is ignored: nothing is logged about the missing global either.
    LuaMap::RunLuaCallbackInWorker(std::function<void()>());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LuaMapCallsTest, HostActionsRunInAWorker) {
    bool ran = false;
    LuaMap::RunLuaCallbackInWorker(std::function<void()>([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(LuaMapCallsTest, CallByNameOfAMissingGlobalRaisesUnlogged) {
    try {
        LuaMap::Call("nowhere", 1);
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "Missing global function nowhere");
    }
    EXPECT_TRUE(log.Entries().empty());
    // Calling a value that is not a function throws `std::invalid_argument`, not the `ScriptError`
    // that a missing name gives.
    EXPECT_THROW(LuaMap::Call(LuaMap::ToLua(std::string("text"))), std::invalid_argument);
}

TEST_F(LuaMapCallsTest, ChainFunctionsRunsTheActionThenTheCallback) {
    Run("function first(x) order = (order or '') .. 'first' .. x end");
    std::string order;
    // The callback reads the script's `order` at the moment it runs. It finds "first1" there,
    // which proves that the action came before it and received the argument.
    lua::Ref chained = LuaMap::ChainFunctions(LuaMap::Get("first"), [&] { order = Run("return order") + ",callback"; });
    LuaMap::Call(chained, 1);
    EXPECT_EQ(order, "first1,callback");
}

TEST_F(LuaMapCallsTest, CoroutineResumeReturnsValuesWithoutTheSuccessFlag) {
    // Standard Lua would return true ahead of the values, and joining that boolean to text would
    // raise an error here.
    EXPECT_EQ(Run("local co = coroutine.create(function() coroutine.yield(1, 2) end)\n"
                  "local a, b = coroutine.resume(co) return a .. ',' .. b .. ',' .. select('#', a, b)"),
              "1,2,2");
    EXPECT_EQ(Run("local co = coroutine.create(function(x) return x * 2 end) return coroutine.resume(co, 21)"), "42");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LuaMapCallsTest, CoroutineResumeLogsErrorsAndReturnsNil) {
    EXPECT_EQ(Run("local co = coroutine.create(function() error('bad', 0) end)\n"
                  "return tostring(coroutine.resume(co))"),
              "nil");
    EXPECT_EQ(log.Entries(), Twice("bad\nerror (at unknown)\nunknown (at test:1)\n"));
    log.Clear();
    EXPECT_EQ(Run("local co = coroutine.create(function() end) coroutine.resume(co)\n"
                  "return tostring(coroutine.resume(co))"),
              "nil");
    // A finished coroutine has no frames left, so its message is logged without a stack.
    EXPECT_EQ(log.Entries(), Twice("cannot resume dead coroutine"));
    try {
        // A wrong argument is the caller's mistake and is raised at the call, unlike an error from
        // inside the coroutine.
        Run("coroutine.resume(1)");
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "test:1: bad argument #1 to 'resume' (coroutine expected)");
    }
}

TEST_F(LuaMapCallsTest, SafeResumeLogsEachInnerErrorWithTheOuterStack) {
    LuaMap::Register("fail", [](lua::CallContext&) -> lua::RawResult {
        // The second argument nests one error in another, so two messages come out of a single
        // failure.
        throw lua::ScriptError("outer", std::make_shared<lua::ScriptError>("inner"));
    });
    Run("co = coroutine.create(function()\n  fail()\nend)", "shell/co");
    lua::Ref co = LuaMap::Get("co");
    co.Push(LuaMap::Lua());
    lua_State* thread = lua_tothread(LuaMap::Lua(), -1);
    // The thread pointer stays valid after the pop, because `co` and the global of that name still
    // refer to the coroutine.
    lua_pop(LuaMap::Lua(), 1);
    EXPECT_FALSE(LuaMap::SafeResumeCoroutine(thread, {}));
    const std::string stack = "fail (at unknown)\nunknown (at shell/co:2)\n";
    std::vector<LogEntry> expected = Twice("outer\n" + stack);
    auto inner = Twice("inner\n" + stack);
    expected.insert(expected.end(), inner.begin(), inner.end());
    EXPECT_EQ(log.Entries(), expected);
}

TEST_F(LuaMapCallsTest, LogThreadStackOfASuspendedCoroutine) {
    Run("co = coroutine.create(function()\n  coroutine.yield()\nend) coroutine.resume(co)", "shell/t");
    LuaMap::LogThreadStack(LuaMap::Get("co"), "where");
    EXPECT_EQ(log.Entries(), Twice("where\nyield (at unknown)\nunknown (at shell/t:2)\n"));
    try {
        LuaMap::LogThreadStack(LuaMap::ToLua(3), "where");
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "arg1 is not a coroutine");
    }
}

TEST_F(LuaMapCallsTest, AnInterruptRequestEndsAScriptInAnEndlessLoop) {
    Run("function spin()\n  while true do end\nend", "shell/spin");
    // `Call` below does not return by itself, so the request has to come from another thread,
    // after a pause that lets the loop start.
    std::thread requester([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        lua::RequestInterrupt();
    });
    EXPECT_EQ(ErrorOf([] { LuaMap::Call("spin"); }), "interrupted");
    // Joining before the clear makes sure that the request has already been made and cannot arrive
    // after it.
    requester.join();
    lua::ClearInterrupt();
    EXPECT_EQ(log.Entries(), Twice("interrupted\nunknown (at shell/spin:2)\n"));
    EXPECT_EQ(Run("return 1 + 1"), "2");
}

}  // namespace
