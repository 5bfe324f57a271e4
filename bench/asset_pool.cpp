// Taking an object of a 20-object template from a warm pool and giving it back,
// against instantiating the template and destroying the copy. Reported after
// the runs: the ratio of their times (target at most 0.1).
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "Framework/Pool/AssetPool.h"
#include "platform/content/Resources.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Object.h"

namespace {

// A root with 19 descendants, some with components, in the built-in resources of a folder of its own.
std::filesystem::path WriteResources() {
    const auto folder = std::filesystem::temp_directory_path() / "native-shell-bench-pool";
    std::filesystem::create_directories(folder / "Resources/Data");
    std::filesystem::create_directories(folder / "Resources/Pooled");
    std::string children;
    for (int i = 0; i < 19; ++i) {
        children += std::string(i > 0 ? ", " : "") + R"({"name": "Part)" + std::to_string(i) +
                    R"(", "components": [{"kind": "UiText", "text": "part"}]})";
    }
    std::ofstream(folder / "Resources/Pooled/Card.prefab") << R"({"name": "Card", "rect": {}, "children": [)" << children
                                                          << "]}";
    std::ofstream(folder / "Resources/Data/AssetPoolMap.asset")
        << R"({"data": [{"resourcePath": "Pooled/Card", "id": "card", "category": "UI"}]})";
    return folder;
}

void BM_WarmPoolGetAndRecycle(benchmark::State& state) {
    engine::Engine engine;
    engine::Application::SetDataPath(WriteResources().string());
    // Each run has an engine of its own, and so a manager of its own.
    OrvexGames::AssetPool::IsInitialized = false;
    OrvexGames::AssetPool::Init();
    OrvexGames::AssetPool::Recycle(OrvexGames::AssetPool::Get("card"));
    for (auto _ : state) OrvexGames::AssetPool::Recycle(OrvexGames::AssetPool::Get("card"));
}

void BM_InstantiateAndDestroy(benchmark::State& state) {
    engine::Engine engine;
    engine::Application::SetDataPath(WriteResources().string());
    const auto card = content::Resources::LoadTemplate("Pooled/Card");
    for (auto _ : state) engine::Object::DestroyImmediate(card->Instantiate(nullptr));
}

BENCHMARK(BM_WarmPoolGetAndRecycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv,
                                        {{"warm pool get and recycle / instantiate and destroy, 20 objects",
                                          "BM_WarmPoolGetAndRecycle", "BM_InstantiateAndDestroy", 0.1}});
}
