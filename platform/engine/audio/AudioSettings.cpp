#include "platform/engine/audio/AudioSettings.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {
struct AudioSettingsState {
    AudioConfiguration configuration;
    int restarts = 0;
};
AudioSettingsState& State() { return detail::Service<AudioSettingsState>(); }
}  // namespace

AudioConfiguration AudioSettings::GetConfiguration() { return State().configuration; }

bool AudioSettings::Reset(const AudioConfiguration& configuration) {
    if (configuration.sampleRate <= 0 || configuration.dspBufferSize <= 0) return false;
    AudioSettingsState& state = State();
    state.configuration = configuration;
    ++state.restarts;
    return true;
}

int AudioSettings::restarts() { return State().restarts; }

}  // namespace engine
