/*
 * Gives scripts object instances by content key, along two paths. A key found in the preloaded
 * cache is copied at once and the copy's id recorded; any other key goes to the content system,
 * which may suspend the calling worker until the instance exists. ReleasePrefab uses the recorded
 * ids to tell which path an object came from, since each needs its own way of disposal.
 */
#include "Framework/PrefabCache.h"

#include <memory>
#include <unordered_set>
#include <utility>

#include "Framework/KeyListLoad.h"
#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/SuspendedWorker.h"
#include "Framework/Views/View.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/ScriptError.h"

using OrvexGames::ContentSeam;
using OrvexGames::KeyListLoad;
using OrvexGames::LuaMap;

namespace {

KeyListLoad::Cache preloaded;

// The copies made from cached templates, which the content system does not know.
std::unordered_set<int> copies;

const KeyListLoad& Preloading() {
    // Built once, but the seam is looked up for each key, so a load uses whichever seam is
    // installed at that moment.
    static const KeyListLoad load(
        "PreloadPrefabs",
        [](const std::string& key) -> KeyListLoad::Handle { return ContentSeam::Installed().Content().LoadTemplate(key); },
        nullptr);
    return load;
}

engine::Transform* ParentArgument(lua_State* L) {
    // A nil or absent parent is allowed and means none, whereas a transform that has been
    // destroyed raises an error instead of silently placing the object without a parent.
    if (lua_isnoneornil(L, 2)) return nullptr;
    auto* parent = lua::Stack<engine::Transform*>::Check(L, 2);
    if (parent == nullptr) {
        throw lua::ScriptError("bad argument #2 to 'InstantiatePrefab' (the parent transform was destroyed)");
    }
    return parent;
}

}  // namespace

lua::RawResult PrefabCache::PreloadPrefabs(lua::CallContext& context) { return Preloading().Run(context, preloaded); }

lua::RawResult PrefabCache::InstantiatePrefab(lua::CallContext& context) {
    lua_State* L = context.Thread();
    luaL_checktype(L, 1, LUA_TSTRING);
    const std::string key = lua_tostring(L, 1);
    engine::Transform* parent = ParentArgument(L);

    if (const auto cached = preloaded.find(key); cached != preloaded.end()) {
        const auto& loaded = static_cast<const content::TemplateOperation&>(*cached->second);
        engine::GameObject* copy = loaded.Result()->Instantiate(parent);
        // Without this id ReleasePrefab would give the copy to the content system, which did not
        // make it.
        if (copy != nullptr) copies.insert(copy->GetInstanceID());
        return lua::RawResult::Value(LuaMap::ToLua(copy));
    }

    ContentSeam& seam = ContentSeam::Installed();
    std::shared_ptr<content::InstanceOperation> making = seam.Content().Instantiate(key, parent);
    const auto instance = [](const content::InstanceOperation& made) -> engine::GameObject* {
        return made.Result() != nullptr ? made.Result()->object.Get() : nullptr;
    };
    // An instance that is ready already is returned directly, without suspending the worker.
    if (making->IsDone()) return lua::RawResult::Value(LuaMap::ToLua(instance(*making)));

    seam.RegisterPendingDownload(making);
    // Until the worker is known the instance is for nobody, and released when it arrives.
    auto waiting = std::make_shared<std::shared_ptr<OrvexGames::SuspendedWorker>>();
    // Held weakly because the callback belongs to the operation: a shared pointer in it would make
    // the operation keep itself alive.
    std::weak_ptr<content::InstanceOperation> weak = making;
    content::ContentSystem* system = &seam.Content();
    making->OnCompleted([waiting, weak, instance, system](content::Operation&) {
        engine::GameObject* made = instance(*weak.lock());
        // The worker can stop waiting before the load ends. The instance then has no owner and is
        // given back here.
        if (!*waiting || !(*waiting)->IsWaiting()) {
            if (made != nullptr) system->ReleaseInstance(made);
            return;
        }
        (*waiting)->SetResult(LuaMap::ToLua(made));
        (*waiting)->Resume();
    });
    *waiting = OrvexGames::SuspendedWorker::TakeCurrent();
    return lua::RawResult::Yield();
}

void PrefabCache::ReleasePrefab(engine::GameObject* instance) {
    if (instance == nullptr) return;
    // Erasing tests for the id and forgets it in one step.
    if (copies.erase(instance->GetInstanceID()) > 0) {
        engine::Object::Destroy(instance);
        return;
    }
    ContentSeam::Installed().Content().ReleaseInstance(instance);
}

void PrefabCache::FreePreloaded(const std::string& prefix) {
    // "ui/" frees "ui/Shop" but not "gui/Shop", and an empty prefix frees everything. The copies'
    // ids stay, so living copies can still be released.
    std::erase_if(preloaded, [&prefix](const auto& held) { return held.first.starts_with(prefix); });
    orvex::Framework::Views::View::FreePreloaded(prefix);
}
