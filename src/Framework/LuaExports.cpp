#include "Framework/LuaExports.h"

#include "Framework/Lua/LuaMap.h"

using OrvexGames::LuaMap;

lua::RawResult LuaExports::CoroutineResume(lua::CallContext& context) {
    lua_State* caller = context.Thread();
    lua_State* coroutine = lua_tothread(caller, 1);
    luaL_argcheck(caller, coroutine != nullptr, 1, "coroutine expected");
    LuaMap::Values args;
    for (int i = 2; i <= context.Count(); ++i) args.push_back(context.Arg(i));
    auto results = LuaMap::SafeResumeCoroutine(coroutine, args, caller);
    if (!results) return lua::RawResult::Value({});
    return lua::RawResult::Values(std::move(*results));
}

void LuaExports::ReplaceCoroutineResume() {
    lua_State* L = LuaMap::Lua();
    lua_getglobal(L, "coroutine");
    lua::PushRawCallback(L, &LuaExports::CoroutineResume);
    lua_setfield(L, -2, "resume");
    lua_pop(L, 1);
}
