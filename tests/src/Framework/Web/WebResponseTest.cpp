/*
 * Checks what a script sees of a WebResponse: its fields, the json method and the indented
 * payload. Each test puts a fresh response into a Lua global and reads it with short chunks. The
 * two readers treat a bad payload differently: json logs it and gives nil, while prettyJsonPayload
 * raises an error.
 */
#include "Framework/Web/WebResponse.h"

#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Web/WireJsonWriter.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::WebResponse;

class WebResponseTest : public testing_support::ShellLua {
protected:
    WebResponseTest() {
        // The type is registered before the first response is handed to Lua.
        LuaMap::RegisterType<WebResponse>("WebResponse");
        // Gives scripts wire(value), which writes its first argument as JSON text, so a test can
        // see what a server would receive.
        LuaMap::Register("wire", lua::RawCallback([](lua::CallContext& context) {
                             return lua::RawResult::Value(
                                 LuaMap::ToLua(OrvexGames::WireJsonWriter::Write(context.Thread(), 1)));
                         }));
    }
    // Replaces the global of the previous case. An absent payload is a case of its own, apart from
    // an empty one.
    void Respond(std::optional<std::string> payload) {
        LuaMap::Register("response", LuaMap::ToLua(WebResponse{.payload = std::move(payload)}));
    }
};

TEST_F(WebResponseTest, JsonReadsObjectsAndArraysIntoTables) {
    Respond(R"({"name":"Ada","tags":["a",null,"c"],"n":1.5,"ok":true,"none":null})");
    // The null in the middle still takes its place: the length is 3 and "c" stays at index 3. With
    // a plain nil there the length would not be dependable.
    EXPECT_EQ(Run("local t = response:json() return t.name .. #t.tags .. t.tags[3] .. t.n .. tostring(t.ok)"),
              "Ada3c1.5true");
    // The reader's null goes back to servers as null.
    EXPECT_EQ(Run("local t = response:json() return wire(t.tags)"), R"(["a",null,"c"])");
    EXPECT_EQ(Run("return tostring(response.errorCode) .. tostring(response.errorMessage)"), "nilnil");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WebResponseTest, JsonGivesNilForAnythingElseAndLogsAPayloadThatIsNotEmpty) {
    struct Case {
        std::optional<std::string> payload;
        std::size_t loggedLines;
    };
    // 42 and "text" are valid JSON but neither object nor array, so they count as failures too.
    // Such a payload costs two lines, the payload itself and a reason; an empty or absent one is
    // not worth logging.
    const Case cases[] = {{"not json", 2}, {"42", 2}, {"\"text\"", 2}, {"{\"cut\":", 2}, {"", 0}, {std::nullopt, 0}};
    for (const auto& [payload, loggedLines] : cases) {
        SCOPED_TRACE(payload.value_or("(none)"));
        log.Clear();
        Respond(payload);
        EXPECT_EQ(Run("return tostring(response:json())"), "nil");
        // Has to stop here on a mismatch, because the entries are indexed below.
        ASSERT_EQ(log.Entries().size(), loggedLines);
        if (loggedLines > 0) {
            EXPECT_EQ(log.Entries()[0], (testing_support::LogEntry{engine::LogLevel::Info, *payload}));
            EXPECT_EQ(log.Entries()[1].level, engine::LogLevel::Info);
            EXPECT_NE(log.Entries()[1].text, "");
        }
    }
}

TEST_F(WebResponseTest, PrettyJsonPayloadIndentsJsonAndRefusesAnythingElse) {
    Respond(R"({"b":[1,2],"a":"x"})");
    EXPECT_EQ(Run("return response.prettyJsonPayload"), "{\n  \"b\": [\n    1,\n    2\n  ],\n  \"a\": \"x\"\n}");
    Respond("");
    EXPECT_EQ(Run("return '[' .. response.prettyJsonPayload .. ']'"), "[]");
    Respond(std::nullopt);
    EXPECT_EQ(Run("return tostring(response.prettyJsonPayload)"), "nil");
    Respond("not json");
    // Unlike json, this raises; the wording of the error is left open.
    EXPECT_NE(ErrorOf("return response.prettyJsonPayload"), "no error");
}

TEST_F(WebResponseTest, ScriptsMaySetTheFields) {
    Respond("a");
    EXPECT_EQ(Run("response.payload = 'b' response.errorCode = '500' return response.payload .. response.errorCode"),
              "b500");
}

}  // namespace
