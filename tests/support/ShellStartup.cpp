/*
 * Builds the client side of a start-up against a loopback server, all inside one temporary folder.
 * Serve and its relatives write files that the server reads when they are requested, while boot
 * scripts stay in memory until Start writes them out. Start must therefore come after
 * ReplaceBootScript. From then on Tick drives everything, since the HTTP client and the content
 * system advance through pumps of the engine.
 */
#include "support/ShellStartup.h"

#include <chrono>
#include <filesystem>

#include "Config/Config.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Main.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/frame/Time.h"
#include "platform/gfx/SceneRenderer.h"
#include "support/ShellLua.h"

namespace testing_support {

ShellStartup::ShellStartup(http::HttpSettings httpSettings) {
    server_.emplace(folder_.Path() / "server");
    // The boot endpoint, as the content server answers the bundled boot script.
    server_->Handle("/app-boot", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"serverPath":")" + server_->Url("") + R"("})", "application/json");
    });
    Config::APP_BOOT_PROVIDER = server_->Url("/app-boot");
    // Config outlives this object, so a path set by an earlier test has to be cleared.
    Config::ServerPath.reset();
    engine_ = std::make_unique<engine::Engine>();
    gfx::SceneRenderer::Install(*engine_);
    engine::Application::SetPersistentDataPath((folder_.Path() / "persistent").string());
    std::filesystem::create_directories(folder_.Path() / "persistent");
    engine::Application::SetTemporaryCachePath((folder_.Path() / "cache").string());
    http_ = std::make_unique<http::HttpClient>(httpSettings);
    content_ = std::make_unique<content::ContentSystem>(*http_, folder_.Path() / "cache" / "content");
    media_ = std::make_unique<http::HttpMediaDownloader>(*http_);
    http::MediaDownloader::Install(media_.get());
    videos_ = std::make_unique<http::HttpVideoUrlOpener>(*http_);
    engine::VideoUrlOpener::Install(videos_.get());
    // The pumps reach the client and the content system through this object, which is why the
    // destructor ends the engine first.
    engine_->AddPump([this] { http_->Pump(); });
    engine_->AddPump([this] { content_->Update(); });
    Main::SetContentSystem(content_.get());
    for (const char* name : {"workers", "include", "no_connection", "app_boot"}) {
        bootScripts_[name] = ReadSourceFile(std::string("content/builtin/boot/") + name + ".lua");
    }
}

ShellStartup::~ShellStartup() {
    // The order matters: the engine goes before what its pumps use, each installed pointer is
    // cleared before its object is destroyed, and the HTTP client goes after the objects built on
    // it. The server and the folder, declared first, are destroyed last.
    engine_.reset();
    Main::SetContentSystem(nullptr);
    content_.reset();
    http::MediaDownloader::Install(nullptr);
    media_.reset();
    engine::VideoUrlOpener::Install(nullptr);
    videos_.reset();
    http_.reset();
    OrvexGames::LuaMap::Close();
    OrvexGames::LuaMap::stickyLog = nullptr;
}

void ShellStartup::Serve(const std::string& path, const std::string& text) {
    folder_.Write("server/" + path, text);
}

void ShellStartup::ServeBundledContent() {
    const std::filesystem::path server = std::filesystem::path(NATIVE_SHELL_SOURCE_DIR) / "content" / "server";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server)) {
        if (!entry.is_regular_file()) continue;
        // Forward slashes on every platform, as the path also serves as the URL path.
        const std::string path = entry.path().lexically_relative(server).generic_string();
        Serve(path, ReadSourceFile("content/server/" + path));
    }
}

void ShellStartup::ServeShell(const std::map<std::string, std::string>& scripts,
                              const std::string& platform) {
    std::string entries;
    for (const auto& [name, text] : scripts) {
        Serve("shell/Lua/" + name + ".lua", text);
        if (!entries.empty()) entries += ",";
        // For "main" on Android the file is "../Lua/main.lua", which leads from shell/Android/ to
        // shell/Lua/main.lua. Names go into the JSON unescaped, so they must not contain quotes or
        // backslashes.
        entries +=
            R"({"key":"shell/Lua/)" + name + R"(.lua","file":"../Lua/)" + name + R"(.lua","kind":"text"})";
    }
    Serve("shell/" + platform + "/catalog.json", R"({"entries":[)" + entries + "]}");
}

void ShellStartup::ReplaceBootScript(const std::string& name, const std::string& text) {
    // A name that is not among the bundled ones is added, and Start lists it too.
    bootScripts_[name] = text;
}

Main& ShellStartup::Start() {
    std::string entries;
    for (const auto& [name, text] : bootScripts_) {
        folder_.Write("builtin/boot/" + name + ".lua", text);
        if (!entries.empty()) entries += ",";
        entries += R"({"key":"boot/)" + name + R"(.lua","file":"boot/)" + name + R"(.lua","kind":"text"})";
    }
    const auto catalog = folder_.Write("builtin/catalog.json", R"({"entries":[)" + entries + "]}");
    // Loading advances only with engine ticks, so the loop below runs frames of zero seconds until
    // the catalog is done, before the main object exists.
    builtin_ = content_->LoadCatalog(catalog.string());
    while (!builtin_->IsDone()) engine_->Tick(0.0f);
    engine::GameObject::Create("UI", engine::TransformKind::Rect);
    return *engine::GameObject::Create("Main")->AddComponent<Main>();
}

void ShellStartup::UseFrameClock(float seconds) {
    frameSeconds_ = seconds;
    frameClock_ = true;
    // Read before the clock is replaced, so that time continues from its present value instead of
    // jumping back to 0.
    realTime_ = engine::Time::realtimeSinceStartup();
    engine::Time::SetRealtimeClock([this] { return realTime_; });
}

void ShellStartup::Tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Gives loopback traffic real time to arrive between frames; this wait is not counted on
        // the frame clock.
        http_->WaitForActivity(std::chrono::milliseconds(20));
        // Moved before the tick, so the frame sees its own time: four frames of 0.25 add one
        // second.
        if (frameClock_) realTime_ += frameSeconds_;
        engine_->Tick(frameSeconds_);
    }
}

bool ShellStartup::TickUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Tick();
    }
    // Checked once more, as the last frame may have fulfilled it.
    return done();
}

}  // namespace testing_support
