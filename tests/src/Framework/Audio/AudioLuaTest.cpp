/*
 * Drives the audio API from Lua scripts and checks the results both in Lua and in the C++ mixer.
 * The fixture has audio started before a test body runs, and script globals such as bank and hum
 * carry a sound from one chunk to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "Framework/Audio/Audio.h"
#include "Framework/Audio/ISoundBankLua.h"
#include "Framework/Audio/SoundBank.h"
#include "Framework/Lua/LuaMap.h"

namespace audio_test {
namespace {

using ::testing::ElementsAre;

class AudioLuaTest : public AudioFixture {
protected:
    AudioLuaTest() { StartAudio(); }
};

TEST_F(AudioLuaTest, ScriptsPlayTagAndHearTheEndOfABank) {
    Run(R"(
        bank = Audio.Play("Click"):Tag("button")
        bank.OnFinishedPlaying = function() l("finished " .. bank.id) end
    )");
    EXPECT_EQ(Run("return tostring(Audio.IsPlaying('button'))"), "true");
    // The count is kept under the lower-case id, although the script asked for "Click".
    EXPECT_EQ(Run("return tostring(SoundBank.PlayingInstances.click)"), "1");
    // Drops earlier lines, so that the check below sees just what the callback writes.
    TakeLog();
    // 70 frames of 1/60 s are about 1.17 s, past the end of the one-second tone.
    Tick(70);
    EXPECT_THAT(TakeLog(), ElementsAre("\"finished click\""));
    // A stopped bank is a destroyed object; what does not play is the empty bank, which chains.
    EXPECT_EQ(Run("return tostring(pcall(function() return bank.IsPlaying end))"), "false");
    // Probability 0 yields the empty bank, and Tag and Positional must still be callable on it.
    EXPECT_EQ(Run("return tostring(Audio.Play('Click', 0):Tag('x'):Positional(Vec3(0, 0, 0)).IsPlaying)"), "false");
    EXPECT_EQ(Run("return tostring(Audio.Play('Nothing').clipName)"), "nil");
}

TEST_F(AudioLuaTest, ScriptsFollowATargetAndMuteAGroup) {
    Run(R"(
        local target = GameObject("Target")
        target.transform.position = Vec3(1, 2, 3)
        hum = Audio.Play("Hum"):Positional(target.transform)
        Audio.MuteGroup("Music")
    )");
    // No frame has run since Positional, so the bank must take the target's position at once.
    EXPECT_EQ(Run("return tostring(hum.transform.position.y)"), "2");
    EXPECT_FLOAT_EQ(*OrvexGames::Audio::mixer->GetFloat("MusicVolume"), -120);
    EXPECT_EQ(Run("return tostring(SoundBank.Exists('HUM'))"), "true");
}

TEST_F(AudioLuaTest, PlaySoundPlaysForSureAndSoundExistsAsksTheList) {
    // The two free functions are registered by the test itself before its scripts call them.
    OrvexGames::LuaMap::RegisterFunction("PlaySound", &OrvexGames::PlaySound);
    OrvexGames::LuaMap::RegisterFunction("SoundExists", &OrvexGames::SoundExists);
    EXPECT_EQ(Run("return tostring(PlaySound('Click').IsPlaying)"), "true");
    EXPECT_EQ(Run("return tostring(PlaySound('Nothing').IsPlaying)"), "false");
    EXPECT_EQ(Run("return tostring(SoundExists('Hum')) .. tostring(SoundExists('Nothing'))"), "truefalse");
}

}  // namespace
}  // namespace audio_test
