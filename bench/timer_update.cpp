// One timer update with running per-frame host tasks against a plain loop
// calling as many std::functions that do the same work, at 1,000, 10,000 and
// 100,000 tasks. Reported after the runs: the ratio of their times per update
// at each size (the target, at 10,000 tasks, is at most 1.5), and how the
// update's time grows with the number of tasks (linear growth: near 10).
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Engine.h"

namespace {

using OrvexGames::Timer;

void BM_TimerUpdate(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    long long steps = 0;
    engine::Engine engine;
    for (int i = 0; i < tasks; ++i) Timer::OnFrame([&steps] { ++steps; });
    engine.Tick(1.0f / 60);  // starts them: not part of a steady update
    for (auto _ : state) engine.Tick(1.0f / 60);
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * tasks);
    Timer::Close();
}

void BM_PlainLoop(benchmark::State& state) {
    const int tasks = static_cast<int>(state.range(0));
    long long steps = 0;
    std::vector<std::function<void()>> plain;
    plain.reserve(tasks);
    for (int i = 0; i < tasks; ++i) plain.emplace_back([&steps] { ++steps; });
    for (auto _ : state) {
        for (auto& function : plain) function();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * tasks);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TimerUpdate)->Apply(Sizes);
BENCHMARK(BM_PlainLoop)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench_support::RatioReporter::Ratio> ratios;
    for (const char* size : {"1000", "10000", "100000"}) {
        ratios.push_back({std::string("timer update / plain loop, ") + size + " tasks",
                          std::string("BM_TimerUpdate/") + size, std::string("BM_PlainLoop/") + size,
                          std::string(size) == "10000" ? 1.5 : 0});
    }
    ratios.push_back({"timer update 10,000 / 1,000 tasks", "BM_TimerUpdate/10000", "BM_TimerUpdate/1000", 0});
    ratios.push_back({"timer update 100,000 / 10,000 tasks", "BM_TimerUpdate/100000", "BM_TimerUpdate/10000", 0});
    return bench_support::RunWithRatios(argc, argv, std::move(ratios));
}
