/*
 * Feeds Lua tables to the JSON writer from inside a script and compares the text that comes back.
 * The fixture publishes two script functions, so that a case is just one line of Lua: the table
 * travels on the Lua stack to the writer, and the JSON returns as an ordinary Lua string. One test
 * covers how values are mapped, the other which nested tables end in a script error.
 */
#include "Framework/Web/WireJsonWriter.h"

#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Web/LuaJsonReader.h"
#include "platform/lua/Function.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::WireJsonWriter;

class WireJsonWriterTest : public testing_support::ShellLua {
protected:
    WireJsonWriterTest() {
        // The writer is pointed at stack slot 1, the first argument of the script's call.
        LuaMap::Register("wire", lua::RawCallback([](lua::CallContext& context) {
                             return lua::RawResult::Value(
                                 LuaMap::ToLua(WireJsonWriter::Write(context.Thread(), 1)));
                         }));
        LuaMap::Register("jsonNull", lua::RawCallback([](lua::CallContext& context) {
                             OrvexGames::LuaJsonReader::PushNull(context.Thread());
                             return lua::RawResult::Value(lua::Ref::Pop(context.Thread()));
                         }));
    }
};

struct WireCase {
    const char* table;
    const char* json;
};

TEST_F(WireJsonWriterTest, TablesBecomeTheJsonThatServersReceive) {
    // A hole keeps its place as null while a function is left out, so {1, nil, 3} gives three
    // elements and {1, print, 3} two. Keys beside a sequence are dropped, and so are non-string
    // keys in a table without one.
    const WireCase cases[] = {
        {"{a = 1}", R"({"a":1})"},
        {"{1, 2, 3}", "[1,2,3]"},
        {"{}", "{}"},
        {"{true, false, 'x', {}}", R"([true,false,"x",{}])"},
        {"{1, nil, 3}", "[1,null,3]"},
        {"{1, print, 3}", "[1,3]"},
        {"{a = print, b = coroutine.create(print), c = 'kept'}", R"({"c":"kept"})"},
        {"{[5] = 'five', [true] = 1, [1.5] = 2}", "{}"},
        {"{1, 2, x = 'ignored beside a sequence'}", "[1,2]"},
        {"{n = jsonNull(), {jsonNull()}}", "[[null]]"},
        {"{a = {b = {c = {1, {d = 'deep'}}}}}", R"({"a":{"b":{"c":[1,{"d":"deep"}]}}})"},
        {"{1.5, 0.1, -2, 1e300, 2^53, -0.0}", "[1.5,0.1,-2,1e+300,9007199254740992,-0]"},
        {"{0/0, 1/0, -1/0}", "[null,null,null]"},
        {"{'\\\\ / \" \\f \\b \\n \\r \\t'}", R"(["\\ \/ \" \f \b \n \r \t"])"},
        {"{'\\0\\1\\31\\127 é'}", R"(["\u0000\u0001\u001f\u007f é"])"},
    };
    for (const auto& [table, json] : cases) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Run(std::string("return wire(") + table + ")"), json);
    }
}

TEST_F(WireJsonWriterTest, ATableThatContainsItselfIsAScriptErrorButSharingIsNot) {
    EXPECT_EQ(ErrorOf("local t = {} t.me = t return wire(t)"), "a table that contains itself cannot be written as JSON");
    EXPECT_EQ(ErrorOf("local t = {1} t[2] = {t} return wire(t)"),
              "a table that contains itself cannot be written as JSON");
    EXPECT_EQ(Run("local shared = {1} return wire({shared, shared})"), "[[1],[1]]");
    // These 300 wrappers hold no cycle, so the depth limit alone stops them.
    EXPECT_EQ(ErrorOf("local t = {} for i = 1, 300 do t = {t} end return wire(t)"),
              "table nested deeper than 200 levels");
}

}  // namespace
