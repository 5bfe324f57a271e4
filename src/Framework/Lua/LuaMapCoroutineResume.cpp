// The scripts' "coroutine.resume", which the shell puts in place of the
// interpreter's own.
#include "Framework/Lua/LuaMap.h"

namespace OrvexGames {

namespace {

lua::RawResult CoroutineResume(lua::CallContext& context) {
    lua_State* caller = context.Thread();
    lua_State* coroutine = lua_tothread(caller, 1);
    luaL_argcheck(caller, coroutine != nullptr, 1, "coroutine expected");
    LuaMap::Values args;
    for (int i = 2; i <= context.Count(); ++i) args.push_back(context.Arg(i));
    auto results = LuaMap::SafeResumeCoroutine(coroutine, args, caller);
    // Unlike the standard function, a failure gives the script neither false nor the message, and
    // a success has no leading true.
    if (!results) return lua::RawResult::Value({});
    return lua::RawResult::Values(std::move(*results));
}

}  // namespace

// The coroutine library must be open by now, as setting a field on nil raises an error. Scripts
// that saved the former function earlier keep it.
void LuaMap::ReplaceCoroutineResume() {
    lua_getglobal(state_, "coroutine");
    lua::PushRawCallback(state_, &CoroutineResume);
    lua_setfield(state_, -2, "resume");
    lua_pop(state_, 1);
}

}  // namespace OrvexGames
