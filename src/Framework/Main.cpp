#include "Framework/Main.h"

#include <algorithm>
#include <locale>
#include <set>
#include <stdexcept>

#include "Config/Config.h"
#include "Framework/Audio/Audio.h"
#include "Framework/Audio/UrlAudioCache.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/LuaExports.h"
#include "Framework/Pool/AssetPool.h"
#include "Framework/ScriptInput.h"
#include "Framework/SceneHelperKinds.h"
#include "Framework/Views/View.h"
#include "Framework/Utils/Coroutines.h"
#include "Framework/Utils/RetriedContentOperation.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TrackedContentOperation.h"
#include "Scripts/ProjectServices.h"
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
// Each module's sound list is at its id followed by this.
constexpr const char* kSoundListPath = "/Audio/SoundList.asset";
constexpr const char* kShellSoundList = "shell/Audio/SoundList.asset";

// Waiters hold the workers they resume.
const OrvexGames::LuaReleaseList::Place releasePlace(OrvexGames::LuaReleaseList::Holder::Credentials,
                                                     [] { Main::WebCredentialsCallback.clear(); });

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

// Failed loads are tried again after one frame at 60 frames per second, then
// after twice as long each time, up to this.
constexpr double kFirstRetryDelay = 1.0 / 60;
constexpr double kLongestRetryDelay = 5;

// Waits for the next frame at least, and for `seconds` of unscaled frame time:
// a script that pauses the game does not pause the loading.
engine::Routine WaitUnscaledSeconds(double seconds) {
    const double until = engine::Time::unscaledTime() + seconds;
    co_await engine::NextFrame{};
    engine::WaitUntil passed{[until] { return engine::Time::unscaledTime() >= until; }};
    co_await std::move(passed);
}

// Content errors begin with the address, which the log line names already.
std::string ReasonOf(const std::string& error, const std::string& address) {
    if (address.empty()) return error;
    for (const std::string& prefix : {address + ": ", "Catalog " + address + ": "}) {
        if (error.starts_with(prefix)) return error.substr(prefix.size());
    }
    return error;
}

// Scripts can destroy the shell's object; the calls that need it then fail.
Main& LiveInstance() {
    if (Main::Instance() == nullptr) throw lua::ScriptError("The shell's main object is gone");
    return *Main::Instance();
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
    if (!loadingProgress_) return;
    loadingProgress_->AddOperationProgress(std::make_shared<OrvexGames::TrackedContentOperation>(operation));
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
    OrvexGames::ContentSeam::Install(nullptr);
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
    // The views' UI root, the URL media caches, the object-template pools and
    // the project services.
    orvex::Framework::Views::View::Init(engine::GameObject::Find("UI"));
    orvex::Framework::Graphics::UrlTextureCache::Init();
    orvex::Framework::Graphics::UrlAudioCache::Init();
    OrvexGames::AssetPool::Init();
    OrvexGames::AssetPool::PreAllocate(OrvexGames::AssetPoolItemCategory::UI);
    engine::Object::DontDestroyOnLoad(OrvexGames::AssetPool::GetPoolContainerTransform());
    SceneHelperKinds::Register();
    ProjectServices::Init(*this);
    OrvexGames::ContentSeam::Install(this);
    LuaExports::Export();
    co_await OrvexGames::Audio::Init();

    // 3. The boot scripts.
    co_await ExecuteBootLua();

    // 4. The content-catalog system; its outcome is not looked at.
    co_await ContentSystem().Initialize();

    // 5. The shell catalog.
    co_await LoadShellCatalog();

    // 6.-7. The master mixer, then the shell's sound list.
    co_await OrvexGames::Audio::LoadMasterMixer();
    co_await OrvexGames::Audio::LoadSoundModels(kShellSoundList);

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
        // The editor holds every module's content: the module's catalog is
        // listed, as the editor would list it, and nothing is downloaded.
        co_await LoadCatalogUntilLoaded("Module catalog", ModuleCatalogAddress(CheckModuleId(Config::GameId)));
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

// All attempts are one operation to the loading tracker, and one request in
// flight, so that the scripts see a load that never arrives as a lost
// connection; each attempt alone would end too soon for them to see anything.
engine::Routine Main::RetryUntilSucceeded(std::string what, std::string address,
                                          std::function<std::shared_ptr<content::Operation>()> attempt) {
    std::shared_ptr<content::Operation> current = attempt();
    auto tracked = std::make_shared<OrvexGames::RetriedContentOperation>(current);
    if (loadingProgress_) loadingProgress_->AddOperationProgress(tracked);
    const int request = AddPendingRequest();
    std::set<std::string> loggedReasons;
    double delay = kFirstRetryDelay;
    while (true) {
        co_await current;
        if (current->Status() == content::OperationStatus::Succeeded) break;
        const std::string reason = ReasonOf(current->Error(), address);
        if (loggedReasons.insert(reason).second) engine::Log::Warning(what + " failed: " + reason + ", retrying");
        co_await WaitUnscaledSeconds(delay);
        delay = std::min(delay * 2, kLongestRetryDelay);
        current = attempt();
        tracked->Follow(current);
    }
    heldOperations_.push_back(current);
    RemovePendingRequest(request);
}

// The attempts are named objects: g++ 12 destroys a temporary in a co_await
// expression twice.
engine::Routine Main::LoadCatalogUntilLoaded(std::string kind, std::string address) {
    std::function<std::shared_ptr<content::Operation>()> load = [address] {
        return ContentSystem().LoadCatalog(address);
    };
    co_await RetryUntilSucceeded(kind + " " + address, address, std::move(load));
}

engine::Routine Main::DownloadUntilDownloaded(std::string module, std::vector<std::string> keys) {
    std::function<std::shared_ptr<content::Operation>()> download = [keys] {
        return ContentSystem().DownloadDependencies(keys);
    };
    co_await RetryUntilSucceeded("Downloads of module " + module, "", std::move(download));
}

engine::Routine Main::LoadShellCatalog() {
    co_await LoadCatalogUntilLoaded("Shell catalog",
                                    Config::ServerPath.value_or("") + "/shell/" + CatalogPlatform() + "/catalog.json");
}

std::string Main::ModuleCatalogAddress(const std::string& module) {
    return Config::ServerPath.value_or("") + "/games/" + module + "/" + CatalogPlatform() + "/catalog.json";
}

std::string Main::CheckModuleId(const std::string& id) {
    if (!StartsWithLetter(id))
        throw lua::ScriptError("Invalid game id (arg 0), first character must be a letter " + id);
    return id.back() == '/' ? id.substr(0, id.size() - 1) : id;
}

engine::Routine Main::PredownloadModule(std::string id) {
    const std::string module = CheckModuleId(id);
    if (engine::Application::isEditor() && id == Config::GameId) co_return;
    co_await LoadCatalogUntilLoaded("Module catalog", ModuleCatalogAddress(module));
    auto* catalog = static_cast<content::CatalogOperation*>(heldOperations_.back().get())->Result();
    co_await DownloadUntilDownloaded(module, catalog->Keys());
}

engine::Routine Main::RunModuleMainLua(std::string id) {
    const std::string module = CheckModuleId(id);
    co_await OrvexGames::Audio::LoadSoundModels(module + kSoundListPath);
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

lua::RawResult Main::LuaGetCredentialsFromWeb(lua::CallContext&) {
    lua::Ref worker = LuaMap::GetCurrentWorkerHandle(true);
    WebCredentialsCallback.push_back([worker = std::move(worker)](const std::string& credentials) {
        LuaMap::ResumeWorkerByHandle({worker, LuaMap::ToLua(credentials)});
    });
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
    orvex::Framework::Views::View::HideAll();
    ScriptInput::DisableInput(false);
    co_await ExecuteBootLua();
    co_await RunShellMainLua();
    co_await FirstLevelOrModule();
}
