/*
 * Loads one key or an array of keys into a shared cache and suspends the calling Lua worker only
 * if something is still running. Run first sorts out cached and repeated keys, then starts the
 * rest, and each load ends in Keep, which fills the cache and the optional result table. Loads
 * that finish later share a Wait, whose count tells the last callback to resume the worker.
 */
#include "Framework/KeyListLoad.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/SuspendedWorker.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/ValueText.h"

namespace OrvexGames {

// One call's loads still running; the worker is there once the call has suspended.
struct KeyListLoad::Wait {
    // Counts failed loads too: each callback lowers it by one, whatever the outcome.
    std::size_t outstanding = 0;
    // Holds the result table while it waits.
    std::shared_ptr<SuspendedWorker> worker;
};

KeyListLoad::KeyListLoad(std::string function, Start start, Value value)
    : function_(std::move(function)), start_(std::move(start)), value_(std::move(value)) {}

lua::RawResult KeyListLoad::Run(lua::CallContext& context, Cache& cache) const {
    lua_State* L = context.Thread();
    lua::Ref table;
    if (value_) {
        lua_newtable(L);
        table = lua::Ref::Pop(L);
    }
    // Keys that need a load, each once: for {"a", "b", "a"} with "b" cached this ends as {"a"},
    // and "b" goes straight to the table.
    std::vector<std::string> keys;
    if (lua_type(L, 1) == LUA_TTABLE) {
        const lua_Integer count = luaL_len(L, 1);
        for (lua_Integer index = 1; index <= count; ++index) {
            lua_pushinteger(L, index);
            lua_gettable(L, 1);
            if (lua_type(L, -1) != LUA_TSTRING) {
                throw lua::ScriptError(function_ + " element arg0[" + std::to_string(index) +
                                       "] is not a string; value: " + lua::GeneralText(L, -1));
            }
            // Copied before the pop, since Lua may collect the string once it is off the stack.
            std::string key = lua_tostring(L, -1);
            lua_pop(L, 1);
            if (const auto cached = cache.find(key); cached != cache.end()) {
                Keep(cache, key, cached->second, table);
            } else if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                keys.push_back(std::move(key));
            }
        }
    } else if (lua_type(L, 1) == LUA_TSTRING) {
        std::string key = lua_tostring(L, 1);
        if (const auto cached = cache.find(key); cached != cache.end()) {
            Keep(cache, key, cached->second, table);
            return AtOnce(table);
        }
        keys.push_back(std::move(key));
    } else {
        throw lua::ScriptError(function_ + " element arg0 should array of string or string; value " +
                               lua::GeneralText(L, 1));
    }
    if (keys.empty()) return AtOnce(table);

    auto wait = std::make_shared<Wait>();
    wait->outstanding = keys.size();
    for (const std::string& key : keys) {
        Handle loading = start_(key);
        if (loading->IsDone()) {
            if (loading->Status() != content::OperationStatus::Succeeded) {
                // Loads started earlier in this loop go on after the throw; their callbacks find
                // no worker and only fill the cache.
                loading->Release();
                throw lua::ScriptError(FailedMessage(key));
            }
            Keep(cache, key, std::move(loading), table);
            --wait->outstanding;
            continue;
        }
        // Weak, so that the callback stored in the operation does not own that same operation.
        std::weak_ptr<content::Operation> weak = loading;
        // The callback refers to this object and to `cache`, so both have to outlive every load
        // still running.
        loading->OnCompleted([this, &cache, key, weak, wait](content::Operation&) {
            Handle loaded = weak.lock();
            if (loaded->Status() == content::OperationStatus::Succeeded) {
                Keep(cache, key, std::move(loaded), wait->worker ? wait->worker->Result() : lua::Ref());
            } else {
                engine::Log::Error(FailedMessage(key));
                loaded->Release();
            }
            // With three keys of which one finished inside the loop, the count stands at 2 and the
            // second callback resumes the worker. A key that failed is then simply absent from the
            // table.
            if (--wait->outstanding == 0 && wait->worker) wait->worker->Resume();
        });
    }
    if (wait->outstanding == 0) return AtOnce(table);
    // The worker has to be stored before the yield, because the callbacks reach the result table
    // and the resumption through it.
    wait->worker = SuspendedWorker::TakeCurrent();
    wait->worker->SetResult(std::move(table));
    return lua::RawResult::Yield();
}

std::string KeyListLoad::FailedMessage(const std::string& key) const {
    return function_ + ": " + key + " key failed loaded";
}

void KeyListLoad::Keep(Cache& cache, const std::string& key, Handle loaded, const lua::Ref& table) const {
    // try_emplace leaves an existing entry alone, so the table value is taken from the handle the
    // cache really holds.
    const Handle& kept = cache.try_emplace(key, std::move(loaded)).first->second;
    if (table.IsNil()) return;
    // Later completions run outside the script call, so the shared state is used instead of the
    // caller's thread.
    lua_State* L = LuaMap::Lua();
    table.Push(L);
    lua_pushstring(L, key.c_str());
    value_(*kept).Push(L);
    // Key and value lie above the table, hence -3; the pop after it leaves the stack as it was.
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

lua::RawResult KeyListLoad::AtOnce(const lua::Ref& table) const {
    return table.IsNil() ? lua::RawResult::None() : lua::RawResult::Value(table);
}

}  // namespace OrvexGames
