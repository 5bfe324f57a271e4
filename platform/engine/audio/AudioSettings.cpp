/*
 * Reads and replaces the audio configuration kept in the engine's AudioSettingsState service.
 * GetConfiguration returns a copy, so editing it has no effect until it is passed to Reset, which
 * counts each accepted call.
 */
#include "platform/engine/audio/AudioSettings.h"

#include "platform/engine/audio/detail/AudioSettingsState.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

AudioConfiguration AudioSettings::GetConfiguration() {
    return detail::Service<detail::AudioSettingsState>().configuration;
}

bool AudioSettings::Reset(const AudioConfiguration& configuration) {
    if (configuration.sampleRate <= 0 || configuration.dspBufferSize <= 0) return false;
    auto& state = detail::Service<detail::AudioSettingsState>();
    state.configuration = configuration;
    ++state.restarts;
    return true;
}

int AudioSettings::restartCount() { return detail::Service<detail::AudioSettingsState>().restarts; }

}  // namespace engine
