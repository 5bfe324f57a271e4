#include <gtest/gtest.h>

#include "LuaTestState.h"
#include "platform/lua/ValueText.h"

namespace {

using StateTest = LuaTestState;

TEST_F(StateTest, ContentScriptsGetOnlyTheSafeLibraries) {
    EXPECT_EQ(Run("return type(io) .. type(package) .. type(debug) .. type(require) .. type(dofile) .. "
                  "type(loadfile) .. type(os.execute) .. type(os.remove) .. type(os.getenv)"),
              "nilnilnilnilnilnilnilnilnil");
    EXPECT_EQ(Run("return type(coroutine.wrap) .. type(table.insert) .. type(string.format) .. "
                  "type(math.floor) .. type(bit32.band) .. type(os.time) .. type(os.clock) .. "
                  "type(os.date) .. type(os.difftime)"),
              "functionfunctionfunctionfunctionfunctionfunctionfunctionfunctionfunction");
}

TEST_F(StateTest, LoadCompilesTextButRefusesBinaryChunks) {
    EXPECT_EQ(Run("return load('return 1 + 1')()"), "2");
    EXPECT_EQ(Run("local env = {x = 3} return load('return x', 'c', 't', env)()"), "3");
    EXPECT_EQ(Run("local f, e = load(string.dump(function() end)) return e"),
              "attempt to load a binary chunk (mode is 't')");
}

TEST_F(StateTest, CompiledChunksRunInTheirEnvironment) {
    lua_newtable(L);
    lua_pushinteger(L, 42);
    lua_setfield(L, -2, "answer");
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
        EXPECT_EQ(lua::DebugText(L, -1).substr(0, std::string(c.debug).size()), c.debug);
        EXPECT_EQ(lua::GeneralText(L, -1), c.general);
        lua_pop(L, 1);
    }
}

}  // namespace
