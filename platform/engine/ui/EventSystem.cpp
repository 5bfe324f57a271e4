/*
 * Hit-tests the UI by walking the graphics of the active and persistent scenes, keeping those
 * whose canvas and rectangle accept the point, and sorting them topmost first. Both pointer
 * queries reduce to a screen point and go through this same walk, so a query that reaches it costs
 * a full traversal. Enabled event systems register in a shared list in the order they were
 * enabled, and the front entry is the current one.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/device/Input.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/RectTransformUtility.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/detail/EventSystemState.h"

namespace engine {

namespace {

// The canvases a graphic belongs to: the outermost one places it on the
// screen; the nearest that overrides sorting (else the outermost) sorts it.
struct CanvasesOf {
    Canvas* outermost = nullptr;
    Canvas* sorting = nullptr;
};

CanvasesOf FindCanvases(const Graphic& graphic) {
    CanvasesOf found;
    for (Transform* at = graphic.transform(); at != nullptr; at = at->parent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        // A disabled canvas is skipped rather than ending the walk, so a graphic below it can
        // still belong to a canvas further up.
        if (canvas == nullptr || !canvas->isActiveAndEnabled()) continue;
        // Overwritten at each enabled canvas on the way up, so the last one written is the
        // outermost. The sorting canvas keeps its first match instead, which is the nearest.
        found.outermost = canvas;
        if (found.sorting == nullptr && canvas->overrideSorting()) found.sorting = canvas;
    }
    if (found.sorting == nullptr) found.sorting = found.outermost;
    return found;
}

bool Covers(const Graphic& graphic, const Canvas& canvas, Vector2 screenPoint) {
    const auto* rect = dynamic_cast<const RectTransform*>(graphic.transform());
    if (rect == nullptr) return false;
    // An overlay canvas is tested without a camera, even if one has been set on it.
    const Camera* camera = canvas.renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas.worldCamera();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local)) return false;
    const Rect area = rect->rect();
    return local.x >= area.xMin() && local.x <= area.xMax() && local.y >= area.yMin() && local.y <= area.yMax();
}

}  // namespace

EventSystem* EventSystem::current() {
    const auto& enabled = detail::Service<detail::EventSystemState>().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const {
    results.clear();
    int depth = 0;
    Engine& engine = Engine::Instance();
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (Graphic* graphic : root->GetComponentsInChildren<Graphic>()) {
                // Counted before the filters, so depth is the graphic's place in the whole walk,
                // and the persistent scene's graphics continue the active scene's count.
                ++depth;
                if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
                const CanvasesOf canvases = FindCanvases(*graphic);
                if (canvases.outermost == nullptr || !Covers(*graphic, *canvases.outermost, pointer.position)) continue;
                results.push_back({graphic->gameObject(), canvases.sorting->sortingOrder(), depth});
            }
        }
    }
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Order 5 at depth 2 comes before order 0 at depth 9; at equal orders, depth 9 comes
        // before depth 2.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

bool EventSystem::IsOverUi(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    PointerEventData pointer;
    pointer.position = screenPoint;
    RaycastAll(pointer, hits);
    return !hits.empty();
}

bool EventSystem::IsPointerOverGameObject() const {
    const Vector3 mouse = Input::mousePosition();
    return IsOverUi({mouse.x, mouse.y});
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == pointerId) return IsOverUi(touch.position);
    }
    return false;
}

void EventSystem::OnEnable() { detail::Service<detail::EventSystemState>().enabled.push_back(this); }

// Erasing keeps the order of the rest, so when the front one is disabled the next becomes current.
void EventSystem::OnDisable() { std::erase(detail::Service<detail::EventSystemState>().enabled, this); }

}  // namespace engine
