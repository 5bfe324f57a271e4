// "InstantiatePrefab" of a preloaded template of 50 objects, called from Lua and released
// with "ReleasePrefab", against instantiating the same template through the content
// system from C++ and releasing the instance (target: at most 1.3 times).
#include "BenchLua.h"
#include "BenchSupport.h"
#include "ViewsBench.h"

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"
#include "tests/support/ShellContentSeam.h"

namespace {

using OrvexGames::LuaMap;

// A root and 49 children, each with a text.
std::string TemplateOf50() {
    std::string text = R"json({"name": "Prefab", "children": [)json";
    for (int i = 1; i < 50; ++i) {
        text += std::string(i > 1 ? ", " : "") + R"json({"name": "Child)json" + std::to_string(i) +
                R"json(", "components": [{"kind": "UiText", "text": "x"}]})json";
    }
    return text + "]}";
}

bench_support::ViewsWorld World() { return bench_support::ViewsWorld("native-shell-bench-prefabs", {{"prefab", TemplateOf50()}}); }

void BM_InstantiatePrefabFromLua(benchmark::State& state) {
    auto world = World();
    testing_support::ShellContentSeam seam(world.Content());
    lua_State* L = LuaMap::Lua();
    const lua::Ref call = bench_support::Compile("PreloadPrefabs('prefab') return function() ReleasePrefab(InstantiatePrefab('prefab')) end");
    for (auto _ : state) {
        call.Push(L);
        lua::ProtectedCall(L, 0, 0);
        world.Tick();
    }
}

void BM_InstantiateThroughContent(benchmark::State& state) {
    auto world = World();
    for (auto _ : state) {
        const auto made = world.Content().Instantiate("prefab", nullptr);
        world.Content().ReleaseInstance(made->Result()->object.Get());
        world.Tick();
    }
}

BENCHMARK(BM_InstantiatePrefabFromLua)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateThroughContent)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {{"InstantiatePrefab of a preloaded template over the content system's instance", "BM_InstantiatePrefabFromLua",
          "BM_InstantiateThroughContent", 1.3}});
}
