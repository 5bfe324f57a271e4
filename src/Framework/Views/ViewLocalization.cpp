/*
 * Translates the marked texts of a view and translates them again when the localization is
 * reloaded. Localize has a text's marker fill it in and records text and marker as a pair in
 * localizedControls_; RefreshLocalization runs the recorded markers again with the view's current
 * module. One listener, shared by the views, waits for the Lua event and calls RefreshLocalization
 * on each view that was active when it fired and still exists.
 */
#include <algorithm>
#include <vector>

#include "Framework/Localization/LocalizeIt.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Views/View.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/Errors.h"

using OrvexGames::LuaMap;

namespace orvex::Framework::Views {

void View::Localize(engine::Component* component) {
    auto* text = dynamic_cast<engine::Text*>(component);
    if (text == nullptr) return;
    auto* marker = text->GetComponent<OrvexGames::LocalizeIt>();
    if (marker == nullptr) return;
    marker->Localize(module, *text);
    const engine::Handle<engine::Text> handle(text);
    const bool listed = std::any_of(localizedControls_.begin(), localizedControls_.end(),
                                    [&handle](const LocalizedText& listedText) { return listedText.text == handle; });
    // The marker has already run above, so localizing the same text twice translates it twice but
    // lists it once.
    if (!listed) localizedControls_.push_back({handle, engine::Handle<OrvexGames::LocalizeIt>(marker)});
}

// A translation may rebuild the registry: walk a copy; destroyed texts, and
// texts whose marker is gone, are skipped.
void View::RefreshLocalization() {
    const auto texts = localizedControls_;
    const lua::KeptMessageHandler handler(LuaMap::Thread());
    for (const LocalizedText& listed : texts) {
        engine::Text* text = listed.text.Get();
        OrvexGames::LocalizeIt* marker = listed.marker.Get();
        if (text != nullptr && marker != nullptr) marker->Localize(module, *text);
    }
}

void View::setupLocalizationListener() {
    if (hasLocalizationListener_) return;
    // The flag is set before any Lua code runs, so a nested or later call returns at once and
    // registers no second listener.
    hasLocalizationListener_ = true;
    const lua::Ref events = LuaMap::Get(OrvexGames::ContentContract::kEvents);
    if (events.IsNil()) return;
    lua_State* L = LuaMap::Thread();
    events.Push(L);
    lua_getfield(L, -1, "create");
    // Taking the events table out from under its field leaves the function directly below its
    // arguments, as the call needs. The same is done for "on".
    lua_remove(L, -2);
    lua_pushstring(L, "reload_localization");
    lua::ProtectedCall(L, 1, 1);
    lua_getfield(L, -1, "on");
    lua_remove(L, -2);
    lua_pushstring(L, "LOCALIZATION_RELOADED");
    // A translation may close or rebuild views: walk handles of the views listed at the start.
    lua::PushFunction(L, [] {
        std::vector<engine::Handle<engine::Component>> views;
        for (View* view : GetActiveViews()) views.emplace_back(view);
        for (const auto& view : views) {
            if (auto* live = static_cast<View*>(view.Get())) live->RefreshLocalization();
        }
    });
    lua::ProtectedCall(L, 2, 0);
}

}  // namespace orvex::Framework::Views
