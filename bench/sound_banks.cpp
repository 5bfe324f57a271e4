// One frame with 1,000 playing looping sound banks against one with 1,000
// components that read their audio source's position each frame; both have
// their sources' clocks running. Reported after the runs: the ratio of their
// frame times (target at most 3).
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Framework/Audio/SoundBank.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

namespace {

constexpr int kSounds = 1000;
constexpr float kStep = 1.0f / 60;

// Long enough that no loop ends a cycle while measured.
std::shared_ptr<engine::AudioClip> LongClip() {
    return std::make_shared<engine::AudioClip>(1000, 1, std::vector<std::int16_t>(10'000'000));
}

engine::AudioSource* LoopingSource(engine::GameObject& object, const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetClip(clip);
    return source;
}

// What a sound needs each frame at the least: a look at where its source is.
class PositionReader final : public engine::Component {
public:
    engine::AudioSource* source = nullptr;
    int seen = 0;
    void LateUpdate() override { seen = source->timeSamples(); }
};

void BM_PlayingBanks(benchmark::State& state) {
    engine::Engine engine;
    const auto clip = LongClip();
    for (int i = 0; i < kSounds; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Bank");
        engine::AudioSource* source = LoopingSource(*object, clip);
        auto* bank = object->AddComponent<OrvexGames::SoundBank>();
        bank->samples.push_back(clip);
        bank->audioSource = source;
        bank->Play();
    }
    engine.Tick(kStep);
    for (auto _ : state) engine.Tick(kStep);
}

void BM_PositionReaders(benchmark::State& state) {
    engine::Engine engine;
    const auto clip = LongClip();
    for (int i = 0; i < kSounds; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Reader");
        engine::AudioSource* source = LoopingSource(*object, clip);
        source->Play();
        object->AddComponent<PositionReader>()->source = source;
    }
    engine.Tick(kStep);
    for (auto _ : state) engine.Tick(kStep);
}

BENCHMARK(BM_PlayingBanks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionReaders)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv, {{"playing banks / position readers, 1,000 sounds", "BM_PlayingBanks", "BM_PositionReaders", 3}});
}
