#include "Framework/Main.h"

#include <locale>
#include <stdexcept>

#include "Config/Config.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/LuaExports.h"
#include "Framework/Utils/Coroutines.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TrackedContentOperation.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/scene/GameObject.h"

using OrvexGames::LuaMap;

Main* Main::inst_ = nullptr;
content::ContentSystem* Main::contentSystem_ = nullptr;
std::vector<Main::CredentialsCallback> Main::WebCredentialsCallback;

namespace {

constexpr const char* kFirstLevel = "Intro";

bool IsModuleGameId() { return !Config::GameId.empty() && Config::GameId != "shell"; }

// Checks the flag once per frame. The wait is a named object: g++ 12 destroys
// a temporary in a co_await expression twice.
engine::Routine WaitForFlag(std::shared_ptr<bool> done) {
    engine::WaitUntil until{[done] { return *done; }};
    co_await std::move(until);
}

// Whether the first character of a UTF-8 text is a letter, of any script.
bool StartsWithLetter(const std::string& text) {
    if (text.empty()) return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return std::isalpha(lead) != 0;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || static_cast<int>(text.size()) < length) return false;
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    static const std::locale unicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return std::isalpha(static_cast<wchar_t>(codePoint), unicode);
}

// Scripts can destroy the shell's object; the calls that need it then fail.
Main& LiveInstance() {
    if (Main::Instance() == nullptr) throw lua::ScriptError("The shell's main object is gone");
    return *Main::Instance();
}

// An attempt that failed within the frame it started in waits for the next
// one, so retries never spin inside a frame.
engine::Routine NextAttempt(int startFrame) {
    if (engine::Time::frameCount() == startFrame) co_await engine::NextFrame{};
}

}  // namespace

content::ContentSystem& Main::ContentSystem() {
    if (contentSystem_ == nullptr) throw std::logic_error("the shell has no content system");
    return *contentSystem_;
}

bool Main::IsAssetProvided(std::string_view key) {
    return contentSystem_ != nullptr && contentSystem_->HasKey(key);
}

// Before the start-up has made the tracker there is nothing to report to.
void Main::RegisterPendingDownload(const std::shared_ptr<content::Operation>& operation) {
    if (inst_ == nullptr || !inst_->loadingProgress_) return;
    inst_->loadingProgress_->AddOperationProgress(
        std::make_shared<OrvexGames::TrackedContentOperation>(operation));
}

int Main::AddPendingRequest() {
    if (inst_ == nullptr || !inst_->loadingProgress_) return 0;
    return inst_->loadingProgress_->AddPendingRequest();
}

void Main::RemovePendingRequest(int handle) {
    if (inst_ == nullptr || !inst_->loadingProgress_) return;
    inst_->loadingProgress_->RemovePendingRequest(handle);
}

void Main::Awake() {
    if (inst_ != nullptr && inst_ != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    inst_ = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void Main::Start() {
    if (inst_ == this) StartRoutine(StartUp());
}

void Main::OnDestroy() {
    if (inst_ != this) return;
    inst_ = nullptr;
    LuaMap::stickyLog = nullptr;
}

engine::Routine Main::StartUp() {
    // 1. The engine's services start initialising; the shell does not wait for them.
    co_await engine::NextFrame{};

    // 2. The shell's own services and the Lua API.
    loadingProgress_ = std::make_unique<OrvexGames::LoadingProgress>();
    engine::Time::SetTargetFrameRate(60);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    stickyLogger_ = std::make_unique<orvex::Framework::Debug::StickyLogger>();
    LuaMap::stickyLog = [logger = stickyLogger_.get()](const std::string& key, const std::string& text) {
        logger->Set(key, text);
    };
    // The views' UI root, the URL media caches, the project services and the
    // object-template pools are set up here as they land.
    LuaExports::Export();
    // Audio initialises here as it lands.

    // 3. The boot scripts.
    co_await ExecuteBootLua();

    // 4. The content-catalog system; its outcome is not looked at.
    co_await ContentSystem().Initialize();

    // 5. The shell catalog.
    co_await LoadShellCatalog();

    // 6.-7. The master mixer and the shell's sound list join with audio.

    // 8. The shell's main script.
    co_await RunShellMainLua();

    // 9. The first level, or in the editor the module named by Config.GameId.
    co_await FirstLevelOrModule();

    // 10.
    startupCompleted_ = true;
}

engine::Routine Main::FirstLevelOrModule() {
    if (engine::Application::isEditor() && IsModuleGameId()) {
        co_await PredownloadModule(Config::GameId);
        co_await RunModuleMainLua(Config::GameId);
    } else {
        co_await LoadLevel(kFirstLevel);
    }
}

engine::Routine Main::ExecuteBootLua() {
    auto done = std::make_shared<bool>(false);
    LuaMap::DoBootFiles("boot", {"workers", "include", "no_connection"}, [done] {
        LuaMap::LoadLuaAsync("boot", std::string("app_boot"), [done](lua::Ref chunk) {
            LuaMap::RunLuaCallbackInWorker(LuaMap::ChainFunctions(chunk, [done] { *done = true; }));
        });
    });
    co_await WaitForFlag(done);
}

engine::Routine Main::RunScriptInWorker(std::optional<std::string> baseAddress, std::string path) {
    auto done = std::make_shared<bool>(false);
    LuaMap::LoadLuaAsync(baseAddress, path, [done](lua::Ref chunk) {
        LuaMap::RunLuaCallbackInWorker(LuaMap::ChainFunctions(chunk, [done] { *done = true; }));
    });
    co_await WaitForFlag(done);
}

engine::Routine Main::RunShellMainLua() { co_await RunScriptInWorker(std::nullopt, "main"); }

engine::Routine Main::LoadLevel(std::string id) {
    auto done = std::make_shared<bool>(false);
    lua::Ref chained = LuaMap::ChainFunctions(LuaMap::Get("loadLevel"), [done] { *done = true; });
    LuaMap::RunLuaCallbackInWorker(chained, id);
    co_await WaitForFlag(done);
}

std::string Main::CatalogPlatform() { return ToString(ResolveAssetsRuntimePlatform()); }

engine::Routine Main::LoadCatalogUntilLoaded(std::string address) {
    while (true) {
        const int startFrame = engine::Time::frameCount();
        auto load = ContentSystem().LoadCatalog(address);
        RegisterPendingDownload(load);
        co_await load;
        if (load->Status() == content::OperationStatus::Succeeded) {
            heldOperations_.push_back(load);
            co_return;
        }
        load->Release();
        co_await NextAttempt(startFrame);
    }
}

engine::Routine Main::DownloadUntilDownloaded(std::vector<std::string> keys) {
    while (true) {
        const int startFrame = engine::Time::frameCount();
        auto download = ContentSystem().DownloadDependencies(keys);
        RegisterPendingDownload(download);
        co_await download;
        if (download->Status() == content::OperationStatus::Succeeded) {
            heldOperations_.push_back(download);
            co_return;
        }
        download->Release();
        co_await NextAttempt(startFrame);
    }
}

engine::Routine Main::LoadShellCatalog() {
    co_await LoadCatalogUntilLoaded(Config::ServerPath.value_or("") + "/shell/" + CatalogPlatform() +
                                    "/catalog.json");
}

std::string Main::CheckModuleId(const std::string& id) {
    if (!StartsWithLetter(id))
        throw lua::ScriptError("Invalid game id (arg 0), first character must be a letter " + id);
    return id.back() == '/' ? id.substr(0, id.size() - 1) : id;
}

engine::Routine Main::PredownloadModule(std::string id) {
    const std::string module = CheckModuleId(id);
    if (engine::Application::isEditor() && id == Config::GameId) co_return;
    const std::string address =
        Config::ServerPath.value_or("") + "/games/" + module + "/" + CatalogPlatform() + "/catalog.json";
    co_await LoadCatalogUntilLoaded(address);
    auto* catalog = static_cast<content::CatalogOperation*>(heldOperations_.back().get())->Result();
    co_await DownloadUntilDownloaded(catalog->Keys());
}

engine::Routine Main::RunModuleMainLua(std::string id) {
    const std::string module = CheckModuleId(id);
    // The module's sound list joins with audio.
    co_await RunScriptInWorker(module, "main");
    LuaMap::Call("onGameMainLuaCompleted");
}

void Main::LuaPreDownloadModule(const std::string& id, const lua::Ref& callback) {
    Main& main = LiveInstance();
    main.StartRoutine(OrvexGames::Coroutines::Chain(
        main.PredownloadModule(id), [callback] { LuaMap::RunLuaCallbackInWorker(callback); }));
}

lua::RawResult Main::LuaRunModuleMainLua(lua::CallContext& context) {
    // A text, not a number the interpreter would turn into one.
    luaL_checktype(context.Thread(), 1, LUA_TSTRING);
    const std::string id = context.Get<std::string>(1);
    Main& main = LiveInstance();
    auto suspended = std::make_shared<bool>(false);
    lua::Ref worker = LuaMap::GetCurrentWorkerHandle(true);
    // Whichever comes second, the routine's end or the suspension, resumes.
    auto rendezvous = [suspended, worker] {
        if (*suspended) {
            LuaMap::ResumeWorkerByHandle({worker});
        } else {
            *suspended = true;
        }
    };
    main.StartRoutine(OrvexGames::Coroutines::Chain(main.RunModuleMainLua(id), rendezvous));
    if (*suspended) return lua::RawResult::None();
    *suspended = true;
    return lua::RawResult::Yield();
}

void Main::SetCredentialsFromWeb(const std::string& credentials) {
    const std::vector<CredentialsCallback> waiting = std::move(WebCredentialsCallback);
    WebCredentialsCallback.clear();
    for (const auto& callback : waiting) callback(credentials);
}

EPlatform Main::ConvertPlatform(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::IPhonePlayer:
            return EPlatform::iOS;
        case engine::RuntimePlatform::WindowsPlayer:
            return EPlatform::StandaloneWindows64;
        case engine::RuntimePlatform::Android:
            return EPlatform::Android;
        case engine::RuntimePlatform::WebGLPlayer:
            return EPlatform::WebGL;
        default:
            throw lua::ScriptError("Unsupported platform");
    }
}

EPlatform Main::ResolveAssetsRuntimePlatform() {
    if (Config::ForceAssetsEPlatform != EPlatform::None) return Config::ForceAssetsEPlatform;
    return ConvertPlatform(engine::Application::platform());
}

EPlatform Main::ResolveLogicRuntimePlatform() {
    if (Config::ForceLogicEPlatform != EPlatform::None) return Config::ForceLogicEPlatform;
    return ConvertPlatform(engine::Application::platform());
}

void Main::Update() {
    if (!LuaMap::IsInitialized()) return;
    lua::Ref update = LuaMap::Get("update");
    if (!update.IsNil()) LuaMap::RunLuaCallbackInWorker(update, engine::Time::deltaTime());
    if (loadingProgress_) loadingProgress_->Update();
    Reactive::ReactiveState::TrackingManager.Validate();
}

void Main::DoReloadLuaSystem() { StartRoutine(ReloadLua()); }

engine::Routine Main::ReloadLua() {
    engine::Log::Info("Reloaded!");
    OrvexGames::Timer::StopAll();
    // Views hide and input comes back on here as those parts land.
    co_await ExecuteBootLua();
    co_await RunShellMainLua();
    co_await FirstLevelOrModule();
}
