#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace OrvexGames {

// Keeps secrets out of log lines, the sticky log and so out of crash reports:
// a value under a name that contains, in any case, "token",
// "authorization_code", "password" or "secret" is replaced by "<redacted>".
// Names are found in Lua tables, in JSON, in "name=value" pairs (query
// strings, form bodies) and in text that only looks like JSON. What is sent
// and what scripts receive is never touched: only the texts made for the log.
class SecretRedaction {
public:
    static constexpr std::string_view kRedacted = "<redacted>";

    static bool IsSecretName(std::string_view name);
    // The log text (LuaMap::ToDebugString) of the value at `index`, without secrets.
    static std::string LogText(lua_State* L, int index);
    // A payload as the log shows it: JSON indented, any other text as it is; without secrets.
    static std::string PrettyPayload(const std::string& payload);
    // Any text, a URL or a payload that does not parse, by its pairs.
    static std::string Text(std::string_view text);
};

}  // namespace OrvexGames
