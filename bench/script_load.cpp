// A script load from a local catalog, through the content system and the
// script loader, against reading and compiling the same file directly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/content/ContentSystem.h"
#include "platform/http/HttpClient.h"
#include "platform/lua/State.h"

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

// The script loader's way to the content system, without the shell around it.
class CatalogOnly final : public OrvexGames::ContentSeam {
public:
    explicit CatalogOnly(content::ContentSystem& content) : content_(content) {}
    std::shared_ptr<content::TextOperation> LoadText(const std::string& address) override {
        return content_.LoadText(address);
    }
    std::shared_ptr<content::TemplateOperation> LoadTemplate(const std::string& address) override {
        return content_.LoadTemplate(address);
    }
    content::ContentSystem& Content() override { return content_; }
    std::shared_ptr<content::MixerOperation> LoadMixer(const std::string& address) override {
        return content_.LoadMixer(address);
    }
    std::shared_ptr<content::SoundListOperation> LoadSoundList(const std::string& address) override {
        return content_.LoadSoundList(address);
    }
    bool IsAssetProvided(std::string_view key) override { return content_.HasKey(key); }
    void RegisterPendingDownload(const std::shared_ptr<content::Operation>&) override {}
    int TrackPendingRequest() override { return 0; }
    void EndPendingRequest(int) override {}
    http::HttpClient& Http() override { return content_.Http(); }

private:
    content::ContentSystem& content_;
};

// Through the catalog: a text load by key, ended by the next update, then compiled.
void BM_ScriptLoad_FromCatalog(benchmark::State& state) {
    const auto cache = std::filesystem::temp_directory_path() / "native-shell-bench-cache";
    {
        http::HttpClient http;
        content::ContentSystem content(http, cache);
        CatalogOnly seam(content);
        OrvexGames::ContentSeam::Install(&seam);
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
        OrvexGames::ContentSeam::Install(nullptr);
        LuaMap::Close();
    }
    std::filesystem::remove_all(cache);
}

BENCHMARK(BM_ScriptLoad_ReadAndCompile);
BENCHMARK(BM_ScriptLoad_FromCatalog);

}  // namespace

BENCHMARK_MAIN();
