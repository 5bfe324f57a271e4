// One timer update with 10,000 running per-frame host tasks against a plain
// loop calling 10,000 std::functions that do the same work. Reported: time per
// update of both, measured in the same run, and their ratio ("ratio", timer
// over baseline; the target is at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Engine.h"

namespace {

using OrvexGames::Timer;

constexpr int kTasks = 10000;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_TimerUpdate(benchmark::State& state) {
    long long steps = 0;
    engine::Engine engine;
    for (int i = 0; i < kTasks; ++i) Timer::OnFrame([&steps] { ++steps; });
    engine.Tick(1.0f / 60);  // starts them: not part of a steady update

    std::vector<std::function<void()>> plain;
    plain.reserve(kTasks);
    for (int i = 0; i < kTasks; ++i) plain.emplace_back([&steps] { ++steps; });

    double timerSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.Tick(1.0f / 60);
        auto middle = std::chrono::steady_clock::now();
        for (auto& function : plain) function();
        benchmark::ClobberMemory();
        auto end = std::chrono::steady_clock::now();
        timerSeconds += Seconds(middle - start);
        baselineSeconds += Seconds(end - middle);
    }
    benchmark::DoNotOptimize(steps);
    const double updates = static_cast<double>(state.iterations());
    state.counters["timer_us"] = timerSeconds / updates * 1e6;
    state.counters["baseline_us"] = baselineSeconds / updates * 1e6;
    state.counters["ratio"] = baselineSeconds > 0 ? timerSeconds / baselineSeconds : 0;
    state.SetLabel("10000 tasks; ratio = timer update / plain std::function loop");
    state.SetItemsProcessed(state.iterations() * kTasks);
    Timer::Close();
}
BENCHMARK(BM_TimerUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
