// A view's reactive work against what scripts would do by hand:
// - one item edit of a 10,000-item list view against one of a 1,000-item view
//   (the edit re-runs one item's "reactive"; target: at most 2 times);
// - the first build of a 1,000-entry list view against calling its "new" for
//   each item in a Lua loop (target: at most 1.5 times);
// - a reactive text update (data written, the validation pass re-binding the
//   text) against the same binding call made from Lua (target: at most 2 times);
// - RefreshLocalization of 200 texts against 200 "__translate" calls
//   made directly, as the refresh makes them (target: at most 1.5 times).
#include "BenchSupport.h"
#include "BenchLua.h"
#include "ViewsBench.h"

#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Views/View.h"
#include "platform/lua/Errors.h"

namespace {

using bench_support::Compile;
using orvex::Framework::Views::View;
using OrvexGames::LuaMap;

constexpr int kLocalizedTexts = 200;

std::string LocalizedTemplate() {
    std::string text = R"json({"name": "Screen", "children": [{"name": "Label", "components": [{"kind": "UiText"}]})json";
    for (int i = 1; i <= kLocalizedTexts; ++i) {
        text += R"json(, {"name": "T)json" + std::to_string(i) + R"json(", "components": [{"kind": "UiText", "text": "Text )json" +
                std::to_string(i) + R"json("}, {"kind": "LocalizeIt"}]})json";
    }
    return text + "]}";
}

void Validate() { Reactive::ReactiveState::TrackingManager.Validate(); }

void Call(const lua::Ref& function) {
    lua_State* L = LuaMap::Lua();
    function.Push(L);
    lua::ProtectedCall(L, 0, 0);
}

// A shown view of a label and 200 localized texts as the global "view", a
// translator, and a list helper whose entries are plain tables.
class Setup {
public:
    Setup() {
        Compile(R"(
            function __translate(app, text) return text end
            function __reactiveListCallbacksHelper(view, description)
                return { source = description.source, new = description.new, reactive = description.reactive }
            end
            function items(n) local t = {} for i = 1, n do t[i] = { id = "k" .. i, name = i } end return reactiveState(t) end
            function newEntry(item) return { text = item.name } end
            return nil)");
        Show();
    }

    // A new view as the global "view".
    View* Show() {
        lua_State* L = LuaMap::Lua();
        View* view = View::Instantiate(world_.Loaded("screen"), "screen", false);
        LuaMap::ToLua(view).Push(L);
        lua_setglobal(L, "view");
        return view;
    }

private:
    bench_support::ViewsWorld world_{"native-shell-bench-views-reactive", {{"screen", LocalizedTemplate()}}};
};

void BM_ListItemEdit(benchmark::State& state) {
    Setup setup;
    const lua::Ref edit = Compile("source = items(" + std::to_string(state.range(0)) + ")\n" + R"(
        view:ReactiveList({ key = "id", source = source, new = newEntry,
                            reactive = function(item, entry) entry.text = item.name end })
        local flip = 0
        return function() flip = flip + 1 source[1].name = flip end)");
    Validate();
    for (auto _ : state) {
        Call(edit);
        Validate();
    }
}

void BM_ListFirstBuild(benchmark::State& state) {
    Setup setup;
    const lua::Ref build = Compile(R"(
        source = items(1000)
        return function() view:ReactiveList({ key = "id", source = source, new = newEntry }) end)");
    for (auto _ : state) {
        state.PauseTiming();
        // Each run's list is the only one: it ends with its view.
        View* view = setup.Show();
        state.ResumeTiming();
        Call(build);
        Validate();
        state.PauseTiming();
        engine::Object::DestroyImmediate(view->gameObject());
        state.ResumeTiming();
    }
}

void BM_NewInALuaLoop(benchmark::State& state) {
    Setup setup;
    const lua::Ref loop = Compile(R"(
        source = items(1000)
        return function() for i = 1, #source do local entry = newEntry(source[i]) end end)");
    for (auto _ : state) Call(loop);
}

void BM_ReactiveTextUpdate(benchmark::State& state) {
    Setup setup;
    const lua::Ref change = Compile(R"(
        data = reactiveState({ text = "a" })
        view:Reactive(function(v) v("Label", data.text) end)
        local flip = false
        return function() flip = not flip data.text = flip and "b" or "a" end)");
    Validate();
    for (auto _ : state) {
        Call(change);
        Validate();
    }
}

void BM_TextUpdateFromLua(benchmark::State& state) {
    Setup setup;
    const lua::Ref change = Compile(R"(
        data = reactiveState({ text = "a" })
        local flip = false
        return function() flip = not flip data.text = flip and "b" or "a" view("Label", data.text) end)");
    for (auto _ : state) Call(change);
}

void BM_RefreshLocalization(benchmark::State& state) {
    Setup setup;
    auto* view = engine::GameObject::Find("Screen")->GetComponent<View>();
    for (auto _ : state) view->RefreshLocalization();
}

void BM_TranslateDirectly(benchmark::State& state) {
    Setup setup;
    std::vector<std::string> texts;
    for (int i = 1; i <= kLocalizedTexts; ++i) texts.push_back("Text " + std::to_string(i));
    const std::string app = "screen";
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(LuaMap::Call(std::string("__translate"), app, text));
    }
}

BENCHMARK(BM_ListItemEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListFirstBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewInALuaLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReactiveTextUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextUpdateFromLua)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshLocalization)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateDirectly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {{"item edit of a 10,000-item list view over a 1,000-item one", "BM_ListItemEdit/10000", "BM_ListItemEdit/1000", 2},
         {"first build of 1,000 entries over their \"new\" in a Lua loop", "BM_ListFirstBuild", "BM_NewInALuaLoop", 1.5},
         {"reactive text update over the binding call from Lua", "BM_ReactiveTextUpdate", "BM_TextUpdateFromLua", 2},
         {"RefreshLocalization of 200 texts over 200 __translate calls", "BM_RefreshLocalization", "BM_TranslateDirectly", 1.5}});
}
