#pragma once

#include <vector>

#include "platform/lua/Ref.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class PolygonCollider2D;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

// The script functions on the scene graph: walking, making and destroying
// objects, sibling order, ancestry, scrolling a target into view, screen
// conversions, rotations and 2D colliders. Arguments that must be objects
// raise the interpreter's bad-argument error when nil or destroyed.
class ScriptSceneGraph {
public:
    // "getAllDescendants": the object and everything below it, breadth first,
    // inactive objects included; empty for nil.
    static std::vector<engine::GameObject*> GetAllDescendants(engine::GameObject* root);
    static engine::GameObject* EmptyGameObject();
    static void DestroyGameObject(engine::GameObject& object);
    static engine::GameObject* GetGameObject(engine::Component& component);
    static void SetAsLastSibling(engine::RectTransform& transform);
    static void SetSiblingIndex(engine::Transform& transform, int index);
    // True only for a userdata of an engine object that still exists.
    static bool IsValid(const lua::Ref& value);
    // Whether `ancestor`'s transform is above the component's (never its own).
    static bool IsDescendentOf(engine::Component& component, engine::Component& ancestor);
    static void EnsureVerticalScrollVisible(engine::ScrollRect& scroll, engine::RectTransform& target);
    // Through the main camera; a script error without one.
    static engine::Vector3 ScreenToWorldPoint(engine::Vector3 screenPoint);
    // The screen point (x, y) in the local space of `transform`, a rect
    // transform, seen through `camera` (nil: an overlay canvas).
    static engine::Vector2 ScreenPointToLocalPoint(engine::Transform& transform, engine::Vector3 screenPoint,
                                                   const engine::Camera* camera);
    static void SetEulerAngles(engine::Transform& transform, engine::Vector3 degrees);
    static void SetLocalEulerAngles(engine::Transform& transform, engine::Vector3 degrees);
    static engine::PolygonCollider2D* AddPolygonCollider2D(engine::GameObject& object);
    // Enables the 2D collider on the component's object; a warning without one.
    static void EnableCollider(engine::Component& component, bool enabled);
};
