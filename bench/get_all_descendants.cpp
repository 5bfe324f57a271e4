// "getAllDescendants" of a tree of 10,000 objects, called from Lua, against
// filling a Lua table with the same objects from a C++ list made beforehand.
// Reported: the ratio of the two (target: at most 1.5).
#include <vector>

#include "BenchLua.h"
#include "BenchSupport.h"
#include "Framework/LuaExports.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace {

using engine::GameObject;
using OrvexGames::LuaMap;

constexpr int kObjects = 10000;
constexpr int kChildrenEach = 10;

// A tree of kObjects, breadth first: object i is a child of object (i - 1) / 10.
std::vector<GameObject*> MakeTree() {
    std::vector<GameObject*> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        GameObject* object = GameObject::Create("node");
        if (i > 0) object->transform()->SetParent(objects[(i - 1) / kChildrenEach]->transform());
        objects.push_back(object);
    }
    return objects;
}

void Measure(benchmark::State& state, const char* function) {
    engine::Engine engine;
    LuaExports::Export();
    {
        static std::vector<GameObject*> list;
        list = MakeTree();
        LuaMap::Register("root", list.front());
        lua_pushcfunction(LuaMap::Lua(), [](lua_State* L) {
            lua_createtable(L, static_cast<int>(list.size()), 0);
            int index = 0;
            for (GameObject* object : list) {
                lua::Stack<GameObject*>::Push(L, object);
                lua_rawseti(L, -2, ++index);
            }
            return 1;
        });
        lua_setglobal(LuaMap::Lua(), "fillFromList");
        const lua::Ref call = bench_support::Compile(std::string("return function() return #") + function + "(root) end");
        lua_State* L = LuaMap::Lua();
        for (auto _ : state) {
            call.Push(L);
            lua_call(L, 0, 1);
            if (lua_tointeger(L, -1) != kObjects) state.SkipWithError("not every object");
            lua_pop(L, 1);
        }
        list.clear();
    }
    LuaMap::Close();
}

void BM_GetAllDescendants(benchmark::State& state) { Measure(state, "getAllDescendants"); }
void BM_FillFromList(benchmark::State& state) { Measure(state, "fillFromList"); }

BENCHMARK(BM_GetAllDescendants)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillFromList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv, {{"getAllDescendants / table from a C++ list", "BM_GetAllDescendants", "BM_FillFromList", 1.5}});
}
