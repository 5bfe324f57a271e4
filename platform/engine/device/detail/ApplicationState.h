/*
 * Holds the application's state for the engine, starting as a playing Android player outside the
 * editor, with empty paths and no quit requested.
 */
#pragma once

#include <string>

#include "platform/engine/device/RuntimePlatform.h"
#include "platform/engine/frame/Event.h"

namespace engine::detail {

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Android;
    bool editor = false;
    bool playing = true;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string dataPath;
    std::string streamingAssetsPath;
    bool quitRequested = false;
    Event quitting;
    Event lowMemory;
};

}  // namespace engine::detail
