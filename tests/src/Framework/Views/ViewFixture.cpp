/*
 * Provides the content, the Lua API and the UI root that view tests run on. Template writes JSON
 * files and collects their entries, and LoadCatalog turns the entries into one catalog and ticks
 * until it is loaded. Templates therefore come first, then the catalog, then showing views.
 */
#include "ViewFixture.h"

#include "Framework/LuaExports.h"
#include "Framework/Views/View.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace views_test {

// Tests depend on these names and places: Title and Text (TMP) occur more than once to be
// ambiguous, and Choice has three options, so 2 is its last index.
const char* const kMainTemplate = R"json({
  "name": "Main", "active": false, "rect": {},
  "children": [
    {"name": "Heading", "components": [{"kind": "UiText", "text": "Old"}]},
    {"name": "Play", "components": [{"kind": "Image"}, {"kind": "Button"}],
     "children": [{"name": "Frame", "children": [{"name": "Text (TMP)", "components": [{"kind": "UiText"}]}]}]},
    {"name": "Image", "components": [{"kind": "Button"}]},
    {"name": "Text", "components": [{"kind": "UiText", "text": "plain"}]},
    {"name": "Header", "children": [
      {"name": "Title", "components": [{"kind": "UiText"}]},
      {"name": "Row", "children": [{"name": "Icon", "components": [{"kind": "Image"}]}]}]},
    {"name": "Footer", "children": [{"name": "Title", "components": [{"kind": "UiText"}]}]},
    {"name": "Choice", "components": [{"kind": "Dropdown", "options": [{"text": "a"}, {"text": "b"}, {"text": "c"}]}]},
    {"name": "Name", "components": [{"kind": "InputField", "placeholder": {"ref": "Name/Hint"}}],
     "children": [{"name": "Hint", "components": [{"kind": "UiText"}]}]},
    {"name": "Agree", "components": [{"kind": "Toggle"}]},
    {"name": "Volume", "components": [{"kind": "Slider", "max": 10}]},
    {"name": "Fitter", "components": [{"kind": "AspectRatioFitter"}, {"kind": "Animator"}, {"kind": "AudioSource"}]},
    {"name": "Loose1", "children": [{"name": "Text (TMP)", "components": [{"kind": "UiText"}]}]},
    {"name": "Loose2", "children": [{"name": "Text (TMP)", "components": [{"kind": "UiText"}]}]}
  ]})json";

ViewFixture::ViewFixture() {
    // The pump moves content loading along whenever the engine runs its pumps. It captures this,
    // so the destructor has to remove it.
    pump_ = engine.AddPump([this] { content.Update(); });
    LuaExports::Export();
    engine::GameObject* ui = engine::GameObject::Create("UI", engine::TransformKind::Rect);
    ui->AddComponent<engine::Canvas>();
    orvex::Framework::Views::View::Init(ui);
}

ViewFixture::~ViewFixture() { engine.RemovePump(pump_); }

void ViewFixture::Template(const std::string& key, const std::string& json) {
    // Files are numbered by the entries so far, the first being templates/0.json. With empty json
    // the entry is still listed, so the key is known but its load fails.
    const std::string file = "templates/" + std::to_string(entries_.size()) + ".json";
    if (!json.empty()) folder.Write(file, json);
    // The key is pasted in unescaped, so it must not contain quotes or backslashes.
    entries_.push_back(R"({ "key": ")" + key + R"(", "file": ")" + file + R"(", "kind": "template" })");
}

void ViewFixture::LoadCatalog() {
    std::string text = R"({ "entries": [)";
    for (std::size_t i = 0; i < entries_.size(); ++i) text += (i > 0 ? ", " : "") + entries_[i];
    text += "] }";
    catalog_ = content.LoadCatalog(folder.Write("catalog.json", text).string());
    while (!catalog_->IsDone()) Tick();
    // ASSERT_EQ requires a function returning void.
    ASSERT_EQ(catalog_->Status(), content::OperationStatus::Succeeded) << catalog_->Error();
}

void ViewFixture::InWorker(const std::string& code) { Run("runInWorker(function()\n" + code + "\nend)"); }

std::vector<std::string> ViewFixture::TakeLog() {
    std::vector<std::string> texts = log.Texts();
    log.Clear();
    return texts;
}

}  // namespace views_test
