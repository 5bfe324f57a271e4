#pragma once

#include "platform/engine/audio/AudioConfiguration.h"

namespace engine {

// The engine's audio output. Headless, a restart only takes the new
// configuration and is counted.
class AudioSettings {
public:
    static AudioConfiguration GetConfiguration();
    // Restarts the audio output with `configuration`; false, changing
    // nothing, for a sample rate or buffer size that is not positive.
    static bool Reset(const AudioConfiguration& configuration);
    // How often the output has restarted.
    static int restartCount();
};

}  // namespace engine
