// One frame of an idle engine with 10,000 components against a plain loop of
// 10,000 virtual Update calls. Reported: time per frame of both, measured in
// the same run, and their ratio ("ratio", engine over baseline).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace {

constexpr int kComponents = 10000;

struct Counter {
    long long updates = 0;
};

class Ticker : public engine::Component {
public:
    explicit Ticker(Counter& counter) : counter_(counter) {}
    void Update() override { ++counter_.updates; }

private:
    Counter& counter_;
};

}  // namespace

// The baseline: the same work behind a virtual call, without an engine. Outside
// an anonymous namespace and not inlined, so that the compiler cannot prove the
// one derived class and turn the loop into bare increments: every element
// costs a load of its vtable pointer and a call, as in the engine.
namespace engine_frame_baseline {

class PlainBase {
public:
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};

class PlainTicker : public PlainBase {
public:
    explicit PlainTicker(long long& updates) : updates_(updates) {}
    [[gnu::noinline]] void Update() override { ++updates_; }

private:
    long long& updates_;
};

}  // namespace engine_frame_baseline

namespace {

using engine_frame_baseline::PlainBase;
using engine_frame_baseline::PlainTicker;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_EngineFrame(benchmark::State& state) {
    Counter counter;
    engine::Engine engine;
    // Argument: components per object (1: spread out like views and controls).
    const int perObject = static_cast<int>(state.range(0));
    for (int i = 0; i < kComponents / perObject; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Object");
        for (int j = 0; j < perObject; ++j) object->AddComponent<Ticker>(counter);
    }
    engine.Tick(1.0f / 60);  // the start step is not part of an idle frame

    std::vector<std::unique_ptr<PlainBase>> plain;
    plain.reserve(kComponents);
    for (int i = 0; i < kComponents; ++i) plain.push_back(std::make_unique<PlainTicker>(counter.updates));

    double engineSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.Tick(1.0f / 60);
        auto middle = std::chrono::steady_clock::now();
        for (auto& ticker : plain) ticker->Update();
        benchmark::ClobberMemory();
        auto end = std::chrono::steady_clock::now();
        engineSeconds += Seconds(middle - start);
        baselineSeconds += Seconds(end - middle);
    }
    benchmark::DoNotOptimize(counter.updates);
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / frames * 1e6;
    state.counters["baseline_us"] = baselineSeconds / frames * 1e6;
    state.counters["ratio"] = baselineSeconds > 0 ? engineSeconds / baselineSeconds : 0;
    state.SetLabel("10000 components; ratio = engine frame / plain virtual loop");
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_EngineFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
