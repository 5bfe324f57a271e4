/*
 * Loads view templates, makes views of them under the UI root and takes them down again. Show and
 * Preload share Load, which answers at once from Preloaded or parks the calling coroutine in
 * PendingLoads until Complete resumes it. Instantiate builds and lists a view, Hide unlists it and
 * requests its destruction, and OnDestroy lets go of what it held. Init has to supply the root
 * before a view can be made. ReleaseAll empties the shared tables and strips the listed views of
 * their Lua references.
 */
#include "Framework/Views/View.h"

#include "Framework/Views/ViewUserDataDescriptor.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Framework/Events/GameEventExtensionMethods.h"
#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Lua/Reactive/ReactiveLuaCallback.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Errors.h"
#include "platform/lua/ScriptError.h"

using OrvexGames::LuaMap;

namespace orvex::Framework::Views {

// A template load that callers wait for: every V.Show and V.Preload of its key
// made while it runs waits on it, and it is held in Preloaded once it loads.
struct View::PendingLoad {
    struct Waiter {
        lua::Ref coroutine;
        bool show;
        bool hidePrevious;
    };
    std::shared_ptr<content::TemplateOperation> operation;
    std::vector<Waiter> waiters;
};

namespace {

engine::Handle<engine::GameObject> root;
// Plain pointers in the order shown, newest last. OnDestroy erases its own entry, so a destroyed
// view doesn't stay behind as a dangling pointer.
std::vector<View*> activeViews;

const OrvexGames::LuaReleaseList::Place releasePlace(OrvexGames::LuaReleaseList::Holder::Views, &View::ReleaseAll);

std::string FailedToLoad(bool show, const std::string& key) {
    return std::string(show ? "V.Show: " : "V.Preload: ") + key + " key failed to load";
}

// The text of argument `index` (a string or a number), or the interpreter's bad-argument error.
std::string TextArgument(lua::CallContext& context, int index, const char* function) {
    lua_State* L = context.Thread();
    const int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) {
        throw lua::ScriptError("bad argument #" + std::to_string(index) + " to '" + function +
                               "' (string expected, got " + luaL_typename(L, index) + ")");
    }
    // For a number, lua_tostring also turns the stack slot itself into a string, so 12 is read as
    // "12".
    return lua_tostring(L, index);
}

}  // namespace

std::optional<std::string> View::Layout;

std::map<std::string, std::shared_ptr<content::TemplateOperation>>& View::Preloaded() {
    static std::map<std::string, std::shared_ptr<content::TemplateOperation>> preloaded;
    return preloaded;
}

lua::Ref View::WaitingCoroutine(lua::CallContext& context, const char* function, const std::string& key) {
    lua_State* L = context.Thread();
    // lua_pushthread returns 1 for the main thread, which cannot yield. The pushed thread is
    // popped before the error; otherwise Ref::Pop takes it off the stack.
    if (lua_pushthread(L) == 1) {
        lua_pop(L, 1);
        throw lua::ScriptError(std::string(function) + " has to wait for " + key + ": call it from inside a coroutine");
    }
    return lua::Ref::Pop(L);
}

void View::ResumeWith(const lua::Ref& coroutine, const std::vector<lua::Ref>& values) {
    lua_State* L = coroutine.State();
    coroutine.Push(L);
    lua_State* thread = lua_tothread(L, -1);
    // The reference keeps the thread alive, so its pointer stays valid after the pop. The status
    // test skips a coroutine that is no longer suspended, for example one that has finished
    // meanwhile.
    lua_pop(L, 1);
    if (thread != nullptr && lua_status(thread) == LUA_YIELD) LuaMap::SafeResumeCoroutine(thread, values);
}

std::map<std::string, View::PendingLoad>& View::PendingLoads() {
    static std::map<std::string, View::PendingLoad> loads;
    return loads;
}

void View::Init(engine::GameObject* object) { root = object; }

engine::GameObject* View::Root() { return root.Get(); }

std::string View::ResolveViewWithLayout(const std::optional<std::string>& baseAddress, const std::string& address) {
    const std::string base = baseAddress.value_or("");
    // With base "Main", address "Shop" and Layout "wide" this gives
    // "Main/Prefabs/Shop_wide.prefab". An unset Layout gives "Shop_.prefab", which normally isn't
    // listed and so falls through to the plain name.
    const std::string candidate = base + "/Prefabs/" + address + "_" + Layout.value_or("") + ".prefab";
    if (OrvexGames::ContentSeam::Installed().IsAssetProvided(candidate)) return candidate;
    return base + "/Prefabs/" + address + ".prefab";
}

lua::RawResult View::Show(lua::CallContext& context) { return Load(context, true); }

lua::RawResult View::Preload(lua::CallContext& context) { return Load(context, false); }

lua::RawResult View::Load(lua::CallContext& context, bool show) {
    lua_State* L = context.Thread();
    const char* function = show ? "V.Show" : "V.Preload";
    const std::string address = TextArgument(context, 1, function);
    std::string key = address;
    bool hidePrevious = true;
    if (show) {
        // A nil base address still leaves the flag in the third place.
        const bool hasBase = lua_type(L, 2) == LUA_TSTRING;
        if (hasBase) key = ResolveViewWithLayout(std::string(lua_tostring(L, 2)), address);
        // Show("A", false) reads the flag from place 2, Show("A", "Main", false) and Show("A",
        // nil, false) from place 3. A missing or nil flag means the previous views are hidden.
        const int flag = hasBase || (lua_isnil(L, 2) && context.Count() >= 3) ? 3 : 2;
        hidePrevious = lua_isnoneornil(L, flag) || lua_toboolean(L, flag) != 0;
    } else if (!lua_isnoneornil(L, 2)) {
        key = ResolveViewWithLayout(TextArgument(context, 2, function), address);
    }

    auto& preloaded = Preloaded();
    // A held template is answered without suspending, so this path also works from the main
    // thread.
    if (const auto held = preloaded.find(key); held != preloaded.end()) {
        if (!show) return lua::RawResult::None();
        return lua::RawResult::Value(LuaMap::ToLua(Instantiate(*held->second, key, hidePrevious)));
    }
    auto& pending = PendingLoads();
    if (const auto running = pending.find(key); running != pending.end()) {
        // Joins the running load instead of starting a second one. WaitingCoroutine throws before
        // the entry is added, so a refused caller leaves no waiter behind.
        running->second.waiters.push_back({WaitingCoroutine(context, function, key), show, hidePrevious});
        return lua::RawResult::Yield();
    }

    auto operation = OrvexGames::ContentSeam::Installed().Content().LoadTemplate(key);
    // A load can be finished as soon as it is returned; then the result or the error goes straight
    // to the caller and no coroutine is needed.
    if (operation->IsDone()) {
        if (operation->Status() != content::OperationStatus::Succeeded) throw lua::ScriptError(FailedToLoad(show, key));
        preloaded.try_emplace(key, operation);
        if (!show) return lua::RawResult::None();
        return lua::RawResult::Value(LuaMap::ToLua(Instantiate(*operation, key, hidePrevious)));
    }
    // Taken before anything is registered, so a call from the main thread fails without leaving a
    // pending entry.
    lua::Ref coroutine = WaitingCoroutine(context, function, key);
    OrvexGames::ContentSeam::Installed().RegisterPendingDownload(operation);
    pending[key] = PendingLoad{operation, {{std::move(coroutine), show, hidePrevious}}};
    // Complete looks the waiters up by key, so the entry above has to exist before the callback is
    // attached. The key is captured by value because the callback outlives this call.
    operation->OnCompleted([key](content::Operation&) { Complete(key); });
    return lua::RawResult::Yield();
}

// Each waiter resumes in the order it asked: with its view, with nothing after
// a preload, or with nil and the error when the load or the view failed.
void View::Complete(const std::string& key) {
    auto& pending = PendingLoads();
    const auto found = pending.find(key);
    // ReleaseAll may have emptied the table while the load ran; then there is nobody left to
    // resume.
    if (found == pending.end()) return;
    // Moved out and erased before any coroutine resumes, since a resumed script can call V.Show or
    // V.Preload and change the table. After a failure, such a call for the same key starts a new
    // load.
    PendingLoad load = std::move(found->second);
    pending.erase(found);
    const bool loaded = load.operation->Status() == content::OperationStatus::Succeeded;
    auto& preloaded = Preloaded();
    if (loaded) preloaded.try_emplace(key, load.operation);
    for (const PendingLoad::Waiter& waiter : load.waiters) {
        if (!loaded) {
            const std::string error = FailedToLoad(waiter.show, key);
            engine::Log::Error(error);
            ResumeWith(waiter.coroutine, {lua::Ref(), LuaMap::ToLua(error)});
            continue;
        }
        if (!waiter.show) {
            ResumeWith(waiter.coroutine, {});
            continue;
        }
        View* view = nullptr;
        try {
            view = Instantiate(*preloaded.at(key), key, waiter.hidePrevious);
        } catch (const lua::ScriptError& error) {
            engine::Log::Error(error.Message());
            // One view's script error goes to its own waiter only; the loop carries on with the
            // others.
            ResumeWith(waiter.coroutine, {lua::Ref(), LuaMap::ToLua(error.Message())});
            continue;
        }
        ResumeWith(waiter.coroutine, {LuaMap::ToLua(view)});
    }
}

View* View::Instantiate(const content::TemplateOperation& handle, const std::string& key, bool hidePrevious) {
    engine::GameObject* parent = root.Get();
    if (parent == nullptr) throw lua::ScriptError("V.Show: there is no UI root to show " + key + " under");
    const content::Template* loaded = handle.Result();
    engine::GameObject* object = loaded != nullptr ? loaded->Instantiate(parent->transform()) : nullptr;
    if (object == nullptr) throw lua::ScriptError("Couldn't find a prefab at '" + key + "'");
    // A script error while the view is made (a translation, the event table)
    // takes the half-made object away and reaches the caller.
    try {
        View* view = object->AddComponent<View>();
        view->Parse(key);
        // Runs after Parse, so a view that fails to parse leaves the previous one on screen, and
        // before the new view is listed, so it cannot close the view being made.
        if (hidePrevious) Hide(key);
        activeViews.push_back(view);
        setupLocalizationListener();
        object->SetActive(true);
        return view;
    } catch (...) {
        engine::Object::DestroyImmediate(object);
        throw;
    }
}

void View::Hide(const std::string& key) {
    // Hide on a view erases from activeViews, which would invalidate the loop above, so the
    // matches are collected first. Each handle is tested again in case closing one view took
    // another with it.
    std::vector<engine::Handle<View>> toRemove;
    for (View* view : activeViews) {
        if (view->address == key) toRemove.emplace_back(view);
    }
    for (const auto& view : toRemove) {
        if (view) view->Hide();
    }
}

void View::HideAll() {
    while (!activeViews.empty()) {
        View* last = activeViews.back();
        // Hide returns without unlisting a view that has no object, which would keep this loop
        // running forever, so such entries are dropped here. Objects already due for destruction
        // are only unlisted.
        if (last->gameObject() == nullptr || last->gameObject()->isDestroyRequested()) {
            activeViews.pop_back();
        } else {
            last->Hide();
        }
    }
}

std::vector<View*> View::GetActiveViews() { return activeViews; }

void View::Hide() {
    // A view that is no longer listed was closed before, so a second call does nothing. Unlisting
    // comes first: the object lives on until the end of the frame but no longer counts as active.
    const auto listed = std::find(activeViews.begin(), activeViews.end(), this);
    if (gameObject() == nullptr || listed == activeViews.end()) return;
    activeViews.erase(listed);
    engine::Object::Destroy(gameObject());
}

void View::FreePreloaded(std::string_view prefix) {
    // "Shop/" releases "Shop/Prefabs/A.prefab" but not "Main/Prefabs/A.prefab"; an empty prefix
    // releases every entry. Loads still running are untouched and are held once they succeed.
    std::erase_if(Preloaded(), [prefix](const auto& held) { return held.first.starts_with(prefix); });
}

void View::WARN(const std::string& message) { engine::Log::Info("==> UI Warning: " + message); }

void View::ReleaseAll() {
    ViewUserDataDescriptor::Release();
    // Reset so that the first view of the next Lua state can set up the listener again.
    hasLocalizationListener_ = false;
    PendingLoads().clear();
    PendingLists().clear();
    Preloaded().clear();
    // The views stay listed and their objects stay alive; only their script functions, values and
    // reactive ties are dropped.
    for (View* view : activeViews) {
        view->onDestroy = {};
        view->update = {};
        view->listValues_.clear();
        for (const auto& handler : std::exchange(view->validationHandlers_, {})) {
            ::Reactive::ReactiveState::TrackingManager.StopTracking(handler);
        }
        for (const auto& [rs, observer] : std::exchange(view->reactiveStateNotifications_, {})) {
            rs->RemoveReactiveObserver(observer);
        }
        view->userdata_ = {};
        view->state_.reset();
        view->sprites_.clear();
    }
}

int View::HeldLuaReferenceCount() const {
    // With onDestroy and userdata set, no update, two validation handlers and one dropdown of
    // three values, the count is 2 + 2 + 3 = 7.
    int count = (onDestroy.IsNil() ? 0 : 1) + (update.IsNil() ? 0 : 1) + (userdata_.IsNil() ? 0 : 1) +
                static_cast<int>(validationHandlers_.size() + reactiveStateNotifications_.size() + sprites_.size());
    for (const auto& [dropdown, values] : listValues_) count += static_cast<int>(values.size());
    return count;
}

void View::Update() {
    if (!update.IsNil()) LuaMap::Call(update);
    UpdateSprites();
}

// Every step runs even when a script's step fails; the first error passes on.
void View::OnDestroy() {
    std::exception_ptr failure;
    auto step = [&failure](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
        }
    };
    OrvexGames::Timer::StopOwnedBy(OrvexGames::TaskOwner(this));
    OrvexGames::GameEventExtensionMethods::UnsubscribeAll(*this);
    // Needed for objects destroyed by some way other than Hide, which are still listed at this
    // point.
    std::erase(activeViews, this);
    controls_.clear();
    duplicates_.clear();
    localizedControls_.clear();
    // Scripts are called only while the Lua state is open; the cleanup after this block runs
    // either way.
    if (LuaMap::IsInitialized()) {
        lua_State* L = LuaMap::Thread();
        if (!onDestroy.IsNil()) {
            step([&] {
                onDestroy.Push(L);
                lua::ProtectedCall(L, 0, 0);
            });
        }
        step([&] {
            lua::Ref events = LuaMap::Get(OrvexGames::ContentContract::kEvents);
            if (events.IsNil()) return;
            events.Push(L);
            lua_getfield(L, -1, "emit");
            // Removes the events table from under its function, leaving emit with two arguments,
            // the event name and this view. The table itself isn't passed as self.
            lua_remove(L, -2);
            lua_pushstring(L, "VIEW_DESTROYED");
            lua::Push(L, this);
            lua::ProtectedCall(L, 2, 0);
        });
    }
    for (const auto& handler : std::exchange(validationHandlers_, {})) {
        ::Reactive::ReactiveState::TrackingManager.StopTracking(handler);
    }
    for (const auto& [rs, observer] : std::exchange(reactiveStateNotifications_, {})) {
        rs->RemoveReactiveObserver(observer);
    }
    // Cleared after the view's observers are removed, so they aren't told about it.
    if (state_) step([&] { state_->Clear(); });
    // Released only now because the script's onDestroy had to be callable above.
    onDestroy = {};
    update = {};
    listValues_.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orvex::Framework::Views
