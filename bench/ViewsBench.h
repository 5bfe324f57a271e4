/*
 * Builds a small world on disk and in memory in which views can be benchmarked. The constructor
 * writes one JSON file per template and a catalog naming them, then ticks the engine until the
 * catalog, and after it each template, has loaded. A constructed object is therefore ready for
 * use: callers take the UI root, the content system and the loaded templates from it. The
 * destructor takes the world down and deletes the folder.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Framework/LuaExports.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Views/View.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/http/HttpClient.h"

namespace bench_support {

// An engine with the shell's Lua API, the UI root of the views, and view
// templates (key to JSON text) in a folder catalog, each loaded.
class ViewsWorld {
public:
    ViewsWorld(const std::string& name, const std::map<std::string, std::string>& templates)
        : folder_(std::filesystem::temp_directory_path() / name), content_(http_, folder_ / "cache") {
        std::filesystem::create_directories(folder_);
        std::string catalog = R"({"entries": [)";
        for (const auto& [key, text] : templates) {
            Write(key + ".json", text);
            // The last character decides the comma: after "[" the first entry gets none, later
            // ones follow a "}". Keys go in unescaped and also name the files.
            catalog += (catalog.back() == '[' ? "" : ", ") + std::string(R"({"key": ")") + key +
                       R"(", "file": ")" + key + R"(.json", "kind": "template"})";
        }
        Write("catalog.json", catalog + "]}");
        // Registered before the loops below, which do nothing but tick until each operation
        // reports that it is done.
        engine_.AddPump([this] { content_.Update(); });
        LuaExports::Export();
        ui_ = engine::GameObject::Create("UI", engine::TransformKind::Rect);
        orvex::Framework::Views::View::Init(ui_);
        catalog_ = content_.LoadCatalog((folder_ / "catalog.json").string());
        while (!catalog_->IsDone()) engine_.Tick(0.0f);
        for (const auto& entry : templates) {
            auto loaded = content_.LoadTemplate(entry.first);
            while (!loaded->IsDone()) engine_.Tick(0.0f);
            loaded_[entry.first] = std::move(loaded);
        }
    }
    ~ViewsWorld() {
        // The UI root goes first, while the templates, the Lua state and, as a member, the engine
        // still exist.
        engine::Object::DestroyImmediate(ui_);
        loaded_.clear();
        OrvexGames::LuaMap::Close();
        std::filesystem::remove_all(folder_);
    }
    ViewsWorld(const ViewsWorld&) = delete;
    ViewsWorld& operator=(const ViewsWorld&) = delete;

    engine::GameObject* ui() const { return ui_; }
    content::ContentSystem& content() { return content_; }
    // One frame: the destroys of the frame take effect.
    void Tick() { engine_.Tick(0.0f); }
    const content::TemplateOperation& Loaded(const std::string& key) const { return *loaded_.at(key); }

private:
    void Write(const std::string& name, const std::string& text) {
        std::FILE* file = std::fopen((folder_ / name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    // The order matters: content_ is constructed from folder_ and http_, so both must be declared
    // before it.
    std::filesystem::path folder_;
    engine::Engine engine_;
    http::HttpClient http_;
    content::ContentSystem content_;
    engine::GameObject* ui_ = nullptr;
    std::shared_ptr<content::CatalogOperation> catalog_;
    std::map<std::string, std::shared_ptr<content::TemplateOperation>> loaded_;
};

}  // namespace bench_support
