/*
 * Loads and unloads scenes for scripts by suspending the calling worker and resuming it from the
 * operation's completion callback. LoadScene wraps the finished operation in a handle, and
 * UnloadScene later uses that operation to find the scene.
 */
#include "Framework/RemoteSceneHandle.h"

#include <utility>

#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/SuspendedWorker.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Scene.h"

using OrvexGames::ContentSeam;
using OrvexGames::LuaMap;
using OrvexGames::SuspendedWorker;

lua::RawResult RemoteSceneHandle::LoadScene(lua::CallContext& context) {
    luaL_checktype(context.Thread(), 1, LUA_TSTRING);
    const std::string key = lua_tostring(context.Thread(), 1);
    // Taken before the load begins, because outside a worker this raises, and no load is then left
    // running.
    std::shared_ptr<SuspendedWorker> worker = SuspendedWorker::TakeCurrent();
    ContentSeam& seam = ContentSeam::Installed();
    std::shared_ptr<content::SceneOperation> loading = seam.Content().LoadScene(key);
    seam.RegisterPendingDownload(loading);
    std::weak_ptr<content::SceneOperation> weak = loading;
    loading->OnCompleted([worker, weak](content::Operation&) {
        // If the worker no longer waits, no handle is made and nothing resumes.
        if (!worker->IsWaiting()) return;
        worker->SetResult(LuaMap::ToLua(std::make_shared<RemoteSceneHandle>(weak.lock())));
        worker->Resume();
    });
    return lua::RawResult::Yield();
}

void RemoteSceneHandle::LoadEmptyScene() { engine::Engine::Instance().LoadEmptyScene("EmptyScene"); }

lua::RawResult RemoteSceneHandle::UnloadScene(lua::CallContext&) {
    // Emptying the member first makes a second UnloadScene find null and return at once.
    const std::shared_ptr<content::SceneOperation> loaded = std::exchange(_handle, nullptr);
    const engine::Scene* scene = loaded ? loaded->Result() : nullptr;
    if (scene == nullptr || !scene->isLoaded()) {
        // With no loaded scene there is nothing to unload, but the operation itself must still be
        // released.
        if (loaded) loaded->Release();
        return lua::RawResult::None();
    }
    std::shared_ptr<content::Operation> unloading = ContentSeam::Installed().Content().UnloadScene(*loaded);
    // An unload that has finished already needs no worker, so this also works outside one.
    if (unloading->IsDone()) return lua::RawResult::None();
    // Outside a worker this raises with the unload under way, and nothing resumes.
    std::shared_ptr<SuspendedWorker> worker = SuspendedWorker::TakeCurrent();
    unloading->OnCompleted([worker](content::Operation&) { worker->Resume(); });
    return lua::RawResult::Yield();
}
