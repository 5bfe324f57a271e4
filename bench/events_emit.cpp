// One emit of the event bus to 1,000 observers, one callback each, against
// calling 1,000 std::functions in a loop. The ratio of the two is reported
// against its target.
#include <functional>
#include <vector>

#include "BenchSupport.h"
#include "Framework/Events/GameEvent.h"
#include "Framework/Events/IGameEvent.h"

namespace {

// Both benchmarks report this many items per iteration, so their items per second compare
// directly.
constexpr int kObservers = 1000;

struct Tick : OrvexGames::GameEvent {};

class Listener : public OrvexGames::IGameEvent {};

void BM_EmitToObservers(benchmark::State& state) {
    using OrvexGames::GameEvent;
    long long calls = 0;
    const OrvexGames::Callback<Tick> count = [&calls](const Tick&) { ++calls; };
    // Sized once and never grown, so the listeners do not move between the On loop and the
    // UnsubscribeAll loop, and both see the same 1,000 distinct objects.
    std::vector<Listener> listeners(kObservers);
    for (const Listener& listener : listeners) GameEvent::On<Tick>(listener, "tick", count);

    Tick e;
    // Has to equal the name passed to On above.
    e.type = "tick";
    for (auto _ : state) {
        GameEvent::Emit<Tick>(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(calls);
    // The callbacks hold a reference to the local calls, so no subscription may outlive this
    // function. The library can also run it several times, and leftover observers would add to the
    // next run's emit.
    for (const Listener& listener : listeners) GameEvent::UnsubscribeAll(listener);
    state.SetItemsProcessed(state.iterations() * kObservers);
}

void BM_StdFunctionCallsBaseline(benchmark::State& state) {
    long long calls = 0;
    const OrvexGames::Callback<Tick> count = [&calls](const Tick&) { ++calls; };
    // Holds 1,000 separate copies of count, all incrementing the same calls, so each call goes
    // through its own function object.
    const std::vector<OrvexGames::Callback<Tick>> plain(kObservers, count);

    Tick e;
    e.type = "tick";
    for (auto _ : state) {
        for (const auto& callback : plain) callback(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * kObservers);
}

BENCHMARK(BM_EmitToObservers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StdFunctionCallsBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered benchmarks.
    return bench_support::RunWithRatios(argc, argv,
                                        {
                                            {"one emit to 1,000 observers / 1,000 std::function calls",
                                             "BM_EmitToObservers", "BM_StdFunctionCallsBaseline", 2.0},
                                        });
}
