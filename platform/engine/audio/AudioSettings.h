#pragma once

namespace engine {

// How the engine's audio output runs.
struct AudioConfiguration {
    int sampleRate = 48000;
    // Samples per mixing buffer: smaller is quicker to answer, larger safer.
    int dspBufferSize = 1024;
};

// The audio output of the live engine; headless, it keeps its configuration
// and counts its restarts.
class AudioSettings {
public:
    static AudioConfiguration GetConfiguration();
    // Restarts the audio output with `configuration`; false, and nothing
    // changed, for a configuration without samples.
    static bool Reset(const AudioConfiguration& configuration);
    static int restarts();
};

}  // namespace engine
