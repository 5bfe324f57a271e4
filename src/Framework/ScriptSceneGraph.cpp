/*
 * Gives scripts access to the scene graph: walking it, changing it, converting screen points and
 * scrolling a target into view. Many functions forward one call to the engine, while the
 * descendant walk, the ancestry test and the scrolling do their own work on transforms. No state
 * is kept between calls. Where a needed camera, rectangle or scroll content is missing a script
 * error is thrown, but a missing collider only logs a warning.
 */
#include "Framework/ScriptSceneGraph.h"

#include <algorithm>
#include <cstddef>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/RectTransformUtility.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/lua/HostObject.h"
#include "platform/lua/ScriptError.h"

using engine::GameObject;
using engine::Transform;

std::vector<GameObject*> ScriptSceneGraph::GetAllDescendants(GameObject* root) {
    std::vector<GameObject*> found;
    if (root == nullptr) return found;
    found.push_back(root);
    // The result doubles as the queue, and the index stays valid while it grows. A root A with
    // children B and C, and D under B, gives A, B, C, D.
    for (std::size_t next = 0; next < found.size(); ++next) {
        const Transform* at = found[next]->transform();
        const int count = at->childCount();
        for (int i = 0; i < count; ++i) found.push_back(at->GetChild(i)->gameObject());
    }
    return found;
}

GameObject* ScriptSceneGraph::EmptyGameObject() { return GameObject::Create(); }

void ScriptSceneGraph::DestroyGameObject(GameObject& object) { engine::Object::Destroy(&object); }

GameObject* ScriptSceneGraph::GetGameObject(engine::Component& component) { return component.gameObject(); }

void ScriptSceneGraph::SetAsLastSibling(engine::RectTransform& transform) { transform.SetAsLastSibling(); }

void ScriptSceneGraph::SetSiblingIndex(Transform& transform, int index) { transform.SetSiblingIndex(index); }

bool ScriptSceneGraph::IsValid(const lua::Ref& value) {
    lua_State* L = OrvexGames::LuaMap::Lua();
    // The value goes on the Lua stack for the type test and must be popped again to leave the
    // stack balanced.
    value.Push(L);
    const bool valid = lua::host::Test(L, -1, lua::TypeOf<engine::Object>()) != nullptr;
    lua_pop(L, 1);
    return valid;
}

bool ScriptSceneGraph::IsDescendentOf(engine::Component& component, engine::Component& ancestor) {
    const Transform* above = ancestor.transform();
    // Starts at the parent, so a component on the ancestor's own object gives false. Transforms
    // are compared, so it doesn't matter which component of the ancestor is passed.
    for (const Transform* at = component.transform()->parent(); at != nullptr; at = at->parent()) {
        if (at == above) return true;
    }
    return false;
}

// Moves the content vertically by the least amount that brings the target into the viewport, and
// leaves it alone when the target already fits.
void ScriptSceneGraph::EnsureVerticalScrollVisible(engine::ScrollRect& scroll, engine::RectTransform& target) {
    engine::RectTransform* content = scroll.content();
    if (content == nullptr) throw lua::ScriptError(scroll.NameAndKind() + " has no content to scroll");
    const auto* viewport = dynamic_cast<const engine::RectTransform*>(scroll.transform());
    if (viewport == nullptr) throw lua::ScriptError(scroll.NameAndKind() + " has no rectangle to scroll in");
    // Brings pending layout up to date first, since the positions and rectangles read below depend
    // on it.
    engine::Canvas::ForceUpdateCanvases();
    float y = 0;
    // Adds up the target's offset within the content, leaving out the content's own position; the
    // null test ends the walk if the content is not above the target.
    for (const Transform* at = &target; at != nullptr && at != content; at = at->parent()) y += at->localPosition().y;
    const float Y = -y;
    const engine::Rect own = target.rect();
    const float top = own.y;
    const float bottom = own.y + own.height;
    const engine::Vector2 p = content->anchoredPosition();
    const float h = viewport->rect().height;
    // Example: y = -500, own.y = -20 and height 40 put the target's edges at 480 and 520. In a
    // viewport 200 high, p.y = 600 has scrolled past it, so c becomes 480.
    float c = std::min(p.y, Y - bottom);
    // With the same target and p.y = 0, 520 lies beyond 0 + 200, so c becomes 320. This step runs
    // last, so for a target taller than the viewport it decides, and the edge at Y - top is the
    // one lined up.
    if (Y - top > c + h) c = Y - top - h;
    content->SetAnchoredPosition({p.x, c});
}

engine::Vector3 ScriptSceneGraph::ScreenToWorldPoint(engine::Vector3 screenPoint) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) throw lua::ScriptError("There is no main camera to convert a screen point");
    return camera->ScreenToWorldPoint(screenPoint);
}

engine::Vector2 ScriptSceneGraph::ScreenPointToLocalPoint(Transform& transform, engine::Vector3 screenPoint,
                                                          const engine::Camera* camera) {
    // Casting a pointer gives null on a mismatch, so a plain transform becomes a script error that
    // names it.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform);
    if (rect == nullptr) throw lua::ScriptError(transform.NameAndKind() + " is no RectTransform");
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {screenPoint.x, screenPoint.y}, camera,
                                                                     local);
    return local;
}

void ScriptSceneGraph::SetEulerAngles(Transform& transform, engine::Vector3 degrees) {
    transform.SetEulerAngles(degrees);
}

void ScriptSceneGraph::SetLocalEulerAngles(Transform& transform, engine::Vector3 degrees) {
    transform.SetLocalEulerAngles(degrees);
}

engine::PolygonCollider2D* ScriptSceneGraph::AddPolygonCollider2D(GameObject& object) {
    return object.AddComponent<engine::PolygonCollider2D>();
}

void ScriptSceneGraph::EnableCollider(engine::Component& component, bool enabled) {
    auto* collider = component.GetComponent<engine::Collider2D>();
    if (collider == nullptr) {
        engine::Log::Warning(component.NameAndKind() + "'s object has no Collider2d attached");
        return;
    }
    collider->SetEnabled(enabled);
}
