/*
 * Answers scripts that ask what lies under a point or pointer, and lets them switch input off.
 * DisableInput sets a shared flag that both ray casts and IsPointerOverGameObject obey, returning
 * nil or false while it is set. A missing event system gives nil in CastRayUI, but a script error
 * in the functions that go through CurrentEventSystem.
 */
#include "Framework/ScriptInput.h"

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/ScriptError.h"

using OrvexGames::LuaMap;

namespace {

lua::RawResult Nil() { return lua::RawResult::Value(lua::Ref()); }

lua::RawResult TransformOf(engine::GameObject* object) {
    return object != nullptr ? lua::RawResult::Value(LuaMap::ToLua(object->transform())) : Nil();
}

}  // namespace

lua::RawResult ScriptInput::CastRay2D(lua::CallContext& context) {
    if (inputDisabled_) return Nil();
    lua_State* L = context.Thread();
    // Anything but a userdata raises Lua's own argument error here; the error further down is for
    // userdata of other types.
    luaL_checktype(L, 1, LUA_TUSERDATA);
    engine::Vector3 screenPoint;
    if (lua::Stack<engine::Vector3>::Is(L, 1)) {
        screenPoint = lua::Stack<engine::Vector3>::Check(L, 1);
    } else if (lua::Stack<engine::Vector2>::Is(L, 1)) {
        const engine::Vector2 flat = lua::Stack<engine::Vector2>::Check(L, 1);
        screenPoint = {flat.x, flat.y, 0};
    } else {
        throw lua::ScriptError("Expected Vector2 or Vector3");
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) throw lua::ScriptError("There is no main camera to cast a ray through");
    const engine::Vector3 world = camera->ScreenToWorldPoint(screenPoint);
    // The direction is zero, so the ray has no length and tests just the world point; its z is
    // dropped.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, engine::Vector2::zero());
    return hit ? lua::RawResult::Value(LuaMap::ToLua(hit.transform())) : Nil();
}

lua::RawResult ScriptInput::CastRayUI(lua::CallContext&) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (inputDisabled_ || system == nullptr) return Nil();
    const engine::Vector3 mouse = engine::Input::mousePosition();
    engine::PointerEventData pointer;
    pointer.position = {mouse.x, mouse.y};
    system->RaycastAll(pointer, raycastResults_);
    // The first result is the answer; TransformOf turns an object that is gone into nil.
    return raycastResults_.empty() ? Nil() : TransformOf(raycastResults_.front().gameObject.Get());
}

void ScriptInput::DisableInput(bool disabled) {
    inputDisabled_ = disabled;
    // A current event system replaces the remembered one. With none current, the one from an
    // earlier call is used, so a system that is no longer current can still be turned on again.
    if (engine::EventSystem* current = engine::EventSystem::current()) eventSystem_ = current;
    engine::EventSystem* system = eventSystem_.Get();
    if (system == nullptr) return;
    // The selection is cleared when input is turned on as well as off.
    system->SetSelectedGameObject(nullptr);
    system->SetEnabled(!disabled);
}

void ScriptInput::SetMultiTouch(bool enabled) {
    engine::Input::SetMultiTouchEnabled(enabled);
    engine::Input::SetSimulateMouseWithTouches(enabled);
}

engine::EventSystem& ScriptInput::CurrentEventSystem() {
    engine::EventSystem* system = engine::EventSystem::current();
    if (system == nullptr) throw lua::ScriptError("There is no current UI event system");
    return *system;
}

bool ScriptInput::IsPointerOverGameObject() {
    // Tested before CurrentEventSystem, so disabled input gives false instead of an error when
    // there is no event system.
    if (inputDisabled_) return false;
    const engine::EventSystem& system = CurrentEventSystem();
    // Over UI only: a selected object elsewhere does not hold the pointer.
    if (system.IsPointerOverGameObject()) return true;
    // GetTouch(0) needs at least one touch.
    if (engine::Input::touchCount() == 0) return false;
    const engine::Touch first = engine::Input::GetTouch(0);
    // Touches are asked about by finger id, and only in the Began phase; later in the same touch
    // this test gives false.
    return first.phase == engine::TouchPhase::Began && system.IsPointerOverGameObject(first.fingerId);
}

engine::GameObject* ScriptInput::CurrentSelectedGameObject() { return CurrentEventSystem().currentSelectedGameObject(); }
