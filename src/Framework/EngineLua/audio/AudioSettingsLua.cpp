// The scripts' audio-output functions.
#include "Framework/EngineLua/audio/AudioLua.h"
#include "platform/engine/audio/AudioSettings.h"

namespace engine {

void AudioSetDSPBuffer(int size) {
    AudioConfiguration configuration = AudioSettings::GetConfiguration();
    configuration.dspBufferSize = size;
    AudioSettings::Reset(configuration);
}

// The audio session of the platform needs nothing here.
void SetAudioSessionAsAlwaysPlay() {}

}  // namespace engine
