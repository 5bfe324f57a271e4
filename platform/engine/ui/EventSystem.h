#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

// Routes the pointer to the UI: finds the elements under a screen point and
// keeps the selection. The one in charge is the current one; disabling it
// hands over to the next enabled one, or to none.
class EventSystem final : public Component {
public:
    std::string_view kindName() const noexcept override { return "EventSystem"; }

    // The first enabled event system on an active object, in the order they
    // were enabled; nullptr when there is none.
    static EventSystem* current();

    // nullptr when nothing is selected (or the selection is gone).
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Selects an object; nullptr clears the selection.
    void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

    // Every graphic that takes raycasts under the pointer's position, on an
    // active object below an enabled canvas, topmost first: the higher canvas
    // sorting order first, then what is drawn later. `results` is emptied first.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const;
    // Whether the mouse pointer is over a UI element.
    bool IsPointerOverGameObject() const;
    // Whether the touch of that finger, among this frame's touches, is over a UI element.
    bool IsPointerOverGameObject(int pointerId) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsOverUi(Vector2 screenPoint) const;

    Handle<GameObject> selected_;
};

}  // namespace engine
