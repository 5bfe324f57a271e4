#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Config/EPlatform.h"
#include "Framework/Debug/StickyLogger.h"
#include "Framework/Lua/ContentSeam.h"
#include "Framework/Utils/LoadingProgress.h"
#include "platform/engine/device/RuntimePlatform.h"
#include "platform/engine/scene/Component.h"
#include "platform/lua/Function.h"

// The shell's single engine component: runs the start-up sequence, the
// per-frame main loop, module predownloads and runs; home of the sticky log,
// the loading-progress tracker and the scripts waiting for credentials. It is
// the Lua core's content seam from the start-up on.
class Main : public engine::Component, public OrvexGames::ContentSeam {
public:
    using CredentialsCallback = std::function<void(const std::string&)>;

    static Main* Instance() { return inst_; }
    // Scripts waiting for credentials from the host, in the order they asked.
    static std::vector<CredentialsCallback> WebCredentialsCallback;

    // The content-catalog system the shell loads from; set by the host.
    static void SetContentSystem(content::ContentSystem* system) { contentSystem_ = system; }
    static content::ContentSystem& ContentSystem();

    content::ContentSystem& Content() override { return ContentSystem(); }
    // Whether a loaded catalog lists `key`; false without a content system.
    bool IsAssetProvided(std::string_view key) override;
    // Hands an asynchronous asset operation to the loading-progress tracker.
    void RegisterPendingDownload(const std::shared_ptr<content::Operation>& operation) override;
    // Brackets a web request for the loading-progress tracker.
    static int AddPendingRequest();
    static void RemovePendingRequest(int handle);
    int TrackPendingRequest() override { return AddPendingRequest(); }
    void EndPendingRequest(int handle) override { RemovePendingRequest(handle); }

    orvex::Framework::Debug::StickyLogger* stickyLogger() const { return stickyLogger_.get(); }
    OrvexGames::LoadingProgress* loadingProgress() const { return loadingProgress_.get(); }
    // Whether the start-up sequence has reached its last step.
    bool StartupCompleted() const { return startupCompleted_; }

    // Delivers credentials to every script waiting for them.
    void SetCredentialsFromWeb(const std::string& credentials);
    // "GetCredentialsFromWeb"(): suspends the calling worker until the host
    // delivers credentials, then resumes it with them. Outside a worker it is
    // a script error and nothing waits.
    static lua::RawResult LuaGetCredentialsFromWeb(lua::CallContext& context);

    static EPlatform ResolveAssetsRuntimePlatform();
    static EPlatform ResolveLogicRuntimePlatform();
    // "Unsupported platform" for a platform the shell has no content for.
    static EPlatform ConvertPlatform(engine::RuntimePlatform platform);
    // The module's base address: the id without one trailing "/".
    static std::string CheckModuleId(const std::string& id);

    engine::Routine LoadLevel(std::string id);
    engine::Routine PredownloadModule(std::string id);
    engine::Routine RunModuleMainLua(std::string id);

    // "PredownloadModule"(id, callback): the callback runs in a worker once the
    // module's catalog and dependencies are in place.
    static void LuaPreDownloadModule(const std::string& id, const lua::Ref& callback);
    // "RunModuleMainLua"(id): suspends the calling worker until the module's
    // main script has run, unless that happened inside the call.
    static lua::RawResult LuaRunModuleMainLua(lua::CallContext& context);

    // Runs the boot and main scripts again on the same interpreter.
    void DoReloadLuaSystem();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    engine::Routine ExecuteBootLua();
    engine::Routine LoadShellCatalog();
    engine::Routine RunShellMainLua();
    engine::Routine ReloadLua();
    // Start-up step 9: the editor's module in place of the first level.
    engine::Routine FirstLevelOrModule();
    // Starts `attempt` again until one succeeds and holds that one. `what`
    // names it in the log ("Shell catalog <address>"), where each failure's
    // reason appears without the leading `address` that content errors carry.
    engine::Routine RetryUntilSucceeded(std::string what, std::string address,
                                        std::function<std::shared_ptr<content::Operation>()> attempt);
    // Loads a catalog until an attempt succeeds; `kind` names it in the log.
    engine::Routine LoadCatalogUntilLoaded(std::string kind, std::string address);
    engine::Routine DownloadUntilDownloaded(std::string module, std::vector<std::string> keys);
    // Loads a script, runs it in a worker chained with the action that sets
    // `done`, and waits for the flag.
    static engine::Routine RunScriptInWorker(std::optional<std::string> baseAddress, std::string path);
    static std::string CatalogPlatform();
    static std::string ModuleCatalogAddress(const std::string& module);

    static Main* inst_;
    static content::ContentSystem* contentSystem_;

    std::unique_ptr<orvex::Framework::Debug::StickyLogger> stickyLogger_;
    std::unique_ptr<OrvexGames::LoadingProgress> loadingProgress_;
    std::vector<std::shared_ptr<content::Operation>> heldOperations_;  // loaded catalogs and downloads stay
    bool startupCompleted_ = false;
};
