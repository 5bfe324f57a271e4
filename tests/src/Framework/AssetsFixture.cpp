/*
 * Builds a content catalog on disk and drives the engine until it is loaded. Tests list assets
 * first, then load the catalog, then tick frames until a C++ or Lua condition holds. A pump
 * registered with the engine moves HTTP and content forward, so nothing arrives unless frames run.
 */
#include "AssetsFixture.h"

#include <gtest/gtest.h>

#include "Framework/LuaExports.h"

namespace assets_test {

AssetsFixture::AssetsFixture(Source from) : source(from) {
    if (source == Source::Server) server.emplace(folder.Path() / "served");
    pump_ = engine.AddPump([this] {
        http.Pump();
        content.Update();
    });
    // The seam is in place before the Lua exports are made, and the destructor takes it out again
    // because it points at this object.
    Install(this);
    LuaExports::Export();
}

AssetsFixture::~AssetsFixture() {
    Install(nullptr);
    engine.RemovePump(pump_);
}

void AssetsFixture::Asset(const std::string& key, const std::string& kind, const std::string& json) {
    // Files are numbered by the entries listed so far, so the first is assets/0.json. With empty
    // json the entry still names a file that is never written.
    const std::string file = "assets/" + std::to_string(entries_.size()) + ".json";
    if (!json.empty()) folder.Write("served/" + file, json);
    entries_.push_back(R"({ "key": ")" + key + R"(", "file": ")" + file + R"(", "kind": ")" + kind + R"(" })");
}

void AssetsFixture::LoadCatalog() {
    std::string text = R"({ "entries": [)";
    for (std::size_t i = 0; i < entries_.size(); ++i) text += (i > 0 ? ", " : "") + entries_[i];
    text += "] }";
    const std::string path = folder.Write("served/catalog.json", text).string();
    catalog_ = content.LoadCatalog(server ? server->Url("/catalog.json") : path);
    const bool loaded = TickUntil([this] { return catalog_->IsDone(); });
    ASSERT_TRUE(loaded);
    ASSERT_EQ(catalog_->Status(), content::OperationStatus::Succeeded) << catalog_->Error();
}

bool AssetsFixture::TickUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 400; ++frame) {
        if (done()) return true;
        // 400 rounds of at most 5 ms bound this waiting to about 2 s.
        http.WaitForActivity(std::chrono::milliseconds(5));
        Tick();
    }
    // The last Tick may have fulfilled the condition, so it is asked once more.
    return done();
}

bool AssetsFixture::TickUntil(const std::string& condition) {
    // The text must be exactly "true": a truthy value such as 1 does not count.
    return TickUntil([this, condition] { return Run("return tostring(" + condition + ")") == "true"; });
}

// The line break before end keeps a trailing Lua comment in the code from swallowing it.
void AssetsFixture::InWorker(const std::string& code) { Run("runInWorker(function()\n" + code + "\nend)"); }

}  // namespace assets_test
