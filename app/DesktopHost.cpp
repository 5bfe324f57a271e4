/*
 * Sets up the engine and its services, runs the shell's frame loop and shuts down again. Run
 * settles the platform, the data folder and the content server first, then applies the answers and
 * paths, loads the built-in catalogue, creates the shell's object and ticks until a frame limit, a
 * quit request or a signal. The shell reaches the content system and the downloaders through
 * installed pointers, which CloseScripts takes back after the loop or an exception. The exit code
 * is 2 for an unknown platform or a bad answers file, and 1 when the built-in content or the
 * start-up did not complete.
 */
#include "app/DesktopHost.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "Config/Config.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Main.h"
#include "Scripts/Analytics/EnableAnalytics.h"
#include "Scripts/CrashReportOptionsConfiguration.h"
#include "app/ContentServer.h"
#include "app/ServiceAnswers.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/LayerMask.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/gfx/SceneRenderer.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpMediaDownloader.h"
#include "platform/http/HttpVideoUrlOpener.h"
#include "platform/lua/State.h"
#include "platform/services/CrashReporter.h"

namespace {

// A type that a signal handler may write under the language's rules; the frame loop reads it
// before each frame.
volatile std::sig_atomic_t interrupted = 0;

// The host stops at the end of the frame; a script running now raises
// "interrupted" so that the frame can end.
void OnInterrupt(int) {
    interrupted = 1;
    lua::RequestInterrupt();
}

// Handed to Tick in place of measured time, so 600 frames give the engine ten seconds in all,
// however quickly they run.
constexpr float kFixedStep = 1.0f / 60.0f;

void CloseScripts() {
    Main::SetContentSystem(nullptr);
    http::MediaDownloader::Install(nullptr);
    engine::VideoUrlOpener::Install(nullptr);
    OrvexGames::LuaMap::Close();
}

// A given folder is returned as it is. Otherwise mkdtemp makes a folder with a unique name and
// overwrites the six X in the buffer, which is why the pattern is a mutable string and is returned
// afterwards.
std::filesystem::path DataFolder(const std::optional<std::string>& given) {
    if (given) return *given;
    std::string pattern = (std::filesystem::temp_directory_path() / "native-shell-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a data folder");
    return pattern;
}

// Errors that the shell handles are captured by the host's client while it runs.
class InstalledCrashReporter {
public:
    explicit InstalledCrashReporter(services::CrashReporter& reporter) { services::CrashReporter::Install(&reporter); }
    ~InstalledCrashReporter() { services::CrashReporter::Install(nullptr); }
    InstalledCrashReporter(const InstalledCrashReporter&) = delete;
    InstalledCrashReporter& operator=(const InstalledCrashReporter&) = delete;
};

}  // namespace

int DesktopHost::Run() {
    // Comes first so that a mistyped platform ends the run before a folder is made or a server
    // started.
    const auto platform = engine::ParsePlatformSetting(commandLine_.platform);
    if (!platform) {
        engine::Log::Error("Unknown platform " + commandLine_.platform);
        return 2;
    }
    const std::filesystem::path contentDir = commandLine_.contentDir;
    const std::filesystem::path data = DataFolder(commandLine_.dataDir);

    // Declared outside the try block so that the embedded server outlives the engine and the HTTP
    // client that send it requests. It stays empty when a remote server is given.
    std::optional<ContentServer> server;
    if (commandLine_.serverUrl) {
        Config::APP_BOOT_PROVIDER = *commandLine_.serverUrl + "/app-boot";
    } else {
        server.emplace(contentDir / "server");
        Config::APP_BOOT_PROVIDER = server->BootEndpoint();
    }

    services::CrashReporter crashReporter(data / "crash-reports",
                                          {&CrashReportOptionsConfiguration::Configure});
    // Declared after the reporter, hence destroyed before it: no return or exception leaves a
    // pointer to a dead reporter installed.
    const InstalledCrashReporter installed(crashReporter);
    bool started = false;
    try {
        engine::Engine engine;
        gfx::SceneRenderer::Install(engine);
        // The layers the bundled scenes name: the colouring page's outlines.
        engine::LayerMask::SetLayerName(11, "DrawingOutlines");
        // Follows the engine's construction because the readers write into the live engine's
        // services. A bad file is the user's mistake, so it is logged and ends with 2 instead of
        // reaching the crash report below.
        if (commandLine_.answers) {
            try {
                ServiceAnswers::Apply(*commandLine_.answers);
            } catch (const std::runtime_error& error) {
                engine::Log::Error(error.what());
                return 2;
            }
        }
        engine::Application::SetPlatform(*platform);
        engine::Application::SetEditor(commandLine_.editor);
        // As the editor's project setting would.
        if (commandLine_.module) Config::GameId = *commandLine_.module;
        engine::Application::SetPersistentDataPath((data / "persistent").string());
        engine::Application::SetTemporaryCachePath((data / "cache").string());
        engine::Application::SetDataPath(std::filesystem::absolute(contentDir / "builtin").string());
        engine::Resources::SetFolder(std::filesystem::absolute(contentDir / "builtin" / "Resources").string());
        engine::Application::SetStreamingAssetsPath(
            std::filesystem::absolute(contentDir / "builtin" / "StreamingAssets").string());
        std::filesystem::create_directories(data / "persistent");
        std::filesystem::create_directories(data / "cache");

        // Declared before the content system, the downloader and the video opener, which all hold
        // on to it, so it is destroyed after them.
        http::HttpClient http;
        content::ContentSystem content(http, data / "cache" / "content");
        http::HttpMediaDownloader media(http);
        http::MediaDownloader::Install(&media);
        http::HttpVideoUrlOpener videos(http);
        engine::VideoUrlOpener::Install(&videos);
        // Both pumps capture by reference: the client and the content system must be alive at each
        // Tick.
        engine.AddPump([&http] { http.Pump(); });
        engine.AddPump([&content] { content.Update(); });
        Main::SetContentSystem(&content);

        // The built-in boot scripts ship with the application: listed from the start.
        auto builtin =
            content.LoadCatalog(std::filesystem::absolute(contentDir / "builtin" / "catalog.json").string());
        while (!builtin->IsDone()) engine.Tick(0.0f);
        // Done covers failure as well as success, so the status decides. The ticks of zero length
        // above keep the pumps running while the catalogue loads.
        if (builtin->Status() != content::OperationStatus::Succeeded) {
            engine::Log::Error("No built-in content: " + builtin->Error());
            Main::SetContentSystem(nullptr);
            return 1;
        }

        // Before the first scene, as the engine's start-up hook would.
        EnableAnalytics::InitStepOne();
        engine::GameObject::Create("UI", engine::TransformKind::Rect)->AddComponent<engine::Canvas>();
        // Scripts can destroy the shell's object.
        const engine::Handle<Main> main = engine::GameObject::Create("Main")->AddComponent<Main>();

        // Until here a signal has its default effect and ends the process at once; from here on it
        // ends the loop, and the shutdown below still runs.
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        // True from the start when there are none to deliver, which switches off the check in the
        // loop.
        bool credentialsDelivered = !commandLine_.credentials;
        auto frameStart = std::chrono::steady_clock::now();
        for (long frame = 0; !interrupted && !engine::Application::isQuitRequested(); ++frame) {
            // Frames count from 0, so a limit of 3 runs frames 0, 1 and 2, and a limit of 0 runs
            // none.
            if (commandLine_.frames && frame >= *commandLine_.frames) break;
            float dt = kFixedStep;
            if (!commandLine_.fixedStep) {
                // A target of zero or less sets no rate, and 60 is used. At 30 the next frame is
                // due about 33.3 ms after the last one started.
                const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
                const auto next = frameStart + std::chrono::duration<double>(1.0 / fps);
                std::this_thread::sleep_until(next);
                const auto now = std::chrono::steady_clock::now();
                // The measured time, not 1 / fps: after a slow frame the sleep returns at once and
                // the engine gets the longer step.
                dt = std::chrono::duration<float>(now - frameStart).count();
                frameStart = now;
            } else {
                // Frames run back to back, but a request in flight gets time to answer.
                http.WaitForActivity(std::chrono::milliseconds(50));
            }
            engine.Tick(dt);
            // The handle is tested first because a script may have destroyed the object. The flag
            // makes the delivery happen once, in the first frame that ends with the start-up
            // complete.
            if (!credentialsDelivered && main && main->StartupCompleted()) {
                main->SetCredentialsFromWeb(*commandLine_.credentials);
                credentialsDelivered = true;
            }
        }
        // What runs from here on is the shutdown itself: let it run.
        lua::ClearInterrupt();
        // Asked while the engine still lives and before it quits. A destroyed shell counts as not
        // started, as does a run whose frame limit came too early.
        started = main && main->StartupCompleted();
        engine::Application::Quit();
    } catch (const std::exception& error) {
        // What escapes the engine is a crash: report it, with the sticky log.
        crashReporter.Capture(error.what());
        CloseScripts();
        throw;
    }
    CloseScripts();
    return started ? 0 : 1;
}
