/*
 * Draws a cursor image at the mouse position on a canvas and hides the system's cursor. Start
 * finds the image on its own object, and each Update first switches the picture on a press or
 * release and then moves the image.
 */
#include "Framework/VirtualInput.h"

#include "platform/engine/device/Cursor.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/scene/RectTransformUtility.h"
#include "platform/engine/scene/Transform.h"

namespace {
constexpr int kPrimaryButton = 0;
}  // namespace

void VirtualInput::Start() {
    pointer = dynamic_cast<engine::RectTransform*>(transform());
    cursor = GetComponent<engine::Image>();
    Show(cursorUP);
    engine::Cursor::SetVisible(false);
}

void VirtualInput::Update() {
    engine::Cursor::SetVisible(false);
    if (engine::Input::GetMouseButtonDown(kPrimaryButton)) {
        Show(cursorDown);
        lastMouseState = 1;
    }
    // A release counts only after a press seen here, so a button already held when the component
    // started does not change the picture.
    if (engine::Input::GetMouseButtonUp(kPrimaryButton) && lastMouseState == 1) {
        Show(cursorUP);
        lastMouseState = 0;
    }
    FollowMouse();
    engine::Cursor::SetVisible(false);
}

void VirtualInput::Show(const std::shared_ptr<engine::Sprite>& picture) {
    if (engine::Image* image = cursor.Get()) image->SetSprite(picture);
}

// A point the canvas's plane does not meet places the cursor at the canvas's origin.
void VirtualInput::FollowMouse() {
    const engine::Canvas* plane = canvas.Get();
    engine::Image* image = cursor.Get();
    // Either object may be destroyed while this component lives on; the cursor then stays where it
    // was.
    if (plane == nullptr || image == nullptr) return;
    const auto* area = dynamic_cast<const engine::RectTransform*>(plane->transform());
    engine::Vector2 local;
    if (area != nullptr) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {mouse.x, mouse.y},
                                                                         plane->worldCamera(), local);
    }
    // The mouse point is in the canvas's local space, with depth 0 on its plane, and must be
    // turned into a world position before it is set.
    image->transform()->SetPosition(plane->transform()->TransformPoint({local.x, local.y, 0}));
}
