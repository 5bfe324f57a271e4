// One tween update with 10,000 running position tweens against a plain loop
// that writes 10,000 positions eased by the same curve. Reported after the
// runs: the ratio of their times per update (target at most 3), and the
// tween update's heap allocations per tween (target 0).
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kStep = 1.0f / 60;
// Long enough that no tween completes while measured.
constexpr float kDuration = 1e6f;

std::vector<engine::Transform*> MakeObjects() {
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < kTweens; ++i) transforms.push_back(engine::GameObject::Create("o")->transform());
    return transforms;
}

void BM_TweenUpdate(benchmark::State& state) {
    engine::Engine engine;
    for (engine::Transform* transform : MakeObjects()) {
        tween::Tweens::Move(*transform, {10, 5, 0}, kDuration)->SetEase(tween::Ease::OutQuad);
    }
    tween::TweenManager::Update(kStep);  // every tween begins: not part of a steady update
    bench_support::AllocationCounter allocations(state);
    for (auto _ : state) tween::TweenManager::Update(kStep);
    allocations.Report(kTweens);
    tween::TweenManager::KillAll(false);
}

void BM_PlainLoop(benchmark::State& state) {
    engine::Engine engine;
    const std::vector<engine::Transform*> transforms = MakeObjects();
    const engine::Vector3 start{0, 0, 0};
    const engine::Vector3 end{10, 5, 0};
    float elapsed = 0;
    for (auto _ : state) {
        elapsed += kStep;
        for (engine::Transform* transform : transforms) {
            const float eased = tween::EaseCurve::Evaluate(tween::Ease::OutQuad, elapsed / kDuration);
            transform->SetPosition(engine::Vector3::LerpUnclamped(start, end, eased));
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv, {{"tween update / plain loop, 10,000 position tweens", "BM_TweenUpdate", "BM_PlainLoop", 3}});
}
