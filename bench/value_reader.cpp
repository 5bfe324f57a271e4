// Reading a vector option: LuaValueReader::TryReadVector3 of a table field
// against a Lua function that reads the field's x, y and z, called from the host.
#include <string>

#include "BenchLua.h"
#include "BenchSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaValueReader.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::LuaValueReader;
using Reactive::ReactiveState;

using bench_support::Compile;

// The Lua values all three benchmarks share. The exports are registered before the chunks are
// compiled, as the second chunk calls reactiveState.
struct World {
    World() {
        LuaMap::Init();
        ReactiveState::RegisterLuaExports();
        options = Compile("return { position = { x = 1, y = 2, z = 3 } }");
        state = Compile("return reactiveState({ position = { x = 1, y = 2, z = 3 } })");
        readInLua = Compile("return function(o) local p = o.position return p.x, p.y, p.z end");
    }

    lua::Ref options;
    lua::Ref state;
    lua::Ref readInLua;
};

// Built on first use and then shared, so a benchmark that runs later reads the same tables.
World& TheWorld() {
    static World world;
    return world;
}

// The options are wrapped once, outside the loop, so only the read is timed. A plain table and a
// reactive state take the same path here, which makes their times comparable.
void ReadVector3(benchmark::State& state, const lua::Ref& options) {
    const auto table = ReactiveState::WrapTableLike(options);
    engine::Vector3 position;
    for (auto _ : state) {
        LuaValueReader::TryReadVector3(*table, "position", position,
                                       LuaValueReader::EConversionNumberToVector3::None, true);
        benchmark::DoNotOptimize(position);
    }
}

void BM_TryReadVector3OfTable(benchmark::State& state) { ReadVector3(state, TheWorld().options); }
void BM_TryReadVector3OfState(benchmark::State& state) { ReadVector3(state, TheWorld().state); }

void BM_ReadFieldsInLua(benchmark::State& state) {
    lua_State* L = LuaMap::Lua();
    const World& world = TheWorld();
    lua::PushMessageHandler(L);
    // An absolute index: it still names the message handler after the function and its argument
    // are pushed above it.
    const int handler = lua_gettop(L);
    engine::Vector3 position;
    for (auto _ : state) {
        world.readInLua.Push(L);
        world.options.Push(L);
        // One argument in, three results out. The call replaces the function and the table with x,
        // y and z, found at -3, -2 and -1.
        lua::ProtectedCall(L, 1, 3, handler);
        position =
            engine::Vector3(static_cast<float>(lua_tonumber(L, -3)), static_cast<float>(lua_tonumber(L, -2)),
                            static_cast<float>(lua_tonumber(L, -1)));
        // Drops the three results so that the stack is back at the handler before the next
        // iteration; without it the stack would grow with each one.
        lua_pop(L, 3);
        benchmark::DoNotOptimize(position);
    }
    // Removes the message handler pushed before the loop.
    lua_pop(L, 1);
}

BENCHMARK(BM_TryReadVector3OfTable);
BENCHMARK(BM_TryReadVector3OfState);
BENCHMARK(BM_ReadFieldsInLua);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {
            {"TryReadVector3 of a table / its three fields read in Lua", "BM_TryReadVector3OfTable",
             "BM_ReadFieldsInLua", 2.0},
            {"TryReadVector3 of a reactive state / a table's fields read in Lua", "BM_TryReadVector3OfState",
             "BM_ReadFieldsInLua", 0},
        });
}
