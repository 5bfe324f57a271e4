// Showing a preloaded view of 200 and of 2,000 controls against instantiating
// the same template without a view (targets: at most 1.5 times; the cost per
// control within 1.3 times between the sizes, the small view shown ten times
// per iteration), and the binding call view("Title", "Hi") against a no-op
// host function taking the same arguments (target: at most 3 times).
#include "BenchSupport.h"

#include <filesystem>
#include <memory>
#include <string>

#include "Framework/Lua/LuaMap.h"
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

constexpr int kLoopCalls = 1000;

// A view template of `controls` buttons, each with a text.
std::string TemplateOf(int controls) {
    std::string text = R"json({"name": "Screen", "children": [{"name": "Title", "components": [{"kind": "UiText"}]})json";
    for (int i = 1; i < controls; i += 2) {
        text += R"json(, {"name": "B)json" + std::to_string(i) +
                R"json(", "components": [{"kind": "Button"}], "children": [{"name": "Label", "components": [{"kind": "UiText"}]}]})json";
    }
    return text + "]}";
}

// An engine, the shell's Lua API, the UI root and the two templates loaded.
class Setup {
public:
    Setup() : content_(http_, folder_ / "cache") {
        std::filesystem::create_directories(folder_);
        Write("small.json", TemplateOf(200));
        Write("large.json", TemplateOf(2000));
        Write("catalog.json", R"({"entries": [
            {"key": "small", "file": "small.json", "kind": "template"},
            {"key": "large", "file": "large.json", "kind": "template"}]})");
        engine_.AddPump([this] { content_.Update(); });
        LuaExports::Export();
        ui_ = engine::GameObject::Create("UI", engine::TransformKind::Rect);
        View::Init(ui_);
        catalog_ = content_.LoadCatalog((folder_ / "catalog.json").string());
        while (!catalog_->IsDone()) engine_.Tick(0.0f);
        small = content_.LoadTemplate("small");
        large = content_.LoadTemplate("large");
        while (!small->IsDone() || !large->IsDone()) engine_.Tick(0.0f);
    }
    ~Setup() {
        engine::Object::DestroyImmediate(ui_);
        small.reset();
        large.reset();
        LuaMap::Close();
        std::filesystem::remove_all(folder_);
    }

    engine::GameObject* ui() const { return ui_; }
    std::shared_ptr<content::TemplateOperation> small;
    std::shared_ptr<content::TemplateOperation> large;

private:
    void Write(const std::string& name, const std::string& text) {
        std::FILE* file = std::fopen((folder_ / name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "native-shell-bench-views";
    engine::Engine engine_;
    http::HttpClient http_;
    content::ContentSystem content_;
    engine::GameObject* ui_ = nullptr;
    std::shared_ptr<content::CatalogOperation> catalog_;
};

void ShowPreloaded(benchmark::State& state, bool large) {
    Setup setup;
    const auto& handle = large ? *setup.large : *setup.small;
    const int shows = large ? 1 : 10;
    for (auto _ : state) {
        for (int i = 0; i < shows; ++i) {
            View* view = View::Instantiate(handle, large ? "large" : "small", false);
            engine::Object::DestroyImmediate(view->gameObject());
        }
    }
}

void InstantiateTemplate(benchmark::State& state, bool large) {
    Setup setup;
    const content::Template& loaded = *(large ? setup.large : setup.small)->Result();
    const int shows = large ? 1 : 10;
    for (auto _ : state) {
        for (int i = 0; i < shows; ++i) {
            engine::GameObject* object = loaded.Instantiate(setup.ui()->transform());
            object->SetActive(true);
            engine::Object::DestroyImmediate(object);
        }
    }
}

void BM_ShowPreloaded200x10(benchmark::State& state) { ShowPreloaded(state, false); }
void BM_InstantiateTemplate200x10(benchmark::State& state) { InstantiateTemplate(state, false); }
void BM_ShowPreloaded2000(benchmark::State& state) { ShowPreloaded(state, true); }
void BM_InstantiateTemplate2000(benchmark::State& state) { InstantiateTemplate(state, true); }

void RunLoop(benchmark::State& state, const std::string& call) {
    Setup setup;
    LuaMap::RegisterFunction("noop", [](const lua::Ref&, const std::string&, const std::string&) {});
    lua_State* L = LuaMap::Lua();
    lua::Ref view = LuaMap::ToLua(View::Instantiate(*setup.small, "small", false));
    view.Push(L);
    lua_setglobal(L, "view");
    lua::Compile(L, "return function() for i = 1, " + std::to_string(kLoopCalls) + " do " + call + " end end", "bench");
    lua::ProtectedCall(L, 0, 1);
    const lua::Ref loop = lua::Ref::Pop(L);
    for (auto _ : state) {
        loop.Push(L);
        lua::ProtectedCall(L, 0, 0);
    }
}

void BM_BindText(benchmark::State& state) { RunLoop(state, "view('Title', 'Hi')"); }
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
