// The Lua face of ComponentTweens: "tween" on components and objects,
// "killTweens" on components, "afterThat" and "kill" on tweens.
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/tween/TweenLua.h"
#include "Framework/Lua/ComponentTweens.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Class.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

namespace {
// Gives the lambdas below a reference they can use without a test of their own. A destroyed object
// arrives here as null because engine objects reach Lua by weak handle, so the script gets an
// error it can read instead of a null dereference.
template <class T>
T& Live(T* object) {
    if (object == nullptr) throw lua::ScriptError("The object is destroyed");
    return *object;
}
}  // namespace

void ComponentTweens::RegisterExtensions(lua_State* L) {
    lua::Extend<engine::Component>(L, "tween", [](engine::Component* component, const lua::Ref& options) {
        return Tween(Live(component), options);
    });
    lua::Extend<engine::GameObject>(L, "tween", [](engine::GameObject* object, const lua::Ref& options) {
        return Tween(Live(object), options);
    });
    // A script may leave `complete` out; a missing value counts as false, here and in "kill".
    lua::Extend<engine::Component>(L, "killTweens", [](engine::Component* component, std::optional<bool> complete) {
        KillTweens(Live(component), complete.value_or(false));
    });
    // Registered without a wrapper, since its parameters already are the shared tween and the Lua
    // value a script passes.
    lua::Extend<tween::Tween>(L, "afterThat", &AfterThat);
    lua::Extend<tween::Tween>(L, "kill", [](const TweenPtr& tween, std::optional<bool> complete) {
        Kill(tween, complete.value_or(false));
    });
}

}  // namespace OrvexGames
