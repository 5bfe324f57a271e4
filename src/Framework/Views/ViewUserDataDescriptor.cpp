/*
 * Publishes the View type to Lua under a global name and registers the component kinds that view
 * templates use. Publish fills the type through DescribeLuaType, adds the call metamethod and only
 * then sets the global. The metamethod's callback is made once and cached in callback_ until
 * Release.
 */
#include "Framework/Views/ViewUserDataDescriptor.h"

#include "Framework/Localization/LocalizeIt.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/UI/UiHelperTypes.h"
#include "Framework/Views/GameObjectLifetimeCallback.h"
#include "Framework/Views/View.h"
#include "platform/content/ComponentKinds.h"
#include "platform/content/TemplateReferences.h"
#include "platform/lua/TypeTable.h"

using OrvexGames::LuaMap;

namespace orvex::Framework::Views {

lua::Ref ViewUserDataDescriptor::callback_;

void ViewUserDataDescriptor::Publish(const char* key) {
    lua_State* L = LuaMap::Lua();
    lua::Class<View> type(L, OrvexGames::LuaTypeName<View>::value);
    DescribeLuaType(type);
    CallMetamethod().Push(L);
    lua::TypeTable::SetMetamethod(L, lua::TypeOf<View>(), "__call");
    type.Global(key);
    // Templates may carry the lifetime callback (scripts set its function),
    // mark texts for translation and hold the UI helpers.
    content::ComponentKinds::Register<GameObjectLifetimeCallback>("GameObjectLifetimeCallback");
    content::ComponentKinds::Register<OrvexGames::LocalizeIt>(
        "LocalizeIt", [](OrvexGames::LocalizeIt& marker, const nlohmann::json& fields, const content::TemplateReferences&) {
            // A template that leaves out the field gets an empty context instead of an exception.
            marker.OverrideContext = fields.value("OverrideContext", std::string());
        });
    orvex::Framework::UI::UiHelperTypes::Register();
}

const lua::Ref& ViewUserDataDescriptor::CallMetamethod() {
    // Also true after Release, so the next call builds a new callback from the current Lua state.
    if (callback_.IsNil()) {
        lua_State* L = LuaMap::Lua();
        lua::PushRawCallback(L, [](lua::CallContext& context) -> lua::RawResult {
            View* view = lua::Stack<View*>::Check(context.Thread(), 1);
            // A script can hold a view value longer than the view exists; calling it then ends in
            // this script error.
            if (view == nullptr) throw lua::ScriptError("the view is destroyed");
            return view->Bind(context, 1);
        });
        callback_ = lua::Ref::Pop(L);
    }
    return callback_;
}

// callback_ is static and would otherwise keep its Lua reference past the life of the state.
void ViewUserDataDescriptor::Release() { callback_ = {}; }

}  // namespace orvex::Framework::Views
