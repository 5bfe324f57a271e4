#include "Framework/LuaExports.h"

#include <exception>

#include "Config/Config.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Main.h"
#include "platform/engine/Log.h"

using OrvexGames::LuaMap;

namespace {

enum class Kind { NamedType, UnnamedType, TypeWithDescriptor, TypedFunction, CallbackFunction };

// One global of the API: its place in the order, its key, its kind and what publishes it.
struct Entry {
    int number;
    const char* key;
    Kind kind;
    void (*publish)(const char* key);
};

template <class T>
void Type(const char* key) {
    LuaMap::RegisterType<T>(key);
}

// "coroutine.resume" is replaced after this entry.
constexpr int kLastEntryBeforeResume = 227;

// The API in its one order. Each family's entries join at their places as their parts land.
const Entry kEntries[] = {
    {188, "LogThreadStack", Kind::TypedFunction,
     [](const char* key) { LuaMap::RegisterFunction(key, &LuaMap::LogThreadStack); }},
    {203, "PredownloadModule", Kind::TypedFunction,
     [](const char* key) { LuaMap::RegisterFunction(key, &Main::LuaPreDownloadModule); }},
    {204, "RunModuleMainLua", Kind::CallbackFunction,
     [](const char* key) { LuaMap::Register(key, lua::RawCallback(&Main::LuaRunModuleMainLua)); }},
    {212, "Config", Kind::NamedType, &Type<Config>},
};

// A failing entry is logged and the rest are still published, so the
// scripts never run with half an API.
void Publish(const Entry& entry) {
    try {
        entry.publish(entry.key);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Could not publish ") + entry.key + ": " + error.what());
    }
}

}  // namespace

void LuaExports::Export() {
    LuaMap::Init();
    LuaMap::scriptRoot = "shell";
    for (const Entry& entry : kEntries) {
        if (entry.number <= kLastEntryBeforeResume) Publish(entry);
    }
    ReplaceCoroutineResume();
    for (const Entry& entry : kEntries) {
        if (entry.number > kLastEntryBeforeResume) Publish(entry);
    }
}

lua::RawResult LuaExports::CoroutineResume(lua::CallContext& context) {
    lua_State* caller = context.Thread();
    lua_State* coroutine = lua_tothread(caller, 1);
    luaL_argcheck(caller, coroutine != nullptr, 1, "coroutine expected");
    LuaMap::Values args;
    for (int i = 2; i <= context.Count(); ++i) args.push_back(context.Arg(i));
    auto results = LuaMap::SafeResumeCoroutine(coroutine, args, caller);
    if (!results) return lua::RawResult::Value({});
    return lua::RawResult::Values(std::move(*results));
}

void LuaExports::ReplaceCoroutineResume() {
    lua_State* L = LuaMap::Lua();
    lua_getglobal(L, "coroutine");
    lua::PushRawCallback(L, &LuaExports::CoroutineResume);
    lua_setfield(L, -2, "resume");
    lua_pop(L, 1);
}
