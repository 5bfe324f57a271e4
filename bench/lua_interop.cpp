// The cost of the interop layer against the bare C API doing the same work.
#include "BenchSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/lua/Function.h"
#include "platform/lua/State.h"

namespace {

using OrvexGames::LuaMap;

double Add(double a, double b) { return a + b; }

int AddByHand(lua_State* L) {
    lua_pushnumber(L, luaL_checknumber(L, 1) + luaL_checknumber(L, 2));
    return 1;
}

constexpr const char* kLoop = "local f = ... local s = 0 for i = 1, 1000 do s = f(s, 1) end return s";

void CallFromLua(benchmark::State& state, lua_CFunction function) {
    lua_State* L = lua::NewSandboxedState();
    luaL_loadstring(L, kLoop);
    const int chunk = lua_gettop(L);
    for (auto _ : state) {
        lua_pushvalue(L, chunk);
        lua_pushcfunction(L, function);
        lua_call(L, 1, 1);
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    lua_close(L);
}

// Baseline: a hand-written lua_CFunction.
void BM_HostCall_HandWritten(benchmark::State& state) { CallFromLua(state, &AddByHand); }
// A typed host function: argument conversion generated from the C++ signature.
void BM_HostCall_Typed(benchmark::State& state) { CallFromLua(state, &lua::Wrap<&Add>); }

// Baseline: a bare lua_pcall of a Lua function the host holds in the
// registry, with one boolean.
void BM_Callback_BarePcall(benchmark::State& state) {
    lua_State* L = lua::NewSandboxedState();
    luaL_dostring(L, "function f(flag) end");
    lua_getglobal(L, "f");
    const int f = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, f);
        lua_pushboolean(L, 1);
        if (lua_pcall(L, 1, 1, 0) != LUA_OK) state.SkipWithError("call failed");
        lua_pop(L, 1);
    }
    lua_close(L);
}

// The same Lua function converted to a host callback and called from C++.
void BM_Callback_Converted(benchmark::State& state) {
    LuaMap::Init();
    luaL_dostring(LuaMap::Lua(), "function f(flag) end");
    {
        auto callback = lua::Convert<std::function<void(bool)>>(LuaMap::Lua(), LuaMap::Get("f"));
        for (auto _ : state) callback(true);
    }
    LuaMap::Close();
}

void BM_ToDebugString_Table1000(benchmark::State& state) {
    LuaMap::Init();
    luaL_dostring(LuaMap::Lua(),
                  "t = {} for i = 1, 500 do t[i] = i * 0.5 end for i = 1, 500 do t['k' .. i] = 'v' .. i end");
    {
        lua::Ref table = LuaMap::Get("t");
        for (auto _ : state) benchmark::DoNotOptimize(LuaMap::ToDebugString(table));
    }
    LuaMap::Close();
}

BENCHMARK(BM_HostCall_HandWritten);
BENCHMARK(BM_HostCall_Typed);
BENCHMARK(BM_Callback_BarePcall);
BENCHMARK(BM_Callback_Converted);
BENCHMARK(BM_ToDebugString_Table1000);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {
            {"converted callback / bare lua_pcall", "BM_Callback_Converted", "BM_Callback_BarePcall", 1.15},
        });
}
