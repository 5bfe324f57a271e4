/*
 * Publishes WebResponse to Lua with a body and error fields that scripts can read and write, json
 * as a method, and prettyJsonPayload as a property without a setter.
 */
#include "Framework/Lua/LuaMap.h"
#include "Framework/Web/WebResponse.h"

namespace OrvexGames {

// The setters change the response itself, so setting payload changes what json and
// prettyJsonPayload give next. Reading prettyJsonPayload parses each time and can raise a script
// error.
void DescribeLuaType(lua::Class<WebResponse>& type) {
    type.Property(
            "payload", [](const WebResponse& response) { return response.payload; },
            [](WebResponse& response, std::optional<std::string> payload) { response.payload = std::move(payload); })
        .Property(
            "errorCode", [](const WebResponse& response) { return response.errorCode; },
            [](WebResponse& response, std::optional<std::string> code) { response.errorCode = std::move(code); })
        .Property(
            "errorMessage", [](const WebResponse& response) { return response.errorMessage; },
            [](WebResponse& response, std::optional<std::string> message) {
                response.errorMessage = std::move(message);
            })
        .Method("json", [](const WebResponse& response) { return response.json(); })
        .Property("prettyJsonPayload", [](const WebResponse& response) { return response.prettyJsonPayload(); });
}

}  // namespace OrvexGames
