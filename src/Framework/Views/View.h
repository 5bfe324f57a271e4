#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Events/IGameEvent.h"
#include "Framework/Localization/LocalizeIt.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/Function.h"
#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}  // namespace lua

namespace Reactive {
class ITableLikeWrapper;
class ReactiveState;
class ValidateHandler;
}  // namespace Reactive

namespace engine {
class Dropdown;
class GameObject;
class Transform;
}  // namespace engine

namespace orvex::Framework::Views {

// A screen: an instance of a view template under the UI root, with this
// component on its root object. Scripts reach the static API as "V" and bind a
// view's controls by calling the view (ViewUserDataDescriptor).
class View : public engine::Component, public OrvexGames::IGameEvent {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Views.View";
    // The pattern that takes a key's module, its text before the first "/".
    static constexpr const char* kModulePattern = "^[^\\/]*";

    std::string_view kindName() const noexcept override { return "View"; }

    // --- instance fields ------------------------------------------------------
    std::string address;
    std::string module;
    lua::Ref onDestroy;
    lua::Ref update;

    // --- the static API -------------------------------------------------------
    // The layout suffix of template keys; unset at start, only scripts set it.
    static std::optional<std::string> Layout;
    static void Init(engine::GameObject* root);
    static engine::GameObject* Root();
    // "<base>/Prefabs/<address>_<Layout>.prefab" when a loaded catalog lists it,
    // else "<base>/Prefabs/<address>.prefab".
    static std::string ResolveViewWithLayout(const std::optional<std::string>& baseAddress,
                                             const std::string& address);
    static lua::RawResult Show(lua::CallContext& context);
    static lua::RawResult Preload(lua::CallContext& context);
    // Closes every active view of the key.
    static void Hide(const std::string& key);
    static void HideAll();
    // Releases the preloaded templates whose keys start with `prefix`; views already made stay.
    static void FreePreloaded(std::string_view prefix);
    static std::vector<View*> GetActiveViews();
    // A view of the template held by `handle`, made and listed; throws a script
    // error when there is no UI root or the template yields nothing.
    static View* Instantiate(const content::TemplateOperation& handle, const std::string& key, bool hidePrevious);
    // Writes "==> UI Warning: <message>".
    static void WARN(const std::string& message);
    // Lets go of every Lua reference the views keep (LuaMap::Close).
    static void ReleaseAll();

    // Closes this view: off the list, its object destroyed at the end of the frame.
    virtual void Hide();

    // --- the control registry ---------------------------------------------------
    void Parse(const std::string& key);
    void Refresh() { Parse(address); }
    engine::Component* ResolveControlFromPath(std::string_view path);
    static engine::Component* FindUsefulComponent(engine::Component* component);
    engine::Component* Find(const std::string& selector);
    engine::Transform* GetChild(const std::string& name);
    bool Exists(const std::string& selector) { return ResolveControlFromPath(selector) != nullptr; }

    // --- binding ----------------------------------------------------------------
    // The binding call: the arguments after the first `skip` (the view itself)
    // name a control and the values to apply to it. Returns the view, or the
    // control asked for.
    lua::RawResult Bind(lua::CallContext& context, int skip);
    bool SetText(engine::Component* control, const std::string& text);

    // --- localization ---------------------------------------------------------------
    // Translates a text of the view whose object carries LocalizeIt.
    void Localize(engine::Component* component);
    void RefreshLocalization();
    // Once per process: the views translate again when scripts emit
    // "LOCALIZATION_RELOADED" on E.create("reload_localization").
    static void setupLocalizationListener();

    // --- reactive bindings --------------------------------------------------------------
    // "Reactive": the function runs with the view in the next validation pass and
    // again whenever reactive data it read changes, until the view is destroyed.
    View* AddReactiveHandler(const lua::Ref& callback);
    // The function observes the state until the view is destroyed.
    View* AddReactiveObserver(const std::shared_ptr<::Reactive::ReactiveState>& rs, const lua::Ref& callback);
    // "ReactiveList": a keyed list whose options the scripts'
    // "__reactiveListCallbacksHelper" makes of the view and the description;
    // waits for its item template ("path") to load first.
    lua::RawResult ReactiveList(lua::CallContext& context);
    // Made on first use.
    const std::shared_ptr<::Reactive::ReactiveState>& State();
    const lua::Ref& UserData();
    // A script sprite: what the scripts' "Sprite" makes of the component; its
    // "update" runs every frame after the view's own until it is killed.
    lua::Ref Sprite(const lua::Ref& component);
    void KillSprite(const lua::Ref& sprite);

    // Lua values the view keeps (its functions and dropdown values).
    int HeldLuaReferenceCount() const;

    void Update() override;
    void OnDestroy() override;

private:
    struct Binding;
    struct PendingLoad;
    struct ScriptSprite;
    // A list whose item template is still loading: made, and its caller
    // resumed, when the load completes.
    struct PendingList {
        std::shared_ptr<content::TemplateOperation> operation;
        std::string key;
        engine::Handle<engine::Component> view;
        lua::Ref coroutine;
        std::optional<std::string> keyField;
        lua::Ref callbacks;
    };

    // Set by the first view of the Lua state.
    inline static bool hasLocalizationListener_ = false;

    static std::map<std::string, PendingLoad>& PendingLoads();
    static lua::RawResult Load(lua::CallContext& context, bool show);
    static void Complete(const std::string& key);
    static std::map<std::string, std::shared_ptr<content::TemplateOperation>>& Preloaded();
    static std::vector<PendingList>& PendingLists();
    static void CompleteList(const std::shared_ptr<content::TemplateOperation>& operation);
    // The calling coroutine, held; a script error when the caller is the main thread.
    static lua::Ref WaitingCoroutine(lua::CallContext& context, const char* function, const std::string& key);
    static void ResumeWith(const lua::Ref& coroutine, const std::vector<lua::Ref>& values);

    void CreateList(const std::optional<std::string>& keyField, const lua::Ref& callbacks);
    void UpdateSprites();

    void Walk(engine::Transform& object);
    void Register(engine::Component* component, const std::string& key);

    void Apply(Binding& binding, engine::Component* control, int index);
    void SetInteractable(Binding& binding, engine::Component* control, bool on);
    void SetNumber(engine::Component* control, double value);
    bool SetAction(Binding& binding, engine::Component* control, const lua::Ref& function);
    void SetTableProp(engine::Component* control, const lua::Ref& value);
    void SetItems(engine::Component* control, Reactive::ITableLikeWrapper& items);
    void SetValue(engine::Component* control, const lua::Ref& value);

    std::map<std::string, engine::Handle<engine::Component>, std::less<>> controls_;
    // Each translated text with its marker, kept so a refresh finds both at once.
    struct LocalizedText {
        engine::Handle<engine::Text> text;
        engine::Handle<OrvexGames::LocalizeIt> marker;
    };
    std::vector<LocalizedText> localizedControls_;
    std::map<std::string, std::vector<engine::Handle<engine::Component>>, std::less<>> duplicates_;
    std::unordered_map<engine::Handle<engine::Component>, std::vector<lua::Ref>> listValues_;
    std::vector<std::shared_ptr<::Reactive::ValidateHandler>> validationHandlers_;
    std::vector<std::pair<std::shared_ptr<::Reactive::ReactiveState>, std::shared_ptr<::Reactive::ValidateHandler>>>
        reactiveStateNotifications_;
    std::shared_ptr<::Reactive::ReactiveState> state_;
    lua::Ref userdata_;
    std::vector<std::shared_ptr<ScriptSprite>> sprites_;
};

void DescribeLuaType(lua::Class<View>& type);

}  // namespace orvex::Framework::Views
