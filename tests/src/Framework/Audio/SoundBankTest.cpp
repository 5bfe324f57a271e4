/*
 * Follows single sound banks from start to end: counting playing instances, finishing, looping,
 * culling by distance and loading sound lists. Audio::Play gives either a live bank or the shared
 * empty one, and the tests compare that with the instance counts and with the play and stop events
 * an observer collects. Time passes only through Tick, at 60 frames a second.
 */
#include "Framework/Audio/SoundBank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "Framework/Audio/Audio.h"
#include "Framework/Audio/SoundEvent.h"
#include "Framework/Events/GameEvent.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"

namespace audio_test {
namespace {

using OrvexGames::Audio;
using OrvexGames::ISoundBank;
using OrvexGames::SoundBank;
using ::testing::ElementsAre;

class SoundBankTest : public AudioFixture {
protected:
    SoundBankTest() {
        StartAudio();
        observer = engine::GameObject::Create("Observer");
        for (const char* type : {SoundEvent::PLAY_SOUND, SoundEvent::STOP_SOUND}) {
            // Both event types go into one list, so a test can check their order as well as their
            // number.
            OrvexGames::GameEvent::On<SoundEvent>(observer, type,
                                                  [this](const SoundEvent& e) { events.push_back(*e.type); });
        }
        // Start-up lines are dropped, so tests can compare the whole log with what they caused.
        TakeLog();
    }

    // Gives null for a bank that is not a SoundBank, so callers check the result before using its
    // members.
    static SoundBank* Live(ISoundBank* bank) { return dynamic_cast<SoundBank*>(bank); }
    static int Counted(const std::string& id) { return SoundBank::PlayingInstances[id]; }

    engine::GameObject* observer = nullptr;
    std::vector<std::string> events;
};

TEST_F(SoundBankTest, ANonLoopingSoundFinishesOnceThenStopsAndIsGone) {
    SoundBank* bank = Live(Audio::Play("CLICK", 1));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->id, "click");
    EXPECT_EQ(Counted("click"), 1);
    EXPECT_EQ(bank->transform()->parent()->gameObject()->name(), "SFX");
    EXPECT_EQ(bank->audioSource->outputAudioMixerGroup()->path(), "Master/SFX");
    int finished = 0;
    bank->OnFinishedPlaying = [&finished] { ++finished; };
    // The bank is destroyed when its sound ends, after which the raw pointer must not be used; the
    // handle tells whether it still exists.
    const engine::Handle<SoundBank> held(bank);
    Tick(30);
    EXPECT_TRUE(held);
    EXPECT_NEAR(held->clipTime(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(held->clipDuration(), 1.0f);
    // 70 frames in all are about 1.17 s, past the one-second tone. The finish callback must have
    // run once and the instance been given back.
    Tick(40);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(held);
    EXPECT_EQ(Counted("click"), 0);
    EXPECT_THAT(events, ElementsAre("PLAY_SOUND", "STOP_SOUND"));
}

TEST_F(SoundBankTest, ALoopingSoundCallsOnLoopCycleOncePerCycle) {
    SoundBank* bank = Live(Audio::Play("hum", 1));
    ASSERT_NE(bank, nullptr);
    int cycles = 0;
    bank->OnLoopCycle = [&cycles] { ++cycles; };
    // The tone lasts 60 frames: after 59 no cycle is complete, after 61 one is, and after 181
    // there are three.
    Tick(59);
    EXPECT_EQ(cycles, 0);
    Tick(2);
    EXPECT_EQ(cycles, 1);
    Tick(60 * 2);
    EXPECT_EQ(cycles, 3);
    EXPECT_TRUE(bank->IsPlaying());
    EXPECT_EQ(Counted("hum"), 1);
}

TEST_F(SoundBankTest, TheInstanceLimitRefusesTheThirdUntilOneStops) {
    ISoundBank* first = Audio::Play("pair", 1);
    ISoundBank* second = Audio::Play("pair", 1);
    // Clears the two starts, so that the refused third bank is seen to emit a stop without a play.
    events.clear();
    ISoundBank* third = Audio::Play("pair", 1);
    EXPECT_NE(Live(first), nullptr);
    EXPECT_NE(Live(second), nullptr);
    EXPECT_EQ(third, &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_THAT(events, ElementsAre("STOP_SOUND"));
    EXPECT_EQ(Counted("pair"), 2);
    // Stopping gives the instance back at once, with no frame in between, so the next Play is
    // accepted.
    first->Stop();
    EXPECT_EQ(Counted("pair"), 1);
    EXPECT_NE(Live(Audio::Play("pair", 1)), nullptr);
    EXPECT_EQ(Counted("pair"), 2);
}

TEST_F(SoundBankTest, PlayingAPlayingBankCountsItOnce) {
    ISoundBank* bank = Audio::Play("pair", 1);
    ISoundBank* again = Audio::Play("pair", 1);
    // Both places of the limit of 2 are taken, yet a bank that already plays is not refused and
    // returns itself. If it were counted again, the two stops below would not bring the count to
    // 0.
    EXPECT_EQ(bank->Play(), bank);
    EXPECT_EQ(bank->Play(), bank);
    EXPECT_EQ(Counted("pair"), 2);
    again->Stop();
    bank->Stop();
    EXPECT_EQ(Counted("pair"), 0);
}

TEST_F(SoundBankTest, ABankDestroyedFromOutsideIsUncountedAndLeavesThePool) {
    SoundBank* bank = Live(Audio::Play("hum", 1)->Tag("music"));
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(Audio::IsPlaying("music"));
    // This goes around Stop, so the bank's own destruction has to lower the count and drop the
    // tag.
    engine::Object::DestroyImmediate(bank->gameObject());
    EXPECT_EQ(Counted("hum"), 0);
    EXPECT_EQ(Audio::GetSoundBankBySoundID("music"), &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_TRUE(SoundBank::Live().empty());
}

TEST_F(SoundBankTest, ASoundStartedAndStoppedInOneFrameGivesItsInstanceBack) {
    // No frame runs between start and stop, so the count and both events must not wait for an
    // update.
    Audio::Play("click", 1)->Stop();
    EXPECT_EQ(Counted("click"), 0);
    EXPECT_THAT(events, ElementsAre("PLAY_SOUND", "STOP_SOUND"));
}

TEST_F(SoundBankTest, AFollowingLoopIsCulledBeyondItsReachAndComesBack) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    SoundBank* bank = Live(Audio::Play("hum", 1)->Positional(target->transform()));
    ASSERT_NE(bank, nullptr);
    int cycles = 0;
    bank->OnLoopCycle = [&cycles] { ++cycles; };
    Tick(30);
    // Hum reaches 10 units. At 20 the source is stopped and its instance given back, though the
    // bank still follows the target; at 5 it plays and counts again.
    target->transform()->SetPosition({20, 0, 0});
    Tick();
    EXPECT_TRUE(bank->IsCulled);
    EXPECT_FALSE(bank->audioSource->isPlaying());
    EXPECT_EQ(Counted("hum"), 0);
    EXPECT_FLOAT_EQ(bank->transform()->position().x, 20);
    Tick(30);
    target->transform()->SetPosition({5, 0, 0});
    Tick();
    EXPECT_FALSE(bank->IsCulled);
    EXPECT_TRUE(bank->audioSource->isPlaying());
    // 22050 / 60 + 1 is 368 samples, about one frame of sound. The loop had been playing for half
    // a second, or some 11025 samples, so this shows that it starts from the beginning.
    EXPECT_LT(bank->audioSource->timeSamples(), kToneSamples / 60 + 1);
    EXPECT_EQ(Counted("hum"), 1);
    // Neither the stop nor the new start is a completed cycle.
    Tick(5);
    EXPECT_EQ(cycles, 0);
}

TEST_F(SoundBankTest, TheLogNamesUnknownBanksAndBanksWithoutSamples) {
    EXPECT_EQ(Audio::Play("Nothing", 1), &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_EQ(Audio::Play("silent", 1), &SoundBank::EMPTY_SOUND_BANK);
    // The id is logged in lower case, although "Nothing" was asked for.
    EXPECT_THAT(TakeLog(), ElementsAre("nothing bank not found", "No sound samples found for: silent"));
    EXPECT_EQ(Counted("silent"), 0);
}

TEST_F(SoundBankTest, ASoundListLoadedTwiceAddsItsEntriesOnce) {
    ASSERT_EQ(SoundBank::availableSoundBanks().size(), 5u);
    RunToEnd(Audio::LoadSoundModels(kSoundList));
    EXPECT_EQ(SoundBank::availableSoundBanks().size(), 5u);
    // Unloaded, then two loads at once: only the first to end adds.
    SoundBank::UnloadSoundModels(kSoundList);
    engine::GameObject* runner = engine::GameObject::Create("Runner");
    runner->AddComponent<engine::AudioListener>()->StartRoutine(Audio::LoadSoundModels(kSoundList));
    RunToEnd(Audio::LoadSoundModels(kSoundList));
    // Ten and not fifteen: the first five entries are still there after the unload, and one of the
    // two loads adds five more. The new ones begin at index 5, again with "click".
    EXPECT_EQ(SoundBank::availableSoundBanks().size(), 10u);
    EXPECT_EQ(SoundBank::availableSoundBanks()[5].id, "click");
}

TEST_F(SoundBankTest, ASourceWithoutAGroupGoesToTheRootAndMaster) {
    SoundBank* bank = Live(Audio::Play("ungrouped", 1));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->transform()->parent()->gameObject(), Audio::AudioSourceContainer.Get());
    // Without a group in its source the bank falls back to the mixer's "Master" group and sits
    // directly under the container, not under a group's object.
    EXPECT_EQ(bank->audioSource->outputAudioMixerGroup()->path(), "Master");
}

}  // namespace
}  // namespace audio_test
