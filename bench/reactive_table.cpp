// The scripts' table functions: "insert" and "remove" on a plain table through
// the reactive replacements against the interpreter's own, and on a reactive
// state of 10,000 elements against a plain table of as many.
#include <string>

#include "BenchLua.h"
#include "BenchSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveState;

// Calls per benchmark iteration, made from one Lua loop.
constexpr int kCalls = 1000;
constexpr int kElements = 10000;

using bench_support::Compile;

struct World {
    World() {
        LuaMap::Init();
        // The interpreter's own functions, kept before the replacements take their place.
        originalInsert = Compile("return table.insert");
        originalRemove = Compile("return table.remove");
        // From here a script that looks up `table.insert` or `table.remove` gets the replacement.
        // `appendAndPop` and `frontInsertAndRemove` look them up as they run, so they use the
        // replacements on the plain table as well as on the state.
        ReactiveState::RegisterLuaExports();
        insert = Compile("return table.insert");
        remove = Compile("return table.remove");
        const std::string calls = std::to_string(kCalls);
        // The function under test comes in as a parameter, so the same Lua code runs both
        // versions. Each call fills a new table from empty to 1,000 elements.
        append = Compile("return function(insert) local t = {} for i = 1, " + calls + " do insert(t, i) end end");
        // Fills the table by plain assignment first, so that each `remove` has an element to take.
        // The filling is timed too, the same for both versions.
        pop = Compile("return function(remove) local t = {} for i = 1, " + calls + " do t[i] = i end for i = 1, " +
                      calls + " do remove(t) end end");
        const std::string content = "local t = {} for i = 1, " + std::to_string(kElements) + " do t[i] = i end return t";
        large = Compile(content);
        // Compiled a second time, so the state gets a table of its own and its changes don't show
        // in `large`.
        rs = ReactiveState::Create(nullptr, Compile(content));
        rsValue = LuaMap::ToLua(rs);
        // Each round adds an element at 10,001 and takes it off again, so the shared tables keep
        // their length from one iteration to the next.
        appendAndPop = Compile("return function(t) for i = 1, " + calls +
                               " do table.insert(t, i) table.remove(t) end end");
        // Just 10 rounds, because an insert at 1 moves 10,000 elements up and the remove moves
        // them back: some 200,000 moves a call.
        frontInsertAndRemove = Compile("return function(t) for i = 1, 10 do table.insert(t, 1, i) "
                                       "table.remove(t, 1) end end");
    }

    lua::Ref originalInsert;
    lua::Ref originalRemove;
    lua::Ref insert;
    lua::Ref remove;
    lua::Ref append;
    lua::Ref pop;
    lua::Ref large;
    std::shared_ptr<ReactiveState> rs;
    lua::Ref rsValue;
    lua::Ref appendAndPop;
    lua::Ref frontInsertAndRemove;
};

World& TheWorld() {
    static World world;
    return world;
}

// Times one call of `function` with one argument per iteration. `items` must be the number of
// rounds that call makes, since the item rate is worked out from it.
void Run(benchmark::State& state, const lua::Ref& function, const lua::Ref& argument, int items) {
    lua_State* L = LuaMap::Lua();
    for (auto _ : state) {
        function.Push(L);
        argument.Push(L);
        lua::ProtectedCall(L, 1, 0);
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_PlainInsert(benchmark::State& state) { Run(state, TheWorld().append, TheWorld().insert, kCalls); }
void BM_PlainInsertUnpatched(benchmark::State& state) {
    Run(state, TheWorld().append, TheWorld().originalInsert, kCalls);
}
void BM_PlainRemove(benchmark::State& state) { Run(state, TheWorld().pop, TheWorld().remove, kCalls); }
void BM_PlainRemoveUnpatched(benchmark::State& state) {
    Run(state, TheWorld().pop, TheWorld().originalRemove, kCalls);
}
void BM_StateAppendAndPop(benchmark::State& state) {
    Run(state, TheWorld().appendAndPop, TheWorld().rsValue, kCalls);
}
void BM_TableAppendAndPop(benchmark::State& state) {
    Run(state, TheWorld().appendAndPop, TheWorld().large, kCalls);
}
void BM_StateFrontInsertAndRemove(benchmark::State& state) {
    // The 10 repeats the loop bound written in `frontInsertAndRemove`; the two have to change
    // together.
    Run(state, TheWorld().frontInsertAndRemove, TheWorld().rsValue, 10);
}
void BM_TableFrontInsertAndRemove(benchmark::State& state) {
    Run(state, TheWorld().frontInsertAndRemove, TheWorld().large, 10);
}

BENCHMARK(BM_PlainInsert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainInsertUnpatched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRemove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRemoveUnpatched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateAppendAndPop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableAppendAndPop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateFrontInsertAndRemove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFrontInsertAndRemove)->Unit(benchmark::kMicrosecond);

}  // namespace

// The replacements may take at most 1.1 times as long as the originals on a plain table, say 110
// µs against 100; the two comparisons with a state have 0, no target.
int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {
            {"table.insert on a plain table, replaced / the interpreter's own", "BM_PlainInsert",
             "BM_PlainInsertUnpatched", 1.1},
            {"table.remove on a plain table, replaced / the interpreter's own", "BM_PlainRemove",
             "BM_PlainRemoveUnpatched", 1.1},
            {"append and pop, state of 10,000 / plain table of 10,000", "BM_StateAppendAndPop",
             "BM_TableAppendAndPop", 0},
            {"insert and remove at 1, state of 10,000 / plain table of 10,000", "BM_StateFrontInsertAndRemove",
             "BM_TableFrontInsertAndRemove", 0},
        });
}
