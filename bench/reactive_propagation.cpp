// A change reaching its readers: one write read by 10,000 handlers and the pass
// that runs them, against calling the same Lua function 10,000 times through
// lua_pcall; and 10,000 writes, each to a value with a reader of its own, then one pass.
#include <memory>
#include <string>
#include <vector>

#include "BenchLua.h"
#include "BenchSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveLuaCallback;
using Reactive::ReactiveState;

// Also the number of slots in `rs` and of writes in `writeSlots`; the labels in `main` spell out
// 10,000 and must follow a change.
constexpr int kHandlers = 10000;

using bench_support::Compile;

struct World {
    World() {
        LuaMap::Init();
        ReactiveState::RegisterLuaType();
        bench_support::CountLuaAllocations(LuaMap::Lua());
        // Each key a handler reads exists from the start, so the measured writes replace values
        // and add no keys.
        state = ReactiveState::Create(nullptr, Compile("local t = { x = 0 } for i = 1, " + std::to_string(kHandlers) +
                                                       " do t[i] = 0 end return t"));
        LuaMap::Register("rs", state);
        reader = Compile("return function() local v = rs.x end");
        slotReader = Compile("return function(i) local v = rs[i] end");
        writeSlots = Compile("return function(value) for i = 1, " + std::to_string(kHandlers) +
                             " do rs[i] = value end end");
    }

    std::shared_ptr<ReactiveState> state;
    lua::Ref reader;
    lua::Ref slotReader;
    lua::Ref writeSlots;
};

// Built on the first call, which each benchmark makes ahead of its timed loop. The benchmarks
// share one Lua state and one `rs`, so whatever handlers a benchmark adds it has to take away
// again.
World& TheWorld() {
    static World world;
    return world;
}

auto& Manager() { return ReactiveState::TrackingManager; }

void BM_WriteAndPass(benchmark::State& state) {
    World& world = TheWorld();
    std::vector<std::shared_ptr<ReactiveLuaCallback>> handlers;
    for (int i = 0; i < kHandlers; ++i) {
        handlers.push_back(std::make_shared<ReactiveLuaCallback>(world.reader));
        // A handler has no recorded reads until it has run. Queuing it here makes the pass below
        // run it once, and from then on a write to `x` reaches it.
        Manager().Invalidate(handlers.back());
    }
    Manager().Validate();
    int value = 0;
    const auto write = [&] { world.state->SetIndex("x", LuaMap::ToLua(++value)); };
    write();
    Manager().Validate();
    bench_support::AllocationCounter allocations(state);
    for (auto _ : state) {
        write();
        Manager().Validate();
    }
    allocations.Report(kHandlers);
    state.SetItemsProcessed(state.iterations() * kHandlers);
    // `rs` outlives this function, and the library may call the function several times to settle
    // the iteration count. Handlers left tracked would keep their reads in the shared state.
    for (const auto& handler : handlers) Manager().StopTracking(handler);
}

void BM_PcallBaseline(benchmark::State& state) {
    const lua::Ref& reader = TheWorld().reader;
    lua_State* L = LuaMap::Lua();
    for (auto _ : state) {
        for (int i = 0; i < kHandlers; ++i) {
            // lua_pcall takes the function off the stack, so it is pushed anew for each call.
            reader.Push(L);
            if (lua_pcall(L, 0, 0, 0) != LUA_OK) throw std::runtime_error(lua_tostring(L, -1));
        }
    }
    state.SetItemsProcessed(state.iterations() * kHandlers);
}

// The path every Lua handler takes: LuaMap::Call, which logs a script error with its stack.
void BM_LuaMapCallBaseline(benchmark::State& state) {
    const lua::Ref& reader = TheWorld().reader;
    for (auto _ : state) {
        for (int i = 0; i < kHandlers; ++i) LuaMap::Call(reader);
    }
    state.SetItemsProcessed(state.iterations() * kHandlers);
}

void BM_ManyWritesOnePass(benchmark::State& state) {
    World& world = TheWorld();
    lua_State* L = LuaMap::Lua();
    std::vector<std::shared_ptr<ReactiveLuaCallback>> handlers;
    // Counts from 1 as Lua arrays do: handler i reads slot i, the same 1 to 10,000 that
    // `writeSlots` covers, so each write has exactly one reader.
    for (int i = 1; i <= kHandlers; ++i) {
        handlers.push_back(std::make_shared<ReactiveLuaCallback>(world.slotReader, LuaMap::ToLua(i)));
        Manager().Invalidate(handlers.back());
    }
    Manager().Validate();
    int value = 0;
    const auto writeAll = [&] {
        // Function first, then its one argument, as the Lua calling convention wants. The call
        // returns after the last write, so the pass that follows finds all handlers waiting at
        // once.
        world.writeSlots.Push(L);
        lua_pushinteger(L, ++value);
        lua::ProtectedCall(L, 1, 0);
    };
    writeAll();
    Manager().Validate();
    bench_support::AllocationCounter allocations(state);
    for (auto _ : state) {
        writeAll();
        Manager().Validate();
    }
    allocations.Report(kHandlers);
    state.SetItemsProcessed(state.iterations() * kHandlers);
    for (const auto& handler : handlers) Manager().StopTracking(handler);
}

BENCHMARK(BM_WriteAndPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PcallBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LuaMapCallBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManyWritesOnePass)->Unit(benchmark::kMicrosecond);

}  // namespace

// The last number of an entry is the highest ratio wanted, 0 where there is no target. With 1.2, a
// baseline of 1,000 µs allows 1,200 µs for the write and its pass.
int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {
            {"one write, 10,000 readers and the pass / 10,000 lua_pcall", "BM_WriteAndPass", "BM_PcallBaseline",
             1.2},
            {"one write, 10,000 readers and the pass / 10,000 LuaMap::Call", "BM_WriteAndPass",
             "BM_LuaMapCallBaseline", 0},
            {"10,000 LuaMap::Call / 10,000 lua_pcall", "BM_LuaMapCallBaseline", "BM_PcallBaseline", 0},
            {"10,000 writes of one reader each and the pass / 10,000 lua_pcall", "BM_ManyWritesOnePass",
             "BM_PcallBaseline", 0},
        });
}
