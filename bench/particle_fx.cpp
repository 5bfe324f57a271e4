// Create, Play and Recycle of a particle effect against instantiating,
// activating and releasing the same template through the content system
// (target: at most 1.2 times), and RecycleAll of 10,000 live effects against
// 1,000 (linear: at most 12 times). Each batch of the first two ends with the
// frame that carries out the destroys; RecycleAll is timed without it.
#include "BenchSupport.h"
#include "ViewsBench.h"

#include <memory>
#include <string>

#include "Framework/Utils/ParticleFX.h"
#include "platform/engine/scene/GameObject.h"

namespace {

using OrvexGames::ParticleFX;

// One iteration handles this many effects and then ticks once, so a reported time covers 100
// effects plus one frame, not a single effect.
constexpr int kBatch = 100;

// The root starts inactive, which is why the baseline has to call SetActive itself.
const char* const kEffect = R"json({"name": "Sparks", "active": false,
  "components": [{"kind": "ParticleSystem", "duration": 1, "startLifetime": 0.5}],
  "children": [{"name": "Trail", "components": [{"kind": "ParticleSystem"}, {"kind": "SpriteRenderer"}]}]})json";

bench_support::ViewsWorld World() { return bench_support::ViewsWorld("native-shell-bench-particles", {{"fx", kEffect}}); }

// The instance is made while source is still held here; the move then hands source to the effect,
// so callers have no template handle to release.
std::shared_ptr<ParticleFX> CreateEffect(bench_support::ViewsWorld& world) {
    auto source = world.Content().LoadTemplate("fx");
    engine::GameObject* instance = source->Result()->Instantiate(nullptr);
    return ParticleFX::Make("fx", std::move(source), instance);
}

void BM_CreatePlayRecycle(benchmark::State& state) {
    auto world = World();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            const auto effect = CreateEffect(world);
            effect->Play();
            effect->Recycle();
        }
        world.Tick();
    }
}

// Goes through the same template by hand: every LoadTemplate is paired with a Release, and the
// Tick after each batch keeps destroyed instances from piling up across iterations.
void BM_InstantiateAndRelease(benchmark::State& state) {
    auto world = World();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            auto source = world.Content().LoadTemplate("fx");
            engine::GameObject* instance = source->Result()->Instantiate(nullptr);
            instance->SetActive(true);
            engine::Object::Destroy(instance);
            source->Release();
        }
        world.Tick();
    }
}

void RecycleAll(benchmark::State& state, int effects) {
    auto world = World();
    for (auto _ : state) {
        state.PauseTiming();
        // The returned pointer is dropped at once; RecycleAll takes no arguments and needs no
        // handle from this loop.
        for (int i = 0; i < effects; ++i) CreateEffect(world);
        state.ResumeTiming();
        ParticleFX::RecycleAll();
        state.PauseTiming();
        // Carries out the destroys before the next iteration creates its effects, so every timed
        // call starts from the same number.
        world.Tick();
        state.ResumeTiming();
    }
}

void BM_RecycleAll1000(benchmark::State& state) { RecycleAll(state, 1000); }
void BM_RecycleAll10000(benchmark::State& state) { RecycleAll(state, 10000); }

BENCHMARK(BM_CreatePlayRecycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateAndRelease)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecycleAll1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecycleAll10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Ten times the effects at linear cost gives a ratio of 10, so 12 leaves a fifth for noise: if
    // 1,000 take 2 ms, 10,000 may take 24 ms.
    return bench_support::RunWithRatios(
        argc, argv,
        {{"Create, Play and Recycle over instantiate and release", "BM_CreatePlayRecycle", "BM_InstantiateAndRelease",
          1.2},
         {"RecycleAll of 10,000 over 1,000", "BM_RecycleAll10000", "BM_RecycleAll1000", 12.0}});
}
