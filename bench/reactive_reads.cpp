// Reads of a reactive state's fields from Lua: inside a handler (recorded)
// against outside one, and against a plain table behind a userdata's __index.
#include <memory>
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
using Reactive::ValidateHandler;

// A state of a view's size; each run of a handler reads each field once.
constexpr int kReads = 32;

// Runs a Lua function as its work.
class LuaWork final : public ValidateHandler {
public:
    explicit LuaWork(lua::Ref function) : function_(std::move(function)) {}
    void Validate() override { Call(function_); }

    static void Call(const lua::Ref& function) {
        lua_State* L = LuaMap::Lua();
        function.Push(L);
        if (lua_pcall(L, 0, 0, 0) != LUA_OK) throw std::runtime_error(lua_tostring(L, -1));
    }

private:
    lua::Ref function_;
};

using bench_support::Compile;

// A function reading `<target>.f1` to `<target>.f<kReads>`, each once.
lua::Ref DistinctReads(const std::string& target) {
    std::string code = "return function() local v ";
    for (int i = 1; i <= kReads; ++i) code += "v = " + target + ".f" + std::to_string(i) + " ";
    return Compile(code + "end");
}

// A function reading `rs.f1` kReads times.
lua::Ref RepeatedReads() { return Compile("return function() local v for i = 1, " + std::to_string(kReads) + " do v = rs.f1 end end"); }

struct World {
    World() {
        LuaMap::Init();
        ReactiveState::RegisterLuaType();
        bench_support::CountLuaAllocations(LuaMap::Lua());
        std::string fields = "{";
        for (int i = 1; i <= kReads; ++i) fields += "f" + std::to_string(i) + " = " + std::to_string(i) + ", ";
        fields += "}";
        state = ReactiveState::Create(nullptr, Compile("return " + fields));
        LuaMap::Register("rs", state);
        // A userdata whose __index is a plain table.
        lua_State* L = LuaMap::Lua();
        lua_newuserdata(L, 0);
        lua_createtable(L, 0, 1);
        lua::Compile(L, "return " + fields, "bench");
        lua_call(L, 0, 1);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "plain");
        distinct = DistinctReads("rs");
        repeated = RepeatedReads();
        plain = DistinctReads("plain");
    }

    std::shared_ptr<ReactiveState> state;
    lua::Ref distinct;
    lua::Ref repeated;
    lua::Ref plain;
};

World& TheWorld() {
    static World world;
    return world;
}

// Each run of the handler is a new generation, so every read adds a record.
void TrackedRead(benchmark::State& state, const lua::Ref& function) {
    auto handler = std::make_shared<LuaWork>(function);
    auto& manager = ReactiveState::TrackingManager;
    // Until the record pool holds what the lists keep between their sweeps.
    for (int run = 0; run < 100; ++run) manager.ValidateInternal(handler);
    bench_support::AllocationCounter allocations(state);
    for (auto _ : state) manager.ValidateInternal(handler);
    allocations.Report(kReads);
    state.SetItemsProcessed(state.iterations() * kReads);
    // Unstopped, its last reads would stay live and the lists would keep them.
    manager.StopTracking(handler);
}

void UntrackedRead(benchmark::State& state, const lua::Ref& function) {
    LuaWork::Call(function);
    bench_support::AllocationCounter allocations(state);
    for (auto _ : state) LuaWork::Call(function);
    allocations.Report(kReads);
    state.SetItemsProcessed(state.iterations() * kReads);
}

void BM_TrackedRead(benchmark::State& state) { TrackedRead(state, TheWorld().distinct); }
void BM_UntrackedRead(benchmark::State& state) { UntrackedRead(state, TheWorld().distinct); }
void BM_TrackedRepeatedRead(benchmark::State& state) { TrackedRead(state, TheWorld().repeated); }
void BM_UntrackedRepeatedRead(benchmark::State& state) { UntrackedRead(state, TheWorld().repeated); }
void BM_PlainTableRead(benchmark::State& state) { UntrackedRead(state, TheWorld().plain); }

BENCHMARK(BM_TrackedRead);
BENCHMARK(BM_UntrackedRead);
BENCHMARK(BM_TrackedRepeatedRead);
BENCHMARK(BM_UntrackedRepeatedRead);
BENCHMARK(BM_PlainTableRead);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {
            {"tracked read / untracked read (distinct fields)", "BM_TrackedRead", "BM_UntrackedRead", 2.0},
            {"tracked read / untracked read (one field again and again)", "BM_TrackedRepeatedRead",
             "BM_UntrackedRepeatedRead", 2.0},
            {"tracked read / plain table read through __index", "BM_TrackedRead", "BM_PlainTableRead", 0},
            {"untracked read / plain table read through __index", "BM_UntrackedRead", "BM_PlainTableRead", 0},
        });
}
