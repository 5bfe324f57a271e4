/*
 * Covers the Audio functions: setting up the sounds object and listener, playing by probability,
 * and muting and fading mixer groups. Most group tests start the full audio set-up, change the
 * Music group and let frames run, then compare its volume parameter with the starting value of
 * -10. Tests that depend on an incomplete start-up call the loading routines themselves.
 */
#include "Framework/Audio/Audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "Framework/Audio/SoundBank.h"
#include "Framework/Audio/SoundEvent.h"
#include "Framework/Events/GameEvent.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/scene/GameObject.h"

namespace audio_test {
namespace {

using OrvexGames::Audio;
using OrvexGames::SoundBank;

class AudioTest : public AudioFixture {
protected:
    // A missing parameter reads as 999, far from the volumes expected here, so it fails a
    // comparison instead of passing as 0.
    static float Volume(const std::string& parameter) { return Audio::mixer->GetFloat(parameter).value_or(999); }
};

TEST_F(AudioTest, BeforeInitNothingPlaysAndInitTakesAnActiveSoundsObject) {
    RunToEnd(Audio::LoadSoundModels(kSoundList));
    // The sound list is loaded already, so it is the absent Init that makes Play and Create give
    // the empty bank.
    EXPECT_EQ(Audio::Play("click", 1), &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_EQ(Audio::Create("click"), &SoundBank::EMPTY_SOUND_BANK);
    engine::GameObject* existing = engine::GameObject::Create("Sounds");
    RunToEnd(Audio::Init());
    EXPECT_EQ(Audio::AudioSourceContainer.Get(), existing);
    EXPECT_EQ(Audio::Listener()->transform()->parent(), existing->transform());
    EXPECT_NE(Audio::Listener()->GetComponent<engine::AudioListener>(), nullptr);
    // A second Init must keep the container instead of making another.
    RunToEnd(Audio::Init());
    EXPECT_EQ(Audio::AudioSourceContainer.Get(), existing);
}

TEST_F(AudioTest, TheListenerIsMadeAgainAndMovesBetweenTargetAndRoot) {
    RunToEnd(Audio::Init());
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform()->SetPosition({3, 4, 5});
    Audio::AttachListener(player->transform());
    EXPECT_FLOAT_EQ(Audio::Listener()->transform()->position().y, 4);
    Audio::ResetListener();
    EXPECT_EQ(Audio::Listener()->transform()->parent(), Audio::AudioSourceContainer->transform());
    engine::Object::DestroyImmediate(Audio::Listener());
    // Asking for the listener after its destruction makes a new one, so callers should not hold on
    // to the old object.
    EXPECT_EQ(Audio::Listener()->name(), "AudioListener");
}

TEST_F(AudioTest, PlayDrawsAgainstItsProbability) {
    StartAudio();
    int drawn = 0;
    engine::Random::SetSource([&drawn] {
        ++drawn;
        // The source returns 32 random bits: 0xC0000000 divided by 2^32 is 0.75. That draw refuses
        // a probability of 0.5 and passes 0.8, while 0 and 1 are decided without drawing, which is
        // why the count stays at 2.
        return 0xC0000000u;  // 0.75
    });
    EXPECT_EQ(Audio::Play("click", 0), &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Audio::Play("click", 0.5f), &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_NE(Audio::Play("click", 0.8f), &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_EQ(drawn, 2);
    EXPECT_NE(Audio::Play("click", 1), &SoundBank::EMPTY_SOUND_BANK);
    EXPECT_EQ(drawn, 2);
}

TEST_F(AudioTest, MuteAndUnmuteKeepTheVolumeFromBeforeTheFirstMute) {
    StartAudio();
    Audio::MuteGroup("Music");
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -120);
    // The volume is already -120 here. If this mute saved it again, the unmute would restore -120
    // instead of -10.
    Audio::MuteGroup("Music");
    Audio::UnmuteGroup("Music");
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -10);
    // A group never muted, and one the mixer has not, change nothing.
    Audio::UnmuteGroup("SFX");
    Audio::MuteGroup("Voices");
    EXPECT_FLOAT_EQ(Volume("SFXVolume"), 0);
}

TEST_F(AudioTest, AfterAFadeOutAMuteAndUnmuteGiveBackWhatTheFadeLeft) {
    StartAudio();
    Audio::MuteGroup("Music");
    Audio::UnmuteGroup("Music");
    Audio::FadeOutGroup("Music", 0.5f);
    // 40 frames are about 0.67 s, past the fade's half second, and the parameter ends at 0. The
    // following mute must save this 0 and not reuse the -10 saved earlier.
    Tick(40);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), 0);
    Audio::MuteGroup("Music");
    Audio::UnmuteGroup("Music");
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), 0);
}

TEST_F(AudioTest, AFadeInStartsAtZeroAndComesBackOverItsTime) {
    StartAudio();
    Audio::FadeInGroup("Music", 1);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), 0);
    // 30 frames are half of the one-second fade, so the value lies strictly between 0 and -10; 40
    // more take it past the end.
    Tick(30);
    EXPECT_LT(Volume("MusicVolume"), 0);
    EXPECT_GT(Volume("MusicVolume"), -10);
    Tick(40);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -10);
}

TEST_F(AudioTest, AMuteDuringAFadeStaysMuted) {
    StartAudio();
    Audio::FadeOutGroup("Music", 1);
    Tick(10);
    // Ten frames are a sixth of the fade. This value is what the mute saves and what the last
    // check expects back.
    const float midway = Volume("MusicVolume");
    ASSERT_GT(midway, -10);
    ASSERT_LT(midway, 0);
    Audio::MuteGroup("Music");
    // 80 frames outlast the rest of the fade. Had the mute not ended it, the fade would have
    // overwritten -120.
    Tick(80);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -120);
    // An unmute ends a fade-in too: the volume saved by the mute stays.
    Audio::FadeInGroup("Music", 1);
    Audio::UnmuteGroup("Music");
    Tick(80);
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), midway);
}

TEST_F(AudioTest, AGroupWithoutAVolumeParameterIsNotMuted) {
    StartAudio();
    // The parameter name is the group name as given plus "Volume", so the full path "Master/Music"
    // finds none, while the short "Music" does.
    ASSERT_FALSE(Audio::mixer->GetFloat("Master/MusicVolume"));
    Audio::MuteGroup("Master/Music");
    Audio::UnmuteGroup("Master/Music");
    Audio::FadeInGroup("Master/Music", 1);
    EXPECT_FALSE(Audio::mixer->GetFloat("Master/MusicVolume"));
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -10);
}

TEST_F(AudioTest, BanksMadeBeforeTheMixerHasLoadedHaveNoGroup) {
    RunToEnd(Audio::Init());
    RunToEnd(Audio::LoadSoundModels(kSoundList));
    auto* bank = dynamic_cast<SoundBank*>(Audio::Play("click", 1));
    ASSERT_NE(bank, nullptr);
    // The bank plays although it has no group, so a missing mixer does not silence the sound.
    EXPECT_EQ(bank->audioSource->outputAudioMixerGroup(), nullptr);
    EXPECT_TRUE(bank->IsPlaying());
}

TEST_F(AudioTest, SoundEventsWithoutASenderComeFromTheirClass) {
    engine::GameObject* observer = engine::GameObject::Create("Observer");
    OrvexGames::EventObject sender;
    bool positional = false;
    OrvexGames::GameEvent::On<SoundEvent>(observer, "REFRESH_MUSIC", [&](const SoundEvent& e) {
        sender = e.sender;
        positional = e.positional;
    });
    // The empty sender is replaced by the event's class. Since positional starts as false, seeing
    // true also proves that the handler ran.
    SoundEvent::Emit(SoundEvent::REFRESH_MUSIC_PLAYBACK, {}, true);
    EXPECT_EQ(sender, OrvexGames::EventObject(OrvexGames::EventClass::Of<SoundEvent>()));
    EXPECT_TRUE(positional);
}

}  // namespace
}  // namespace audio_test
