/*
 * Builds the Lua type of View and of the lifetime callback component. Most members go through the
 * typed binder, which works with C++ arguments and results, while those that need the call itself
 * are added to the type table as raw callbacks. Both kinds end up on the same View type, which
 * also inherits the members of Component. Writable fields such as address, module and update go
 * straight to the C++ object, so scripts and C++ code see the same values.
 */
#include <string>
#include <utility>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Views/GameObjectLifetimeCallback.h"
#include "Framework/Views/View.h"
#include "Framework/Views/ViewUserDataDescriptor.h"
#include "platform/content/ComponentKinds.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/TypeTable.h"

namespace orvex::Framework::Views {

namespace {

// A raw method of a view value: the view is the first argument.
template <class Body>
void RawMethod(lua_State* L, const char* name, Body body) {
    // The callback captures the `name` pointer, not a copy of the text, so the name must outlive
    // the callback; the string literals passed below do.
    lua::PushRawCallback(L, [body, name](lua::CallContext& context) -> lua::RawResult {
        View* view = lua::Stack<View*>::Check(context.Thread(), 1);
        // The error names the Lua method, for example: bad argument #1 to 'ReactiveList' (view
        // expected).
        if (view == nullptr) throw lua::ScriptError(std::string("bad argument #1 to '") + name + "' (view expected)");
        return body(*view, context);
    });
    // Takes the callback just pushed as the member's value, so nothing may be pushed between the
    // two calls.
    lua::TypeTable::Add(L, lua::TypeOf<View>(), lua::TypeTable::Members::Methods, name);
}

// Unlike RawMethod, it checks no view: the function gets the context as it is and reads its own
// arguments from index 1.
void RawStatic(lua_State* L, const char* name, lua::RawResult (*function)(lua::CallContext&)) {
    lua::PushRawCallback(L, function);
    lua::TypeTable::AddStatic(L, lua::TypeOf<View>(), lua::TypeTable::Members::Methods, name);
}

}  // namespace

void DescribeLuaType(lua::Class<View>& type) {
    OrvexGames::InheritLuaType<engine::Component>(type);
    lua_State* L = type.State();
    // Show and Preload take the raw call context rather than converted arguments, so they are
    // added here and not through type.Static.
    RawStatic(L, "Show", &View::Show);
    RawStatic(L, "Preload", &View::Preload);
    type.Static("HideAll", &View::HideAll)
        .Static("GetActiveViews", &View::GetActiveViews)
        .Static("Init", [](engine::GameObject* root) { View::Init(root); })
        .StaticProperty(
            "Layout", [] { return View::Layout; },
            [](std::optional<std::string> layout) { View::Layout = std::move(layout); })
        .StaticProperty("moduleParser", [] { return std::string(View::kModulePattern); })
        .Property(
            "address", [](const View& view) { return view.address; },
            [](View& view, std::string key) { view.address = std::move(key); })
        .Property(
            "module", [](const View& view) { return view.module; },
            [](View& view, std::string module) { view.module = std::move(module); })
        .Property(
            "onDestroy", [](const View& view) { return view.onDestroy; },
            [](View& view, lua::Ref function) { view.onDestroy = std::move(function); })
        .Property(
            "update", [](const View& view) { return view.update; },
            [](View& view, lua::Ref function) { view.update = std::move(function); })
        .Method("SetText", [](View& view, engine::Component* control,
                              const std::string& text) { return view.SetText(control, text); })
        .Method("Find", [](View& view, const std::string& selector) { return view.Find(selector); })
        .Method("GetChild", [](View& view, const std::string& name) { return view.GetChild(name); })
        .Method("Exists", [](View& view, const std::string& selector) { return view.Exists(selector); })
        .Method("Refresh", [](View& view) { view.Refresh(); })
        .Method("Reactive", [](View& view, const lua::Ref& callback) { return view.AddReactiveHandler(callback); })
        .Method("AddReactiveObserver",
                [](View& view, ::Reactive::ReactiveState& rs, const lua::Ref& callback, lua_State* S) {
                    // On the Lua stack the view is 1, the state 2 and the callback 3. The message
                    // says #2 because it leaves out the view, while luaL_typename needs the real
                    // index 3.
                    if (!callback.IsFunction()) {
                        throw lua::ScriptError(std::string("bad argument #2 to 'AddReactiveObserver' (function expected, got ") +
                                               luaL_typename(S, 3) + ")");
                    }
                    // The binder hands over a plain reference; shared_from_this turns it into
                    // shared ownership, so the state lives on while the view keeps its observer
                    // entry.
                    return view.AddReactiveObserver(rs.shared_from_this(), callback);
                })
        .Property("state", [](View& view) { return view.State(); })
        .Property("userdata", [](View& view) { return view.UserData(); })
        .Method("Sprite", [](View& view, const lua::Ref& component) { return view.Sprite(component); })
        .Method("KillSprite", [](View& view, const lua::Ref& sprite) { view.KillSprite(sprite); })
        .Method("RefreshLocalization", [](View& view) { view.RefreshLocalization(); })
        .Static("setupLocalizationListener", &View::setupLocalizationListener);
    // "Hide" is both V.Hide(key) and view:Hide(): the first argument tells which.
    lua::PushRawCallback(L, [](lua::CallContext& context) -> lua::RawResult {
        lua_State* S = context.Thread();
        // Test answers null for a value that is not a view, so a key falls through to the static
        // form. A Check here would be wrong, as V.Hide(key) is a valid call.
        if (View* view = static_cast<View*>(lua::host::Test(S, 1, lua::TypeOf<View>()))) {
            view->Hide();
        } else {
            // A number is accepted as a key too, since luaL_checkstring converts it; any other
            // type raises a Lua argument error.
            View::Hide(luaL_checkstring(S, 1));
        }
        return lua::RawResult::None();
    });
    // Each registration uses up the pushed value, so the callback is held in a Ref and pushed
    // twice. Both the static and the view member are then the same function.
    lua::Ref hide = lua::Ref::Pop(L);
    hide.Push(L);
    lua::TypeTable::AddStatic(L, lua::TypeOf<View>(), lua::TypeTable::Members::Methods, "Hide");
    hide.Push(L);
    lua::TypeTable::Add(L, lua::TypeOf<View>(), lua::TypeTable::Members::Methods, "Hide");
    // Shares View::Bind with the "__call" metamethod, so view:_(...) and view(...) bind alike. The
    // 1 stands for the view, the argument that comes before the binding's own.
    RawMethod(L, "_", [](View& view, lua::CallContext& context) { return view.Bind(context, 1); });
    RawMethod(L, "ReactiveList", [](View& view, lua::CallContext& context) { return view.ReactiveList(context); });
}

// Makes the callback a plain read and write property, so a script can set or replace the function
// after the component was created. Component's members are inherited as for View.
void DescribeLuaType(lua::Class<GameObjectLifetimeCallback>& type) {
    OrvexGames::InheritLuaType<engine::Component>(type);
    type.Property(
        "callback", [](const GameObjectLifetimeCallback& c) { return c.callback; },
        [](GameObjectLifetimeCallback& c, lua::Ref callback) { c.callback = std::move(callback); });
}

}  // namespace orvex::Framework::Views
