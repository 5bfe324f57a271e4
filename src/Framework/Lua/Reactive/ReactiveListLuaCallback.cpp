#include "Framework/Lua/Reactive/ReactiveListLuaCallback.h"

#include <utility>

#include "Framework/Lua/ContentContract.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/lua/Errors.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/StackTop.h"
#include "platform/lua/ValueText.h"

namespace Reactive {

using OrvexGames::LuaMap;

namespace {

lua::Ref Field(const lua::Ref& table, const char* name) {
    lua_State* L = LuaMap::Thread();
    table.Push(L);
    lua_getfield(L, -1, name);
    lua::Ref value = lua::Ref::Pop(L);
    lua_pop(L, 1);
    return value;
}

// Neither nil nor false, as Lua tests a condition.
bool IsTrue(const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    value.Push(L);
    const bool isTrue = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return isTrue;
}

// The error of a source whose element at 0-based `index`, on top of the stack, is no state.
lua::ScriptError NotAState(lua_State* L, int index) {
    return lua::ScriptError("source[" + std::to_string(index + 1) + "] is " + lua::DebugText(L, -1) +
                            ", should be ReactiveState. ReactiveList doesn't support primitive types as input yet!");
}

}  // namespace

ReactiveListLuaCallback::ReactiveListLuaCallback(std::optional<std::string> keyField, lua::Ref callbackTable)
    : BaseReactiveListCallback(std::move(keyField)), callbackTable_(std::move(callbackTable)) {
    getItems_ = Field(callbackTable_, "source");
    filterItems_ = Field(callbackTable_, "filter");
    if (getItems_.IsTable()) getItems_ = LuaMap::ToLua(ReactiveState::Create(nullptr, getItems_));
    newItem_ = Field(callbackTable_, "new");
    updateItem_ = Field(callbackTable_, "reactive");
    removeItem_ = Field(callbackTable_, "remove");
    rearrangeItem_ = Field(callbackTable_, "rearrange");
}

lua::RawResult ReactiveListLuaCallback::LuaCreate(lua::CallContext& context) {
    lua_State* L = context.Thread();
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_getfield(L, 1, "key");
    std::optional<std::string> keyField;
    if (lua_type(L, -1) == LUA_TSTRING) {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        keyField.emplace(text, length);
    }
    lua_pop(L, 1);
    auto list = std::make_shared<ReactiveListLuaCallback>(std::move(keyField), context.Arg(1));
    ReactiveState::TrackingManager.Invalidate(list);
    // The records of what the list reads hold it as well, and it holds what it
    // read, so only the scripts' value tells when the list is no longer wanted.
    const std::shared_ptr<ReactiveListLuaCallback> owned(list.get(), [list](ReactiveListLuaCallback*) mutable {
        ReactiveState::TrackingManager.StopTracking(std::exchange(list, nullptr));
    });
    return lua::RawResult::Value(LuaMap::ToLua(owned));
}

lua::Ref ReactiveListLuaCallback::CallCallbacksHelper(const lua::Ref& view, const lua::Ref& description) {
    lua_State* L = LuaMap::Thread();
    lua_getglobal(L, OrvexGames::ContentContract::kReactiveListCallbacksHelper);
    view.Push(L);
    description.Push(L);
    lua::ProtectedCall(L, 2, 1);
    return lua::Ref::Pop(L);
}

void ReactiveListLuaCallback::GetItems(Items& toList) {
    lua_State* L = LuaMap::Thread();
    const lua::StackTop top(L);
    // The source stays on the stack, which keeps it for the walk.
    if (getItems_.IsFunction()) {
        LuaMap::Call(getItems_).Push(L);
    } else {
        getItems_.Push(L);
    }
    const int source = lua_gettop(L);
    if (lua_isnil(L, source)) return;
    const bool filtered = IsTrue(filterItems_);
    // A filter may let go of the items it passed, and a Lua table popped off
    // the stack no longer holds them: then every item is kept.
    auto append = [&](std::shared_ptr<ReactiveState> item) {
        if (filtered && !IsTrue(LuaMap::Call(filterItems_, item))) return;
        toList.States.push_back(item.get());
        toList.Kept.push_back(std::move(item));
    };
    // The length is read at each step: a filter may change the source.
    if (ReactiveState* state = ReactiveState::AsReactiveState(L, source)) {
        toList.AllKept = filtered;
        for (int i = 0; i < state->GetArrayLen(true); ++i) {
            if (slotReads_.size() <= static_cast<std::size_t>(i)) slotReads_.resize(i + 1);
            const ReactiveState::Entry* slot = state->RereadSlot(i + 1, slotReads_[i]);
            if (slot == nullptr || !slot->Child) {
                if (slot != nullptr && slot->Value) {
                    slot->Value->Push(L);
                } else {
                    lua_pushnil(L);
                }
                throw NotAState(L, i);
            }
            if (filtered) {
                append(slot->Child);
            } else {
                toList.States.push_back(slot->Child.get());
            }
        }
    } else if (lua_istable(L, source)) {
        toList.AllKept = true;
        for (int i = 0; i < static_cast<int>(lua_rawlen(L, source)); ++i) {
            lua_rawgeti(L, source, i + 1);
            ReactiveState* item = ReactiveState::AsReactiveState(L, -1);
            if (item == nullptr) throw NotAState(L, i);
            lua_pop(L, 1);
            append(item->shared_from_this());
        }
    } else {
        throw lua::ScriptError("source field must resolve to table or ReactiveState");
    }
}

lua::Ref ReactiveListLuaCallback::NewItem(const std::shared_ptr<ReactiveState>& rs) { return LuaMap::Call(newItem_, rs); }

void ReactiveListLuaCallback::UpdateItem(const std::shared_ptr<ReactiveState>& rs, const lua::Ref& entry, int index) {
    if (!updateItem_.IsNil()) LuaMap::Call(updateItem_, rs, entry, index);
}

void ReactiveListLuaCallback::RemoveItem(const lua::Ref& entry) {
    if (!removeItem_.IsNil()) LuaMap::Call(removeItem_, entry);
}

void ReactiveListLuaCallback::RearrangedItems(const std::vector<lua::Ref>& entries) {
    if (!rearrangeItem_.IsNil()) LuaMap::Call(rearrangeItem_, entries);
}

void ReactiveListLuaCallback::ReleaseCallbacks() {
    for (lua::Ref* value : {&callbackTable_, &getItems_, &newItem_, &updateItem_, &removeItem_, &rearrangeItem_,
                            &filterItems_}) {
        *value = lua::Ref();
    }
}

}  // namespace Reactive
