// Keyed reactive lists of 1,000, 10,000 and 100,000 items: the first run, an
// append, a field edit read by one item's update and a move of the last item
// to the front, each with the validation pass that answers it. The ratios of
// neighbouring sizes show how each cost grows (10 is linear, 1 is constant);
// the first run is also set against as many LuaMap::Call of an empty function,
// and an append, which re-reads every item, against one field edit.
// The counter lua_calls is the number of list callbacks that one change costs.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "BenchLua.h"
#include "BenchSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveListLuaCallback.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveListLuaCallback;
using Reactive::ReactiveState;

auto& Manager() { return ReactiveState::TrackingManager; }

using bench_support::Compile;

struct Lua {
    Lua() {
        LuaMap::Init();
        ReactiveState::RegisterLuaType();
        Compile("calls = 0 return nil");
        options = Compile(R"(
            return function(src)
              return {
                key = "id",
                source = src,
                new = function(item) calls = calls + 1 return { id = item.id } end,
                reactive = function(item, entry, index) calls = calls + 1 entry.name = item.name end,
                remove = function(entry) calls = calls + 1 end,
                rearrange = function(entries) calls = calls + 1 end,
              }
            end)");
        items = Compile("return function(n) local t = {} for i = 1, n do t[i] = { id = 'k' .. i, name = i } end "
                        "return t end");
        moveLastToFront = Compile(R"(
            return function(src)
              local n = #src
              local last = { id = src[n].id, name = src[n].name }
              for i = n, 2, -1 do src[i] = src[i - 1] end
              src[1] = last
            end)");
        empty = Compile("return function() end");
    }

    static double Calls() { return lua::Convert<double>(LuaMap::Lua(), LuaMap::Get("calls")); }

    lua::Ref options;
    lua::Ref items;
    lua::Ref moveLastToFront;
    lua::Ref empty;
};

Lua& TheLua() {
    static Lua lua;
    return lua;
}

// A source of n items and, unless asked otherwise, a list over it after its first run.
class World {
public:
    World(int n, bool withList) : size(n) {
        source = ReactiveState::Create(nullptr, LuaMap::Call(TheLua().items, n));
        if (withList) {
            list = MakeList();
            Manager().Validate();
        }
    }
    ~World() { Drop(); }

    std::shared_ptr<ReactiveListLuaCallback> MakeList() {
        auto made = std::make_shared<ReactiveListLuaCallback>("id", LuaMap::Call(TheLua().options, source));
        Manager().Invalidate(made);
        return made;
    }
    void Drop() {
        if (list) Manager().StopTracking(list);
        list.reset();
    }

    int size;
    std::shared_ptr<ReactiveState> source;
    std::shared_ptr<ReactiveListLuaCallback> list;
};

// One world at a time: a benchmark's worlds are dropped when the next one
// starts, and their garbage is collected then, not charged to the next.
World& TheWorld(const std::string& kind, int n, bool withList = true) {
    static std::pair<std::string, int> key;
    static std::unique_ptr<World> world;
    if (!world || key != std::pair(kind, n)) {
        if (world) {
            world.reset();
            lua_gc(LuaMap::Lua(), LUA_GCCOLLECT, 0);
        }
        world = std::make_unique<World>(n, withList);
        key = {kind, n};
    }
    return *world;
}

void BM_FirstRun(benchmark::State& state) {
    World& world = TheWorld("first", static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        world.list = world.MakeList();
        Manager().Validate();
        state.PauseTiming();
        world.Drop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * world.size);
}

void BM_Append(benchmark::State& state) {
    World& world = TheWorld("append", static_cast<int>(state.range(0)));
    const int position = world.size + 1;
    const lua::Ref item = Compile("return { id = 'appended', name = 0 }");
    const lua::Ref nil;
    auto append = [&] {
        world.source->SetIndex(position, item);
        Manager().Validate();
    };
    auto takeBack = [&] {
        world.source->SetIndex(position, nil);
        Manager().Validate();
    };
    const double before = Lua::Calls();
    append();
    state.counters["lua_calls"] = Lua::Calls() - before;
    takeBack();
    for (auto _ : state) {
        append();
        state.PauseTiming();
        takeBack();
        state.ResumeTiming();
    }
}

void BM_FieldEdit(benchmark::State& state) {
    World& world = TheWorld("edit", static_cast<int>(state.range(0)));
    std::shared_ptr<ReactiveState> item = ReactiveState::AsReactiveState(world.source->Item(world.size / 2));
    int value = 0;
    auto edit = [&] {
        item->SetIndex("name", LuaMap::ToLua(++value));
        Manager().Validate();
    };
    const double before = Lua::Calls();
    edit();
    state.counters["lua_calls"] = Lua::Calls() - before;
    for (auto _ : state) edit();
}

void BM_MoveToFront(benchmark::State& state) {
    World& world = TheWorld("move", static_cast<int>(state.range(0)));
    auto move = [&] {
        LuaMap::Call(TheLua().moveLastToFront, world.source);
        Manager().Validate();
    };
    const double before = Lua::Calls();
    move();
    state.counters["lua_calls"] = Lua::Calls() - before;
    for (auto _ : state) move();
    state.SetItemsProcessed(state.iterations() * world.size);
}

// The cost of the Lua calls alone: one LuaMap::Call per item.
void BM_LuaCallsBaseline(benchmark::State& state) {
    const lua::Ref& empty = TheLua().empty;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) LuaMap::Call(empty);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FirstRun)->Apply(Sizes);
BENCHMARK(BM_Append)->Apply(Sizes);
BENCHMARK(BM_FieldEdit)->Apply(Sizes);
BENCHMARK(BM_MoveToFront)->Apply(Sizes);
BENCHMARK(BM_LuaCallsBaseline)->Arg(100000)->Unit(benchmark::kMicrosecond);

// `target` bounds the growth from 1,000 to 10,000 items; 0: none.
std::vector<bench_support::RatioReporter::Ratio> Growth(const std::string& name, double target) {
    return {
        {name + " 10,000 / 1,000 items", name + "/10000", name + "/1000", target},
        {name + " 100,000 / 10,000 items", name + "/100000", name + "/10000", 0},
    };
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench_support::RatioReporter::Ratio> ratios;
    // Moving one item costs a list run and an update per item: linear.
    for (const auto& [name, target] : std::initializer_list<std::pair<const char*, double>>{
             {"BM_FirstRun", 0}, {"BM_Append", 0}, {"BM_FieldEdit", 0}, {"BM_MoveToFront", 11}}) {
        for (auto& ratio : Growth(name, target)) ratios.push_back(std::move(ratio));
    }
    // The list run after an append reads every item again, cheaply.
    ratios.push_back({"append at 10,000 items / field edit at 10,000 items", "BM_Append/10000",
                      "BM_FieldEdit/10000", 3000});
    ratios.push_back({"first run of 100,000 items / 100,000 LuaMap::Call", "BM_FirstRun/100000",
                      "BM_LuaCallsBaseline/100000", 0});
    ratios.push_back({"move to front of 100,000 items / 100,000 LuaMap::Call", "BM_MoveToFront/100000",
                      "BM_LuaCallsBaseline/100000", 0});
    return bench_support::RunWithRatios(argc, argv, std::move(ratios));
}
