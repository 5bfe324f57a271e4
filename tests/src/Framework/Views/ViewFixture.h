#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentSystem.h"
#include "platform/http/HttpClient.h"
#include "support/ShellContentSeam.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace views_test {

// The shell's Lua API with the content's workers, a content folder of view
// templates listed by one catalog, and the UI root "UI" with a canvas.
class ViewFixture : public testing_support::ShellEngine {
protected:
    ViewFixture();
    ~ViewFixture() override;

    // Lists a template under `key` (its text `json`; no file when `json` is
    // empty); call before LoadCatalog.
    void Template(const std::string& key, const std::string& json);
    // Loads the catalog of the templates listed so far.
    void LoadCatalog();
    void Tick(int frames = 1) { Frames(frames, 0.25f); }
    // Runs the chunk in a new worker.
    void InWorker(const std::string& code);
    // The log lines written since the last call.
    std::vector<std::string> TakeLog();

    testing_support::TemporaryFolder folder;
    http::HttpClient http;
    content::ContentSystem content{http, folder.Path() / "cache"};
    testing_support::ShellContentSeam seam{content};

private:
    std::vector<std::string> entries_;
    std::shared_ptr<content::CatalogOperation> catalog_;
    int pump_ = 0;
};

// A view template with the special names, duplicates, nested buttons, a
// dropdown, an input field, a toggle and a slider.
extern const char* const kMainTemplate;

}  // namespace views_test
