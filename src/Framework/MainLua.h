#pragma once

// Main's Lua face: the publishers of Main's functions that scripts call, so
// that the registry publishes them without knowing Main.
class MainLua {
public:
    // "PredownloadModule"(id, callback): Main::LuaPreDownloadModule.
    static void PublishPredownloadModule(const char* key);
    // "RunModuleMainLua"(id), which may suspend the calling worker: Main::LuaRunModuleMainLua.
    static void PublishRunModuleMainLua(const char* key);
    // "GetCredentialsFromWeb"(), which suspends the calling worker: Main::LuaGetCredentialsFromWeb.
    static void PublishGetCredentialsFromWeb(const char* key);
    // "GetPlatform"(): the name of Main::ResolveLogicRuntimePlatform.
    static void PublishGetPlatform(const char* key);
};
