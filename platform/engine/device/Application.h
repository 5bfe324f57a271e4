#pragma once

#include <string>

#include "platform/engine/device/RuntimePlatform.h"
#include "platform/engine/frame/Event.h"

namespace engine {

// Application settings and events of the live engine. The host sets the
// emulated device; tests set what they need.
class Application {
public:
    static RuntimePlatform platform();  // Android unless set
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();  // false unless set
    static void SetEditor(bool editor);
    // False while the editor is in edit mode; true unless set.
    static bool isPlaying();
    static void SetPlaying(bool playing);

    // Folders for files that persist and for cache files; the host makes them.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);
    // The application's own content, installed with it and read-only.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // Files shipped beside the application's content, read as they are.
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // Asks to quit. The first call raises quitting() and then saves the player
    // preferences; the host's frame loop ends when isQuitRequested().
    static void Quit();
    static bool isQuitRequested();
    static Event& quitting();

    // The operating system reported low memory: raises lowMemory().
    static void RaiseLowMemory();
    static Event& lowMemory();
};

}  // namespace engine
