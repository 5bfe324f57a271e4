/*
 * Binds each given Lua key to a call into Main: the two functions that may yield the calling
 * worker go in as raw callbacks, the others as ordinary typed functions.
 */
#include "Framework/MainLua.h"

#include "Framework/Lua/LuaMap.h"
#include "Framework/Main.h"

using OrvexGames::LuaMap;

void MainLua::PublishPredownloadModule(const char* key) {
    LuaMap::RegisterFunction(key, &Main::LuaPreDownloadModule);
}

void MainLua::PublishRunModuleMainLua(const char* key) {
    LuaMap::Register(key, lua::RawCallback(&Main::LuaRunModuleMainLua));
}

void MainLua::PublishGetCredentialsFromWeb(const char* key) {
    LuaMap::Register(key, lua::RawCallback(&Main::LuaGetCredentialsFromWeb));
}

void MainLua::PublishGetPlatform(const char* key) {
    LuaMap::RegisterFunction(key, [] { return ToString(Main::ResolveLogicRuntimePlatform()); });
}
