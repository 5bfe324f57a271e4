// Showing a preloaded view of 200 and of 2,000 controls against instantiating
// the same template without a view (targets: at most 1.5 times; the cost per
// control within 1.3 times between the sizes, the small view shown ten times
// per iteration), and the binding call view("Title", "Hi") against a no-op
// host function taking the same arguments (target: at most 3 times).
#include "BenchLua.h"
#include "BenchSupport.h"
#include "ViewsBench.h"

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Views/View.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using orvex::Framework::Views::View;
using OrvexGames::LuaMap;

// Calls per entry into Lua, so that the cost of entering from C++ is spread over many and hardly
// weighs in the time.
constexpr int kLoopCalls = 1000;

// A view template of `controls` buttons, each with a text.
std::string TemplateOf(int controls) {
    std::string text = R"json({"name": "Screen", "children": [{"name": "Title", "components": [{"kind": "UiText"}]})json";
    // Each pass adds two controls, a button and its label, hence the step of 2. For 200 controls i
    // runs 1, 3, up to 199: 100 passes, 200 controls, with the title on top of them.
    for (int i = 1; i < controls; i += 2) {
        text += R"json(, {"name": "B)json" + std::to_string(i) +
                R"json(", "components": [{"kind": "Button"}], "children": [{"name": "Label", "components": [{"kind": "UiText"}]}]})json";
    }
    return text + "]}";
}

// The two templates loaded.
bench_support::ViewsWorld World() {
    return bench_support::ViewsWorld("native-shell-bench-views", {{"small", TemplateOf(200)}, {"large", TemplateOf(2000)}});
}

// Destroying the view is part of the timed work, as it is in InstantiateTemplate, so the two
// differ only in how the objects come to be.
void ShowPreloaded(benchmark::State& state, bool large) {
    const auto world = World();
    const auto& handle = world.Loaded(large ? "large" : "small");
    // Ten shows of 200 controls make 2,000, as many as one show of the large view. The two times
    // can thus be divided directly to compare the cost per control.
    const int shows = large ? 1 : 10;
    for (auto _ : state) {
        for (int i = 0; i < shows; ++i) {
            View* view = View::Instantiate(handle, large ? "large" : "small", false);
            engine::Object::DestroyImmediate(view->gameObject());
        }
    }
}

void InstantiateTemplate(benchmark::State& state, bool large) {
    const auto world = World();
    // A reference into what the world's handle gives, so the world stays in a local for the whole
    // run.
    const content::Template& loaded = *world.Loaded(large ? "large" : "small").Result();
    const int shows = large ? 1 : 10;
    for (auto _ : state) {
        for (int i = 0; i < shows; ++i) {
            // The copy is parented to the world's UI root, and then activated and destroyed within
            // the timed loop.
            engine::GameObject* object = loaded.Instantiate(world.ui()->transform());
            object->SetActive(true);
            engine::Object::DestroyImmediate(object);
        }
    }
}

void BM_ShowPreloaded200x10(benchmark::State& state) { ShowPreloaded(state, false); }
void BM_InstantiateTemplate200x10(benchmark::State& state) { InstantiateTemplate(state, false); }
void BM_ShowPreloaded2000(benchmark::State& state) { ShowPreloaded(state, true); }
void BM_InstantiateTemplate2000(benchmark::State& state) { InstantiateTemplate(state, true); }

// Runs the given Lua statement kLoopCalls times per iteration. Both callers share the loop, the
// view and the registered function, so the statement is the only difference between their times.
void RunLoop(benchmark::State& state, const std::string& call) {
    const auto world = World();
    // Its parameters take the view and two strings, so the arguments are still passed to the host
    // although nothing is done with them.
    LuaMap::RegisterFunction("noop", [](const lua::Ref&, const std::string&, const std::string&) {});
    lua_State* L = LuaMap::Lua();
    lua::Ref view = LuaMap::ToLua(View::Instantiate(world.Loaded("small"), "small", false));
    view.Push(L);
    lua_setglobal(L, "view");
    // The statement is pasted into the source before compiling, so no Lua time goes into choosing
    // what to call.
    const lua::Ref loop =
        bench_support::Compile("return function() for i = 1, " + std::to_string(kLoopCalls) + " do " + call + " end end");
    for (auto _ : state) {
        loop.Push(L);
        lua::ProtectedCall(L, 0, 0);
    }
}

void BM_BindText(benchmark::State& state) { RunLoop(state, "view('Title', 'Hi')"); }
// The view is passed explicitly here, because in view('Title', 'Hi') it is the called value
// itself.
void BM_NoOpHostCall(benchmark::State& state) { RunLoop(state, "noop(view, 'Title', 'Hi')"); }

BENCHMARK(BM_ShowPreloaded200x10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantiateTemplate200x10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowPreloaded2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantiateTemplate2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoOpHostCall)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {{"show 200 controls over instantiate", "BM_ShowPreloaded200x10", "BM_InstantiateTemplate200x10", 1.5},
         {"show 2,000 controls over instantiate", "BM_ShowPreloaded2000", "BM_InstantiateTemplate2000", 1.5},
         {"show, per control, 2,000 over 200", "BM_ShowPreloaded2000", "BM_ShowPreloaded200x10", 1.3},
         {"view(\"Title\", \"Hi\") over a no-op host call", "BM_BindText", "BM_NoOpHostCall", 3.0}});
}
