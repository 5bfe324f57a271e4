/*
 * Holds the audio configuration in force and the restart count behind AudioSettings.
 */
#pragma once

#include "platform/engine/audio/AudioConfiguration.h"

namespace engine::detail {

struct AudioSettingsState {
    AudioConfiguration configuration;
    int restarts = 0;
};

}  // namespace engine::detail
