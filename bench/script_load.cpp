// A script load from a local catalog, through the content system and the
// script loader, against reading and compiling the same file directly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Framework/Lua/LuaMap.h"
#include "platform/content/ContentSystem.h"
#include "platform/http/HttpClient.h"
#include "platform/lua/State.h"
#include "tests/support/ShellContentSeam.h"

namespace {

using OrvexGames::LuaMap;

const std::filesystem::path kContent = std::filesystem::path(NATIVE_SHELL_SOURCE_DIR) / "content";

// Baseline: read the file and compile it.
void BM_ScriptLoad_ReadAndCompile(benchmark::State& state) {
    lua_State* L = lua::NewSandboxedState();
    const auto file = kContent / "builtin" / "boot" / "include.lua";
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        lua::Compile(L, text.str(), "boot/include");
        lua_pop(L, 1);
    }
    lua_close(L);
}

// Through the catalog: a text load by key, ended by the next update, then compiled.
void BM_ScriptLoad_FromCatalog(benchmark::State& state) {
    const auto cache = std::filesystem::temp_directory_path() / "native-shell-bench-cache";
    {
        http::HttpClient http;
        content::ContentSystem content(http, cache);
        testing_support::ShellContentSeam seam(content);
        LuaMap::Init();
        LuaMap::scriptRoot = "shell";
        luaL_dostring(LuaMap::Lua(), "function __includeFactory() end");
        auto catalog = content.LoadCatalog((kContent / "builtin" / "catalog.json").string());
        while (!catalog->IsDone()) content.Update();
        for (auto _ : state) {
            bool loaded = false;
            LuaMap::LoadLuaAsync("boot", std::string("include"), [&](lua::Ref) { loaded = true; });
            while (!loaded) content.Update();
        }
        LuaMap::Close();
    }
    std::filesystem::remove_all(cache);
}

BENCHMARK(BM_ScriptLoad_ReadAndCompile);
BENCHMARK(BM_ScriptLoad_FromCatalog);

}  // namespace

BENCHMARK_MAIN();
