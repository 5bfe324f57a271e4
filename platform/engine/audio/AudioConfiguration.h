#pragma once

namespace engine {

// How the engine's audio output runs.
struct AudioConfiguration {
    int sampleRate = 48000;
    // Samples per mixing round: smaller means less delay, larger fewer dropouts.
    int dspBufferSize = 1024;
    int numVirtualVoices = 512;
    int numRealVoices = 32;
};

}  // namespace engine
