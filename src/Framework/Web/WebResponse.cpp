/*
 * Turns the body kept in payload into a Lua table or indented text, parsing it anew on each call,
 * so a payload that a script has replaced is read as it then stands.
 */
#include "Framework/Web/WebResponse.h"

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/BoundedJson.h"
#include "Framework/Web/LuaJsonReader.h"
#include "Framework/Web/SecretRedaction.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

lua::Ref WebResponse::json() const {
    // Binds to a temporary copy, whose life the reference extends to the end of the method.
    const std::string& text = payload ? *payload : std::string();
    lua_State* L = LuaMap::Thread();
    std::string error;
    if (LuaJsonReader::Push(L, text, error)) return lua::Ref::Pop(L);
    if (!text.empty()) {
        engine::Log::Info(SecretRedaction::Text(text));
        engine::Log::Info(SecretRedaction::Text(error));
    }
    return {};
}

std::optional<std::string> WebResponse::prettyJsonPayload() const {
    if (!payload || payload->empty()) return payload;
    std::string error;
    const auto json = ParseBoundedJson(*payload, &error);
    if (!json) throw lua::ScriptError(error);
    return json->dump(2);
}

}  // namespace OrvexGames
