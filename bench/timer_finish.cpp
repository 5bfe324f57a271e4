// Tasks that all finish in one update (completion, stop and removal), 1,000
// and 10,000 of them in the same run. Reported: time per task of both and
// their ratio ("ratio", 10,000 over 1,000), which stays near 1 while the cost
// grows linearly.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Engine.h"

namespace {

using OrvexGames::Timer;

// Seconds of the update in which `count` waiting tasks finish.
double FinishingUpdate(engine::Engine& engine, int count, long long& completions) {
    for (int i = 0; i < count; ++i) Timer::Wait(0.5f, [&completions] { ++completions; });
    engine.Tick(0.25f);  // starts them and counts half their time
    auto start = std::chrono::steady_clock::now();
    engine.Tick(0.25f);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TimerFinish(benchmark::State& state) {
    long long completions = 0;
    engine::Engine engine;
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small += FinishingUpdate(engine, 1000, completions) / 1000;
        large += FinishingUpdate(engine, 10000, completions) / 10000;
    }
    if (Timer::ActiveTasksCount() != 0) state.SkipWithError("tasks left over");
    benchmark::DoNotOptimize(completions);
    const double runs = static_cast<double>(state.iterations());
    state.counters["per_task_1000_ns"] = small / runs * 1e9;
    state.counters["per_task_10000_ns"] = large / runs * 1e9;
    state.counters["ratio"] = small > 0 ? large / small : 0;
    state.SetLabel("ratio = time per task finishing among 10000 / among 1000");
    Timer::Close();
}
BENCHMARK(BM_TimerFinish)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
