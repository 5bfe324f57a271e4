/*
 * Connects a view to reactive state and to scripts that run each frame. Handlers and lists are
 * handed to the shared tracking manager and also held by the view in validationHandlers_. A
 * reactive list may first need its item template: ReactiveList then parks the calling coroutine in
 * PendingLists, and CompleteList makes the list and resumes the caller once the load ends. Loaded
 * templates are kept in Preloaded, so a later list with the same path is made at once. The sprites
 * made by Sprite are updated by UpdateSprites until KillSprite drops them.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveListLuaCallback.h"
#include "Framework/Lua/Reactive/ReactiveLuaCallback.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Views/View.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Errors.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/StackTop.h"
#include "platform/lua/ValueText.h"

using OrvexGames::LuaMap;

namespace orvex::Framework::Views {

// Held through shared_ptr so that the view's list and the snapshot in UpdateSprites share one set
// of flags; a copy by value would miss a kill during the walk.
struct View::ScriptSprite {
    lua::Ref table;
    bool killed = false;
    // A sprite that cannot be updated is reported once.
    bool reported = false;
};

namespace {

constexpr const char* kReactiveList = "V.ReactiveList";

std::string ListFailedToLoad(const std::string& key) { return std::string(kReactiveList) + ": " + key + " key failed to load"; }

// The text of the description's field `name`, read raw: a string or a number, else none.
std::optional<std::string> RawText(lua_State* L, int table, const char* name) {
    const lua::StackTop top(L);
    lua_pushstring(L, name);
    // `table` must be an absolute index: the name pushed above would shift a relative one. The raw
    // read runs no metamethods.
    lua_rawget(L, table);
    const int type = lua_type(L, -1);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return std::nullopt;
    size_t length = 0;
    // Converts a number in place, but only in the stack's copy, so the field in the description
    // keeps its type. A key of 7 comes back as "7".
    const char* text = lua_tolstring(L, -1, &length);
    return std::string(text, length);
}

void SetRawText(lua_State* L, int table, const char* name, const std::string& text) {
    lua_pushstring(L, name);
    lua_pushlstring(L, text.data(), text.size());
    lua_rawset(L, table);
}

std::string DebugTextOf(const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    const lua::StackTop top(L);
    value.Push(L);
    return lua::DebugText(L, -1);
}

// compare clamps the range to the text's length, so a text shorter than the prefix gives false
// instead of failing.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first: for a shorter text the subtraction would wrap around and
    // compare would throw std::out_of_range.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A function, or a value whose metatable makes it one.
bool IsCallable(lua_State* L, int index) {
    if (lua_isfunction(L, index)) return true;
    // When there is no "__call" field nothing is pushed, so there is nothing to pop; otherwise the
    // pop below restores the stack.
    if (luaL_getmetafield(L, index, "__call") == 0) return false;
    lua_pop(L, 1);
    return true;
}

}  // namespace

// One list for all views, since a completed load knows only its operation and has to find the
// waiting view and coroutine from that.
std::vector<View::PendingList>& View::PendingLists() {
    static std::vector<PendingList> lists;
    return lists;
}

View* View::AddReactiveHandler(const lua::Ref& callback) {
    auto handler = std::make_shared<::Reactive::ReactiveLuaCallback>(callback, LuaMap::ToLua(this));
    ::Reactive::ReactiveState::TrackingManager.Invalidate(handler);
    // The move has to follow Invalidate, which would otherwise receive an empty pointer.
    validationHandlers_.push_back(std::move(handler));
    return this;
}

View* View::AddReactiveObserver(const std::shared_ptr<::Reactive::ReactiveState>& rs, const lua::Ref& callback) {
    // Stores the state next to what its registration returned, so the state stays alive as long as
    // the entry does.
    reactiveStateNotifications_.emplace_back(rs, rs->AddReactiveObserver(callback));
    return this;
}

// Ends in one of three ways: with no path or a known template the list is made at once, a load
// that is already done is used directly, and otherwise the caller yields until CompleteList
// resumes it. In the first two cases the view is returned, so calls can be chained.
lua::RawResult View::ReactiveList(lua::CallContext& context) {
    lua_State* L = context.Thread();
    // Index 1 is the view itself, which is why the error below calls this argument #1.
    constexpr int description = 2;
    if (lua_type(L, description) != LUA_TTABLE) {
        throw lua::ScriptError(std::string("bad argument #1 to '") + kReactiveList + "' (table expected, got " +
                               luaL_typename(L, description) + ")");
    }
    const std::optional<std::string> keyField = RawText(L, description, "key");
    std::optional<std::string> path = RawText(L, description, "path");
    std::optional<std::string> baseAddress = RawText(L, description, "baseAddress");
    if (path) {
        if (!baseAddress) {
            // Derives the base from the view's own address: "Shop/Prefabs/Main.prefab" gives
            // "Shop". An address without "/Prefabs" leaves the base unset, and the folder below
            // becomes "/Prefabs/".
            if (const auto prefabs = address.find("/Prefabs"); prefabs != std::string::npos) {
                baseAddress = address.substr(0, prefabs);
                SetRawText(L, description, "baseAddress", *baseAddress);
            }
        }
        // A description that made a list before holds the key already.
        const std::string folder = baseAddress.value_or("") + "/Prefabs/";
        // With base "Shop", a path "Shop/Prefabs/Item.prefab" is kept as it is, while "Item" is
        // resolved. Without this test, a description used twice would have its resolved path
        // resolved again.
        if (!(StartsWith(*path, folder) && EndsWith(*path, ".prefab"))) path = ResolveViewWithLayout(baseAddress, *path);
        SetRawText(L, description, "path", *path);
    }
    // Runs after path and baseAddress were written back, so the helper sees the resolved values in
    // the description.
    lua::Ref callbacks = ::Reactive::ReactiveListLuaCallback::CallCallbacksHelper(LuaMap::ToLua(this), context.Arg(description));
    if (!callbacks.IsTable()) {
        throw lua::ScriptError(std::string(kReactiveList) + ": " + OrvexGames::ContentContract::kReactiveListCallbacksHelper +
                               " gave " + DebugTextOf(callbacks) + " instead of a table of list options");
    }

    auto& preloaded = Preloaded();
    if (!path || preloaded.contains(*path)) {
        CreateList(keyField, callbacks);
        return lua::RawResult::Value(LuaMap::ToLua(this));
    }
    auto operation = OrvexGames::ContentSeam::Installed().Content().LoadTemplate(*path);
    if (operation->IsDone()) {
        // The caller has not yielded yet, so a failure can be thrown as a script error here. A
        // failure after the yield is returned as nil and a message instead.
        if (operation->Status() != content::OperationStatus::Succeeded) throw lua::ScriptError(ListFailedToLoad(*path));
        preloaded.try_emplace(*path, operation);
        CreateList(keyField, callbacks);
        return lua::RawResult::Value(LuaMap::ToLua(this));
    }
    lua::Ref coroutine = WaitingCoroutine(context, kReactiveList, *path);
    OrvexGames::ContentSeam::Installed().RegisterPendingDownload(operation);
    // The entry has to exist before the completion callback is attached, since CompleteList looks
    // it up by operation and does nothing when it finds none.
    PendingLists().push_back({operation, *path, engine::Handle<engine::Component>(this), std::move(coroutine), keyField, std::move(callbacks)});
    // Captures the operation and not the view, which may be destroyed during the load.
    operation->OnCompleted([operation](content::Operation&) { CompleteList(operation); });
    return lua::RawResult::Yield();
}

// A list is made only for a view that still exists; its caller resumes with
// the view, or with nil and the error when the template failed.
void View::CompleteList(const std::shared_ptr<content::TemplateOperation>& operation) {
    auto& pending = PendingLists();
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&operation](const PendingList& list) { return list.operation == operation; });
    if (found == pending.end()) return;
    // Moved out and erased before anything is resumed: the resumed script may call ReactiveList
    // again, and growing the vector would invalidate `found`. If several entries wait for one
    // operation, each completion takes the first one left.
    PendingList list = std::move(*found);
    pending.erase(found);
    if (operation->Status() != content::OperationStatus::Succeeded) {
        const std::string error = ListFailedToLoad(list.key);
        engine::Log::Error(error);
        ResumeWith(list.coroutine, {lua::Ref(), LuaMap::ToLua(error)});
        return;
    }
    // Recorded before the view is checked, so the loaded template serves later lists even when
    // this view is gone.
    Preloaded().try_emplace(list.key, operation);
    auto* view = static_cast<View*>(list.view.Get());
    if (view == nullptr || view->gameObject() == nullptr || view->gameObject()->isDestroyRequested()) {
        // A vanished view is no load error, so the caller gets nil without a message.
        ResumeWith(list.coroutine, {lua::Ref()});
        return;
    }
    view->CreateList(list.keyField, list.callbacks);
    ResumeWith(list.coroutine, {LuaMap::ToLua(view)});
}

void View::CreateList(const std::optional<std::string>& keyField, const lua::Ref& callbacks) {
    auto list = std::make_shared<::Reactive::ReactiveListLuaCallback>(keyField, callbacks);
    ::Reactive::ReactiveState::TrackingManager.Invalidate(list);
    validationHandlers_.push_back(std::move(list));
}

// Created on first use and then kept, so repeated reads give the same state.
const std::shared_ptr<::Reactive::ReactiveState>& View::State() {
    if (!state_) state_ = std::make_shared<::Reactive::ReactiveState>();
    return state_;
}

const lua::Ref& View::UserData() {
    if (userdata_.IsNil()) userdata_ = LuaMap::CreateTable();
    return userdata_;
}

lua::Ref View::Sprite(const lua::Ref& component) {
    lua::Ref sprite = LuaMap::Call(OrvexGames::ContentContract::kSprite, component);
    // Holds a reference to the same table that the script receives, which lets KillSprite find the
    // entry by comparing references.
    sprites_.push_back(std::make_shared<ScriptSprite>(ScriptSprite{sprite}));
    return sprite;
}

void View::KillSprite(const lua::Ref& sprite) {
    std::erase_if(sprites_, [&sprite](const std::shared_ptr<ScriptSprite>& held) {
        if (!(held->table == sprite)) return false;
        // Erasing the entry does not reach a snapshot that UpdateSprites may be walking; the flag
        // makes that walk skip the sprite.
        held->killed = true;
        return true;
    });
}

// Walks a snapshot, so sprites made or killed by an "update" count from the
// next frame (a killed one at once). A script error is logged and ends the walk.
void View::UpdateSprites() {
    if (sprites_.empty()) return;
    lua_State* L = LuaMap::Thread();
    const auto sprites = sprites_;
    for (const auto& sprite : sprites) {
        if (sprite->killed) continue;
        const lua::StackTop top(L);
        sprite->table.Push(L);
        const bool isTable = lua_istable(L, -1);
        if (isTable) {
            lua_pushstring(L, "update");
            // Read raw, so "update" must be a field of the sprite's own table; one inherited
            // through "__index" is not found.
            lua_rawget(L, -2);
        }
        // When the value is no table nothing was pushed on top of it, so isTable must be tested
        // before the top of the stack is taken for the update function.
        if (!isTable || !IsCallable(L, -1)) {
            if (!sprite->reported) {
                sprite->reported = true;
                engine::Log::Error("A script sprite of " + address + " has no update function and is skipped: " +
                                   DebugTextOf(sprite->table));
            }
            continue;
        }
        try {
            // The function is called without arguments, so it does not receive its sprite.
            lua::ProtectedCall(L, 0, 0);
        } catch (const lua::ScriptError& error) {
            LuaMap::OutputError(LuaMap::CallStackToHumanReadableString(error.Message(), error.Stack()));
            // Rethrown after logging, so the caller learns of it too; the sprites after this one
            // miss their update in this frame.
            throw;
        }
    }
}

}  // namespace orvex::Framework::Views
