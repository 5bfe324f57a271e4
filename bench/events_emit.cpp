// One emit of the event bus to 1,000 observers, one callback each, against
// calling 1,000 std::functions in a loop. Reported: time per round of both,
// measured in the same run, and their ratio ("ratio", bus over baseline).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "Framework/Events/GameEvent.h"
#include "Framework/Events/IGameEvent.h"

namespace {

constexpr int kObservers = 1000;

struct Tick : OrvexGames::GameEvent {};

class Listener : public OrvexGames::IGameEvent {};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_EmitToObservers(benchmark::State& state) {
    using OrvexGames::GameEvent;
    long long calls = 0;
    const OrvexGames::Callback<Tick> count = [&calls](const Tick&) { ++calls; };
    std::vector<Listener> listeners(kObservers);
    for (const Listener& listener : listeners) GameEvent::On<Tick>(listener, "tick", count);
    const std::vector<std::function<void(const Tick&)>> plain(kObservers, count);

    Tick e;
    e.type = "tick";
    double busSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        GameEvent::Emit<Tick>(e);
        auto middle = std::chrono::steady_clock::now();
        for (const auto& callback : plain) callback(e);
        benchmark::ClobberMemory();
        auto end = std::chrono::steady_clock::now();
        busSeconds += Seconds(middle - start);
        baselineSeconds += Seconds(end - middle);
    }
    benchmark::DoNotOptimize(calls);
    for (const Listener& listener : listeners) GameEvent::UnsubscribeAll(listener);

    const double rounds = static_cast<double>(state.iterations());
    state.counters["bus_us"] = busSeconds / rounds * 1e6;
    state.counters["baseline_us"] = baselineSeconds / rounds * 1e6;
    state.counters["ratio"] = baselineSeconds > 0 ? busSeconds / baselineSeconds : 0;
    state.SetLabel("1000 observers; ratio = one emit / 1000 std::function calls");
    state.SetItemsProcessed(state.iterations() * kObservers);
}
BENCHMARK(BM_EmitToObservers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
