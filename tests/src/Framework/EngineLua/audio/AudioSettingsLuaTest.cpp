/*
 * Checks that a script can change the DSP buffer size while the rest of the audio configuration
 * stays as it was. Results are read back from the static AudioSettings, not from Lua.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/audio/AudioSettings.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using engine::AudioSettings;
using OrvexGames::LuaMap;

TEST_F(EngineLuaTest, TheDspBufferSizeRestartsTheAudioWithTheOtherSettingsKept) {
    LuaMap::RegisterFunction("AudioSetDSPBuffer", &engine::AudioSetDSPBuffer);
    LuaMap::RegisterFunction("SetAudioSessionAsAlwaysPlay", &engine::SetAudioSessionAsAlwaysPlay);
    engine::AudioConfiguration configuration;
    // A sample rate set beforehand shows whether the script's change starts from the current
    // configuration.
    configuration.sampleRate = 44100;
    AudioSettings::Reset(configuration);
    Run("AudioSetDSPBuffer(256) SetAudioSessionAsAlwaysPlay()");
    EXPECT_EQ(AudioSettings::GetConfiguration().dspBufferSize, 256);
    EXPECT_EQ(AudioSettings::GetConfiguration().sampleRate, 44100);
    EXPECT_EQ(AudioSettings::restartCount(), 2);
    // Zero is ignored: the size stays 256 and the restart count stays 2.
    Run("AudioSetDSPBuffer(0)");
    EXPECT_EQ(AudioSettings::GetConfiguration().dspBufferSize, 256);
    EXPECT_EQ(AudioSettings::restartCount(), 2);
}

}  // namespace
}  // namespace engine_lua_test
