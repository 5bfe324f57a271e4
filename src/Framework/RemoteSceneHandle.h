#pragma once

#include <memory>

#include "platform/content/ContentSystem.h"
#include "platform/lua/Class.h"
#include "platform/lua/Function.h"

// A scene that "LoadScene" loaded through the content system, as scripts hold it; its
// one script method unloads the scene.
class RemoteSceneHandle {
public:
    static constexpr const char* kLuaName = "RemoteSceneHandle";

    explicit RemoteSceneHandle(std::shared_ptr<content::SceneOperation> handle) : _handle(std::move(handle)) {}

    // "LoadScene"(key): replaces the current scene with the scene at the key, then resumes
    // the worker with its handle, whether or not it loaded.
    static lua::RawResult LoadScene(lua::CallContext& context);
    // "LoadEmptyScene"(): replaces the current scene with the built-in "EmptyScene".
    static void LoadEmptyScene();

    // Unloads the scene and releases the handle; ends at once when the scene is not loaded
    // (its load failed, or it was unloaded or replaced), else waits for the unload.
    lua::RawResult UnloadScene(lua::CallContext& context);

    std::shared_ptr<content::SceneOperation> _handle;
};

void DescribeLuaType(lua::Class<RemoteSceneHandle>& type);
