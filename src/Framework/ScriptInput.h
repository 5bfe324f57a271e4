#pragma once

#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RaycastResult.h"
#include "platform/lua/Function.h"

namespace engine {
class GameObject;
}

// The script functions of pointer input: what 2D collider or UI element is
// under a point, whether the pointer is over UI, the UI selection, and the
// switch that takes all of it away from the scripts.
class ScriptInput {
public:
    // "CastRay2D" (callback-style): the transform of the 2D collider under a
    // screen point (a 2- or 3-vector) seen through the main camera, or nil.
    static lua::RawResult CastRay2D(lua::CallContext& context);
    // "CastRayUI" (callback-style): the transform of the topmost UI element
    // under the mouse pointer, or nil.
    static lua::RawResult CastRayUI(lua::CallContext& context);
    // Sets the switch and turns the UI event system off or on, clearing its
    // selection; the event system is remembered so that it can be turned on again.
    static void DisableInput(bool disabled);
    static void SetMultiTouch(bool enabled);
    // Whether the mouse pointer, or the first touch as it begins, is over a UI element.
    static bool IsPointerOverGameObject();
    static engine::GameObject* CurrentSelectedGameObject();

private:
    static engine::EventSystem& CurrentEventSystem();

    static inline bool inputDisabled_ = false;
    static inline engine::Handle<engine::EventSystem> eventSystem_;
    static inline std::vector<engine::RaycastResult> raycastResults_;
};
