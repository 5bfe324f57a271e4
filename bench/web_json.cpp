// The wire form of a 1,000-entry Lua table: our writer against converting the
// same table to an nlohmann value and dumping that.
#include <nlohmann/json.hpp>

#include <string>

#include "BenchLua.h"
#include "BenchSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Web/WireJsonWriter.h"

namespace {

using OrvexGames::LuaMap;

struct World {
    World() {
        LuaMap::Init();
        // Covers numbers, strings, booleans and nested arrays. Entry 1 has the id 1, the score
        // 1.5, ok false and a name that ends in a slash and a newline, which JSON has to escape.
        table = bench_support::Compile(
            "local t = {} for i = 1, 1000 do t[i] = { id = i, name = 'item ' .. i .. '/\\n', score = i * 1.5,"
            " ok = i % 2 == 0, tags = { 'a', 'b' } } end return t");
    }
    lua::Ref table;
};

// Built on first use, so both benchmarks write the very same table.
World& TheWorld() {
    static World world;
    return world;
}

// The same rules as the wire writer, through an nlohmann value.
nlohmann::json ToJson(lua_State* L, int index) {
    // Made absolute because the pushes below would shift a relative index: -1 would then mean the
    // pushed value and not this table.
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            return lua_tonumber(L, index);
        case LUA_TSTRING: {
            std::size_t length = 0;
            // The length is asked for, so a string with zero bytes inside is copied whole.
            const char* text = lua_tolstring(L, index, &length);
            return std::string(text, length);
        }
        case LUA_TTABLE:
            break;
        default:
            // What JSON has no form for, such as a function, becomes null.
            return nullptr;
    }
    // A table with a length above 0 is written as an array and its string keys are left out; {
    // 'a', 'b' } has length 2. An empty table falls through and becomes an empty object.
    if (const std::size_t length = lua_rawlen(L, index); length > 0) {
        nlohmann::json array = nlohmann::json::array();
        for (std::size_t i = 1; i <= length; ++i) {
            lua_rawgeti(L, index, static_cast<lua_Integer>(i));
            array.push_back(ToJson(L, -1));
            lua_pop(L, 1);
        }
        return array;
    }
    nlohmann::json object = nlohmann::json::object();
    // A nil key starts the traversal. lua_next then needs the previous key on top, so each pass
    // pops just the value.
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // The type is checked before lua_tostring, which would turn a number key into a string in
        // place and confuse lua_next. Entries with other keys are skipped.
        if (lua_type(L, -2) == LUA_TSTRING) object[lua_tostring(L, -2)] = ToJson(L, -1);
        lua_pop(L, 1);
    }
    return object;
}

void BM_WireJsonWriter(benchmark::State& state) {
    const World& world = TheWorld();
    lua_State* L = LuaMap::Lua();
    // Pushed once for all iterations; the index -1 holds only while each write leaves the stack as
    // it found it.
    world.table.Push(L);
    for (auto _ : state) benchmark::DoNotOptimize(OrvexGames::WireJsonWriter::Write(L, -1));
    lua_pop(L, 1);
}

void BM_NlohmannValueAndDump(benchmark::State& state) {
    const World& world = TheWorld();
    lua_State* L = LuaMap::Lua();
    world.table.Push(L);
    // Building the value and dumping it are both timed, as together they do what the writer does
    // in one call.
    for (auto _ : state) benchmark::DoNotOptimize(ToJson(L, -1).dump());
    lua_pop(L, 1);
}

BENCHMARK(BM_WireJsonWriter);
BENCHMARK(BM_NlohmannValueAndDump);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv,
                                        {
                                            {"wire JSON of a 1,000-entry table / an nlohmann value dumped",
                                             "BM_WireJsonWriter", "BM_NlohmannValueAndDump", 1.0},
                                        });
}
