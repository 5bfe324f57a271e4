// A binding re-run of a 50-control view (a view:Reactive function binding every
// control, run again by the validation pass after its data changed) against the
// same 50 binding calls made directly (target: at most 1.2 times).
#include "BenchLua.h"
#include "BenchSupport.h"
#include "ViewsBench.h"

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Views/View.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using orvex::Framework::Views::View;
using OrvexGames::LuaMap;

constexpr int kControls = 50;

// The children are named "C1" to "C50", the names that Names() writes into the Lua table.
std::string Template() {
    std::string text = R"json({"name": "Screen", "children": [)json";
    for (int i = 1; i <= kControls; ++i) {
        text += (i > 1 ? ", " : "") + std::string(R"json({"name": "C)json") + std::to_string(i) +
                R"json(", "components": [{"kind": "UiText"}]})json";
    }
    return text + "]}";
}

// A shown view of 50 texts as the global "view", and the data "data" it binds.
class Setup {
public:
    Setup() {
        lua_State* L = LuaMap::Lua();
        LuaMap::ToLua(View::Instantiate(world_.Loaded("screen"), "screen", false)).Push(L);
        lua_setglobal(L, "view");
        // bindAll looks up "names" when it is called, not when it is defined, so Names() may run
        // after this but must run before the first binding. It reads data.text once and passes the
        // value to all 50 calls.
        bench_support::Run("data = reactiveState({ text = 'a' })\n"
            "function bindAll(v) local text = data.text for i = 1, " +
            std::to_string(kControls) + " do v(names[i], text) end end\n");
    }

private:
    bench_support::ViewsWorld world_{"native-shell-bench-rebind", {{"screen", Template()}}};
};

void Names() {
    bench_support::Run("names = {} for i = 1, " + std::to_string(kControls) + " do names[i] = 'C' .. i end");
}

// Times a data write and the validation pass that follows it. The Validate before the loop settles
// what the registration left to do, keeping it out of the measurement.
void BM_ReactiveRebind(benchmark::State& state) {
    Setup setup;
    Names();
    bench_support::Run("view:Reactive(bindAll)");
    Reactive::ReactiveState::TrackingManager.Validate();
    lua_State* L = LuaMap::Lua();
    // The first call writes 'b' over the initial 'a', and later calls alternate, so each write is
    // a real change.
    const lua::Ref change =
        bench_support::Compile("local flip = false return function() flip = not flip data.text = flip and 'b' or 'a' end");
    for (auto _ : state) {
        change.Push(L);
        lua::ProtectedCall(L, 0, 0);
        // The function above only writes the data; the 50 bindings are run again in this pass, so
        // it belongs inside the timed loop.
        Reactive::ReactiveState::TrackingManager.Validate();
    }
}

// Makes the same 50 calls with the same alternating texts, but takes the text from a local instead
// of reactive data and needs no validation pass.
void BM_DirectBinding(benchmark::State& state) {
    Setup setup;
    Names();
    lua_State* L = LuaMap::Lua();
    const lua::Ref bind =
        bench_support::Compile("local flip = false return function() flip = not flip local text = flip and 'b' or 'a' "
                               "for i = 1, " + std::to_string(kControls) + " do view(names[i], text) end end");
    for (auto _ : state) {
        bind.Push(L);
        lua::ProtectedCall(L, 0, 0);
    }
}

BENCHMARK(BM_ReactiveRebind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectBinding)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv, {{"binding re-run of 50 controls over 50 direct calls", "BM_ReactiveRebind", "BM_DirectBinding", 1.2}});
}
