/*
 * Checks that SecretRedaction replaces the values of secret fields with a marker and leaves names
 * and harmless values readable. The same name rule is seen at work on plain text, on JSON payloads
 * and on Lua values. The Lua tests render a global and then read it again, to show that redaction
 * works on the output and not on the script's own data.
 */
#include "Framework/Web/SecretRedaction.h"

#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::SecretRedaction;

struct TextCase {
    std::string text;
    std::string redacted;
};

TEST(SecretRedactionTest, SecretNamesInAnyCase) {
    // Case does not matter, and a longer name such as AccessToken counts as well.
    for (const char* name : {"token", "id_token", "AccessToken", "authorization_code", "Password", "client_secret"}) {
        EXPECT_TRUE(SecretRedaction::IsSecretName(name)) << name;
    }
    // Parts of secret names are not enough: authorization and code are harmless apart, while
    // authorization_code is secret.
    for (const char* name : {"user", "authorization", "code", "pass", "name"}) {
        EXPECT_FALSE(SecretRedaction::IsSecretName(name)) << name;
    }
}

TEST(SecretRedactionTest, TextLosesTheValuesOfSecretPairs) {
    // The escaped quote in a\"b and the brace inside the nested string must not end a value too
    // early. An object or a number is replaced by a quoted marker, so the JSON around it stays
    // valid. A value that is cut off is hidden up to the end of the text and gets a closing quote.
    // In the array, and as the value of n, token is not the name of a pair, so nothing changes.
    const TextCase cases[] = {
        {"https://h/p?access_token=abc&x=1#f", "https://h/p?access_token=<redacted>&x=1#f"},
        {"user=u&password=p%20q", "user=u&password=<redacted>"},
        {R"({"id_token": "a\"b", "n": 1})", R"({"id_token": "<redacted>", "n": 1})"},
        {R"({"secret":{"a":[1,"}"]},"n":"token"})", R"({"secret":"<redacted>","n":"token"})"},
        {R"({"password":12,"user":"x"})", R"({"password":"<redacted>","user":"x"})"},
        {R"({"token":"cut sho)", R"({"token":"<redacted>")"},
        {R"(["token", "value"])", R"(["token", "value"])"},
        {R"({"url":"https://h?token=abc"})", R"({"url":"https://h?token=<redacted>"})"},
        {"nothing secret here", "nothing secret here"},
    };
    for (const auto& [text, redacted] : cases) EXPECT_EQ(SecretRedaction::Text(text), redacted) << text;
}

TEST(SecretRedactionTest, PrettyPayloadRedactsJsonAtAnyDepth) {
    // Valid JSON is indented as well, with members of nested objects and of objects in arrays
    // redacted.
    EXPECT_EQ(SecretRedaction::PrettyPayload(R"({"a":{"refresh_token":"r"},"b":[{"Password":"p"}],"c":"x"})"),
              "{\n  \"a\": {\n    \"refresh_token\": \"<redacted>\"\n  },\n  \"b\": [\n    {\n      \"Password\": "
              "\"<redacted>\"\n    }\n  ],\n  \"c\": \"x\"\n}");
    // Text that is not JSON is not refused: its pairs are redacted as in plain text.
    EXPECT_EQ(SecretRedaction::PrettyPayload("plain token=abc"), "plain token=<redacted>");
    EXPECT_EQ(SecretRedaction::PrettyPayload(""), "");
}

class SecretRedactionLuaTest : public testing_support::ShellLua {
protected:
    // The value stays in a global so that a test can look at it afterwards. LogText reads it at
    // the top of the stack and must leave the stack balanced, since one pop follows.
    std::string LogTextOf(const std::string& expression) {
        lua_State* L = LuaMap::Lua();
        Run("value = " + expression);
        lua_getglobal(L, "value");
        std::string text = SecretRedaction::LogText(L, -1);
        lua_pop(L, 1);
        return text;
    }
};

TEST_F(SecretRedactionLuaTest, TheLogTextOfLuaValuesLeavesTheValuesThemselvesAlone) {
    // Comparing with the rendering of an already redacted table keeps the test independent of the
    // debug layout.
    EXPECT_EQ(LogTextOf("{user = 'u', Password = 'p'}"), LogTextOf("{user = 'u', Password = '<redacted>'}"));
    // A table under a secret name is replaced as a whole.
    EXPECT_EQ(LogTextOf("{a = {client_secret = {1, 2}}, n = 1}"), LogTextOf("{a = {client_secret = '<redacted>'}, n = 1}"));
    // A string holding JSON is shown as indented JSON without quotes around it; the next case, an
    // ordinary string, is shown in quotes.
    EXPECT_EQ(LogTextOf(R"('{"token":"t","a":1}')"), "{\n  \"token\": \"<redacted>\",\n  \"a\": 1\n}");
    EXPECT_EQ(LogTextOf("'grant=x&authorization_code=c'"), "\"grant=x&authorization_code=<redacted>\"");
    EXPECT_EQ(LogTextOf("42"), "42");
    // The script's own table keeps its secret.
    EXPECT_EQ(Run("return value"), "42");
    LogTextOf("{password = 'kept'}");
    EXPECT_EQ(Run("return value.password"), "kept");
    // A table that contains itself keeps its shape.
    const std::string selfContaining = LogTextOf("(function() local t = {token = 's'} t.me = t return t end)()");
    EXPECT_EQ(selfContaining.find("'s'"), std::string::npos);
    EXPECT_NE(selfContaining.find("<redacted>"), std::string::npos);
}

}  // namespace
