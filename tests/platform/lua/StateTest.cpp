/*
 * Checks the limits of a sandboxed state: which libraries scripts see, what the loaders accept,
 * how much memory a script may take and how a running script is stopped. It also checks the
 * positions in syntax errors and the two text forms of values. Most cases run a snippet through
 * Run or ErrorOf and compare one string. DelayedInterrupt ties each interrupt request to a scope,
 * so that it is withdrawn before the next script runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LuaTestState.h"
#include "platform/lua/ValueText.h"

namespace {

using StateTest = LuaTestState;

TEST_F(StateTest, ContentScriptsGetOnlyTheSafeLibraries) {
    // Indexing a missing `os` would raise an error, so this also shows that the table exists and
    // lacks only these functions.
    EXPECT_EQ(Run("return type(io) .. type(package) .. type(debug) .. type(require) .. type(dofile) .. "
                  "type(loadfile) .. type(os.execute) .. type(os.remove) .. type(os.getenv)"),
              "nilnilnilnilnilnilnilnilnil");
    EXPECT_EQ(Run("return type(coroutine.wrap) .. type(table.insert) .. type(string.format) .. "
                  "type(math.floor) .. type(bit32.band) .. type(os.time) .. type(os.clock) .. "
                  "type(os.date) .. type(os.difftime)"),
              "functionfunctionfunctionfunctionfunctionfunctionfunctionfunctionfunction");
}

TEST_F(StateTest, EveryLoaderCompilesTextButRefusesBinaryChunks) {
    EXPECT_EQ(Run("return load('return 1 + 1')()"), "2");
    EXPECT_EQ(Run("local env = {x = 3} return load('return x', 'c', 't', env)()"), "3");
    EXPECT_EQ(Run("return loadstring('return 2 + 2')()"), "4");
    // Asking for mode 'b' or 'bt' must not help. The last form feeds the chunk through a reader
    // function, which returns it once and then nil to end the input.
    for (const char* loader : {"load(binary)", "load(binary, 'c', 'b')", "loadstring(binary)",
                               "loadstring(binary, 'c', 'bt')", "load(function() local b = binary binary = nil return b end)"}) {
        // The loaders return nil and a message instead of raising, so the script hands back the
        // second value. `binary` is set anew each round because the reader form clears it.
        EXPECT_EQ(Run(std::string("binary = string.dump(function() end) local f, e = ") + loader + " return e"),
                  "attempt to load a binary chunk (mode is 't')")
            << loader;
    }
    Run("binary = string.dump(function() end)");
    lua_getglobal(L, "binary");
    size_t size = 0;
    // The length is needed because a binary chunk can contain zero bytes; the string left on the
    // stack keeps the pointer valid.
    const char* binary = lua_tolstring(L, -1, &size);
    EXPECT_THROW(lua::Compile(L, std::string_view(binary, size), "chunk"), lua::SyntaxError);
}

TEST_F(StateTest, CompiledChunksRunInTheirEnvironment) {
    lua_newtable(L);
    lua_pushinteger(L, 42);
    lua_setfield(L, -2, "answer");
    // The index -1 names the table just built, so `answer` is looked up there and not among the
    // globals.
    lua::Compile(L, "return answer", "env/chunk", -1);
    lua::ProtectedCall(L, 0, 1);
    EXPECT_EQ(lua_tointeger(L, -1), 42);
}

TEST_F(StateTest, SyntaxErrorsReportChunkLineColumnAndMessage) {
    struct Case {
        const char* text;
        int line;
        int column;
        const char* message;
    };
    // Columns count from 1 and point at the start of the offending token: in "    y z" four
    // spaces, `y` and one more space put `z` at column 7.
    for (const Case& c : {
             Case{"local a = 1\nlocal b = 2\nif then end", 3, 4, "unexpected symbol near 'then'"},
             Case{"x = 1\n    y z", 2, 7, "syntax error near 'z'"},
             Case{"function f()", 1, 1, "'end' expected near <eof>"},
         }) {
        try {
            lua::Compile(L, c.text, "shell/main");
            ADD_FAILURE() << c.text;
        } catch (const lua::SyntaxError& error) {
            EXPECT_EQ(error.Chunk(), "shell/main");
            EXPECT_EQ(error.Line(), c.line) << c.text;
            EXPECT_EQ(error.Column(), c.column) << c.text;
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(StateTest, DebugAndGeneralTextsOfValues) {
    struct Case {
        const char* value;
        const char* debug;
        const char* general;
    };
    for (const Case& c : {Case{"nil", "nil", "nil"}, Case{"true", "true", "true"}, Case{"1", "1", "1"},
                          Case{"0.5", "0.5", "0.5"}, Case{"'a'", "\"a\"", "\"a\""}, Case{"{}", "table: ", "table"},
                          Case{"print", "function: ", "function"},
                          Case{"coroutine.create(print)", "thread: ", "thread"}}) {
        Run(std::string("value = ") + c.value);
        lua_getglobal(L, "value");
        // Only the beginning is compared, because what follows "table: " and the like is not
        // fixed.
        EXPECT_EQ(lua::DebugText(L, -1).substr(0, std::string(c.debug).size()), c.debug);
        EXPECT_EQ(lua::GeneralText(L, -1), c.general);
        lua_pop(L, 1);
    }
}

TEST_F(StateTest, AllocationsPastTheMemoryLimitFailWithLuasOwnError) {
    // The default limit already stops a script asking for gigabytes.
    EXPECT_EQ(ErrorOf("local s = string.rep(string.rep('x', 2^20), 2^13)"), "not enough memory");
    lua::SetMemoryLimit(L, 4 << 20);
    // One request for 8 MiB against a limit of 4 MiB; the next script passes the same limit by
    // growing a table step by step.
    EXPECT_EQ(ErrorOf("local s = string.rep('x', 8 * 2^20)"), "not enough memory");
    EXPECT_EQ(ErrorOf("local t = {} for i = 1, 1e7 do t[i] = i end"), "not enough memory");
    // Memory the failed script held is free again for the next one.
    EXPECT_EQ(Run("return #string.rep('x', 2^20)"), "1048576");
    // The limit can be raised on a state that has already run into it, after which the 8 MiB
    // string fits.
    lua::SetMemoryLimit(L, 64 << 20);
    EXPECT_EQ(Run("return #string.rep('x', 8 * 2^20)"), "8388608");
}

// Requests an interrupt from another thread once `delay` has passed.
class DelayedInterrupt {
public:
    // The request names no state, so it is not bound to the script of one test.
    explicit DelayedInterrupt(std::chrono::milliseconds delay)
        : thread_([delay] {
              std::this_thread::sleep_for(delay);
              lua::RequestInterrupt();
          }) {}
    ~DelayedInterrupt() {
        // Joining first makes sure the request has been made before it is cleared; in the other
        // order a late request could stop a later script.
        thread_.join();
        lua::ClearInterrupt();
    }

private:
    std::thread thread_;
};

TEST_F(StateTest, AnInterruptRequestStopsARunningScriptWithAScriptError) {
    struct Case {
        const char* code;
        const char* message;
    };
    for (const Case& c : {
             Case{"while true do end", "interrupted"},
             // coroutine.wrap passes the error on with its own position.
             Case{"coroutine.wrap(function() while true do end end)()", "test:1: interrupted"},
             // A script that catches the error is stopped again.
             Case{"while true do pcall(function() while true do end end) end", "interrupted"},
         }) {
        // Lives for one round of the loop, so its destructor clears the request before the next
        // case starts.
        const DelayedInterrupt interrupt(std::chrono::milliseconds(20));
        EXPECT_EQ(ErrorOf(c.code), c.message) << c.code;
    }
    // With the request cleared, a long but finite loop runs to its end.
    EXPECT_EQ(Run("local n = 0 for i = 1, 1e6 do n = n + 1 end return n"), "1000000");
}

}  // namespace
