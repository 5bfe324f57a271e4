// Process start to the first level on the bundled content, with fixed steps,
// against a bare run of the same number of idle frames.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/DesktopHost.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Log.h"

namespace {

constexpr long kFrames = 60;

CommandLine BundledContent() {
    CommandLine line;
    line.contentDir = std::string(NATIVE_SHELL_SOURCE_DIR) + "/content";
    line.frames = kFrames;
    line.fixedStep = true;
    line.dataDir = (std::filesystem::temp_directory_path() / "native-shell-bench-startup").string();
    return line;
}

void BM_Startup_IdleFrames(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine;
        for (long frame = 0; frame < kFrames; ++frame) engine.Tick(1.0f / 60.0f);
    }
}

void BM_Startup_BundledContentToFirstLevel(benchmark::State& state) {
    auto quiet = engine::Log::SetSink(nullptr);
    for (auto _ : state) {
        if (DesktopHost(BundledContent()).Run() != 0) state.SkipWithError("the start-up did not finish");
    }
    engine::Log::SetSink(std::move(quiet));
    state.counters["frames"] = static_cast<double>(kFrames);
}

BENCHMARK(BM_Startup_IdleFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_BundledContentToFirstLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
