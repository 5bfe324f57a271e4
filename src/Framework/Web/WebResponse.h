#pragma once

#include <optional>
#include <string>

#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// What a worker receives when its web request has ended: the body, and for an
// answer the request cannot succeed with (a client error), its status.
struct WebResponse {
    static constexpr const char* kLuaName = "OrvexGames.WebResponse";

    std::optional<std::string> payload{};
    // The status as text ("404"), for a client error only.
    std::optional<std::string> errorCode{};
    // The status line's reason ("Not Found"), for a client error only.
    std::optional<std::string> errorMessage{};

    // The payload read as a new Lua table, or nil when it is not a JSON object
    // or array; then a payload that is not empty and the reason are logged.
    lua::Ref json() const;
    // An absent or empty payload as it is, any other parsed and indented; a
    // payload that is not JSON is a script error.
    std::optional<std::string> prettyJsonPayload() const;
};

void DescribeLuaType(lua::Class<WebResponse>& type);

}  // namespace OrvexGames
