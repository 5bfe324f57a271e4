// A binding re-run of a 50-control view (a view:Reactive function binding every
// control, run again by the validation pass after its data changed) against the
// same 50 binding calls made directly (target: at most 1.2 times).
#include "BenchSupport.h"

#include <filesystem>
#include <memory>
#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/LuaExports.h"
#include "Framework/Views/View.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/http/HttpClient.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using orvex::Framework::Views::View;
using OrvexGames::LuaMap;

constexpr int kControls = 50;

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
    Setup() : content_(http_, folder_ / "cache") {
        std::filesystem::create_directories(folder_);
        Write("screen.json", Template());
        Write("catalog.json", R"({"entries": [{"key": "screen", "file": "screen.json", "kind": "template"}]})");
        engine_.AddPump([this] { content_.Update(); });
        LuaExports::Export();
        ui_ = engine::GameObject::Create("UI", engine::TransformKind::Rect);
        View::Init(ui_);
        catalog_ = content_.LoadCatalog((folder_ / "catalog.json").string());
        while (!catalog_->IsDone()) engine_.Tick(0.0f);
        screen_ = content_.LoadTemplate("screen");
        while (!screen_->IsDone()) engine_.Tick(0.0f);
        lua_State* L = LuaMap::Lua();
        LuaMap::ToLua(View::Instantiate(*screen_, "screen", false)).Push(L);
        lua_setglobal(L, "view");
        Run("data = reactiveState({ text = 'a' })\n"
            "function bindAll(v) local text = data.text for i = 1, " +
            std::to_string(kControls) + " do v(names[i], text) end end\n");
    }
    ~Setup() {
        engine::Object::DestroyImmediate(ui_);
        screen_.reset();
        LuaMap::Close();
        std::filesystem::remove_all(folder_);
    }

    static void Run(const std::string& code) {
        lua::Compile(LuaMap::Lua(), code, "bench");
        lua::ProtectedCall(LuaMap::Lua(), 0, 0);
    }

private:
    void Write(const std::string& name, const std::string& text) {
        std::FILE* file = std::fopen((folder_ / name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "native-shell-bench-rebind";
    engine::Engine engine_;
    http::HttpClient http_;
    content::ContentSystem content_;
    engine::GameObject* ui_ = nullptr;
    std::shared_ptr<content::CatalogOperation> catalog_;
    std::shared_ptr<content::TemplateOperation> screen_;
};

void Names() {
    Setup::Run("names = {} for i = 1, " + std::to_string(kControls) + " do names[i] = 'C' .. i end");
}

void BM_ReactiveRebind(benchmark::State& state) {
    Setup setup;
    Names();
    Setup::Run("view:Reactive(bindAll)");
    Reactive::ReactiveState::TrackingManager.Validate();
    lua_State* L = LuaMap::Lua();
    lua::Compile(L, "local flip = false return function() flip = not flip data.text = flip and 'b' or 'a' end", "bench");
    lua::ProtectedCall(L, 0, 1);
    const lua::Ref change = lua::Ref::Pop(L);
    for (auto _ : state) {
        change.Push(L);
        lua::ProtectedCall(L, 0, 0);
        Reactive::ReactiveState::TrackingManager.Validate();
    }
}

void BM_DirectBinding(benchmark::State& state) {
    Setup setup;
    Names();
    lua_State* L = LuaMap::Lua();
    lua::Compile(L,
                 "local flip = false return function() flip = not flip local text = flip and 'b' or 'a' "
                 "for i = 1, " + std::to_string(kControls) + " do view(names[i], text) end end",
                 "bench");
    lua::ProtectedCall(L, 0, 1);
    const lua::Ref bind = lua::Ref::Pop(L);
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
