#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Lua/ContentSeam.h"
#include "platform/content/ContentSystem.h"
#include "platform/http/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace assets_test {

// Where the fixture's catalog is loaded from.
enum class Source { Folder, Server };

// The shell's Lua API with the content's workers over one catalog of the assets listed,
// loaded from a folder or from a loopback server serving that folder, and a content seam
// that counts what it hands to the loading progress.
class AssetsFixture : public testing_support::ShellEngine, public OrvexGames::ContentSeam {
protected:
    explicit AssetsFixture(Source source = Source::Folder);
    ~AssetsFixture() override;

    // Lists an asset of `kind` under `key` with the text `json` (no file when it is empty);
    // call before LoadCatalog.
    void Asset(const std::string& key, const std::string& kind, const std::string& json);
    void LoadCatalog();
    void Tick(int frames = 1) { Frames(frames, 0.25f); }
    // Ticks until `done` holds, waiting a little for the server each frame; false when it never did.
    bool TickUntil(const std::function<bool()>& done);
    // The same for a Lua expression.
    bool TickUntil(const std::string& condition);
    // Runs the chunk in a new worker.
    void InWorker(const std::string& code);

    content::ContentSystem& Content() override { return content; }
    void RegisterPendingDownload(const std::shared_ptr<content::Operation>&) override { ++registered; }

    Source source;
    testing_support::TemporaryFolder folder;
    std::optional<testing_support::LoopbackServer> server;
    http::HttpClient http;
    content::ContentSystem content{http, folder.Path() / "cache"};
    int registered = 0;

private:
    std::vector<std::string> entries_;
    std::shared_ptr<content::CatalogOperation> catalog_;
    int pump_ = 0;
};

}  // namespace assets_test
