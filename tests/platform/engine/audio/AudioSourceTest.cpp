/*
 * Moves an audio source forward by engine ticks and reads its position in samples, so the results
 * depend on the number of frames and not on real time. The fixture gives each test its own engine
 * and a source holding a silent clip of 1,000 samples. A test sets the source's state, calls
 * Frames and then compares the position.
 */
#include "platform/engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace engine_test {
namespace {

using engine::AudioClip;
using engine::AudioSource;

// A clip of one second at 1,000 samples per second, so that frames of 0.1 s
// move the clock by 100 samples.
class AudioSourceTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the object is
    // created.
    AudioSourceTest() {
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>(1000, 1, std::vector<std::int16_t>(1000)));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(0.1f);
    }

    engine::Engine engine;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysOnTheFrameClockAndStopsAtItsEnd) {
    source->Play();
    Frames(3);
    EXPECT_EQ(source->timeSamples(), 300);
    EXPECT_FLOAT_EQ(source->time(), 0.3f);
    Frames(7);
    // The 3 + 7 frames of 100 samples reach the clip's 1,000. The position stays at the end
    // instead of going back to 0, and a further frame does not move it.
    EXPECT_EQ(source->timeSamples(), 1000);
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_EQ(source->timeSamples(), 1000);
}

TEST_F(AudioSourceTest, ALoopWrapsAroundAndKeepsPlaying) {
    source->SetLoop(true);
    source->Play();
    // 12 frames make 1,200 samples. The 200 past the end carry over into the next round, where a
    // plain restart would lose them.
    Frames(12);
    EXPECT_EQ(source->timeSamples(), 200);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    source->Play();
    Frames(2);
    source->Pause();
    // These three frames pass without counting: the position is 200 before and after them, and 300
    // one frame after UnPause.
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 200);
    source->UnPause();
    Frames(1);
    EXPECT_EQ(source->timeSamples(), 300);
    source->Stop();
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source->SetClip(nullptr);
    // Play is ignored here, and time() gives 0 although there is no clip frequency to divide by.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

}  // namespace
}  // namespace engine_test
