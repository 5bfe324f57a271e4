/*
 * Publishes the request functions to Lua as static methods of the Web type, as raw callbacks that
 * read the call context themselves and can return a yield that suspends the calling worker.
 */
#include "Framework/Lua/LuaMap.h"
#include "Framework/Web/Web.h"
#include "platform/lua/TypeTable.h"

namespace OrvexGames {

namespace {

void RawStatic(lua_State* L, const char* name, lua::RawResult (*function)(lua::CallContext&)) {
    lua::PushRawCallback(L, function);
    lua::TypeTable::AddStatic(L, lua::TypeOf<Web>(), lua::TypeTable::Members::Methods, name);
}

}  // namespace

void DescribeLuaType(lua::Class<Web>& type) {
    lua_State* L = type.State();
    RawStatic(L, "Post", &Web::Post);
    RawStatic(L, "Download", &Web::Download);
    RawStatic(L, "PostMultipart", &Web::PostMultipart);
}

}  // namespace OrvexGames
