#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/content/ContentSystem.h"
#include "platform/engine/frame/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpMediaDownloader.h"
#include "platform/http/HttpVideoUrlOpener.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

class Main;

namespace testing_support {

// The shell on a small content fixture: the bundled boot scripts (any of them
// replaceable), a content server on loopback serving the files given, one
// engine with its HTTP client and content system, and the shell's main object.
class ShellStartup {
public:
    explicit ShellStartup(http::HttpSettings httpSettings = {});
    ~ShellStartup();

    // Writes a file of the content server's folder, e.g. "shell/Lua/main.lua".
    void Serve(const std::string& path, const std::string& text);
    // Serves the bundled content's server folder as it is.
    void ServeBundledContent();
    // Serves the shell catalog of the platform, listing the given scripts of "shell/Lua/".
    void ServeShell(const std::map<std::string, std::string>& scripts,
                    const std::string& platform = "Android");
    // Replaces one of the bundled boot scripts, e.g. "app_boot".
    void ReplaceBootScript(const std::string& name, const std::string& text);

    // Creates the shell's main object; the start-up begins with the next frame.
    Main& Start();
    // From now on a frame lasts `seconds` (0.25 unless set), and the engine's real-time
    // clock moves with the frames only, so that waits in real time are repeatable.
    void UseFrameClock(float seconds);
    void Tick(int frames = 1);
    // Seconds on the real-time clock of UseFrameClock.
    double Now() const { return realTime_; }
    // Ticks until `done` holds, at most maxFrames; false when it never did.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 200);

    LoopbackServer& Server() { return *server_; }
    LogCapture log;

private:
    TemporaryFolder folder_;
    std::optional<LoopbackServer> server_;  // outlives the client's connections
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<http::HttpClient> http_;
    std::unique_ptr<http::HttpMediaDownloader> media_;
    std::unique_ptr<http::HttpVideoUrlOpener> videos_;
    std::unique_ptr<content::ContentSystem> content_;
    std::shared_ptr<content::CatalogOperation> builtin_;
    std::map<std::string, std::string> bootScripts_;
    float frameSeconds_ = 0.25f;
    bool frameClock_ = false;
    double realTime_ = 0;
};

}  // namespace testing_support
