#pragma once

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace bench_support {

// Runs a chunk on the shell's state and keeps its first result.
inline lua::Ref Compile(const std::string& code) {
    lua_State* L = OrvexGames::LuaMap::Lua();
    lua::Compile(L, code, "bench");
    lua::ProtectedCall(L, 0, 1);
    return lua::Ref::Pop(L);
}

// Runs a chunk on the shell's state for its effect.
inline void Run(const std::string& code, const std::string& chunk = "bench") {
    lua_State* L = OrvexGames::LuaMap::Lua();
    lua::Compile(L, code, chunk);
    lua::ProtectedCall(L, 0, 0);
}

}  // namespace bench_support
