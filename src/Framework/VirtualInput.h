#pragma once

#include <memory>

#include "platform/engine/resources/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

// An on-screen cursor that follows the mouse in the plane of a canvas, in place
// of the system's cursor, which it keeps hidden. Its picture shows whether the
// primary button is down. Set up in a scene: the two pictures and the canvas.
class VirtualInput final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "VirtualInput"; }

    // Its own rectangle and image, taken when it starts.
    engine::Handle<engine::RectTransform> pointer;
    engine::Handle<engine::Image> cursor;
    // 1 after the primary button went down, 0 after it went up again.
    int lastMouseState = 0;
    std::shared_ptr<engine::Sprite> cursorUP;
    std::shared_ptr<engine::Sprite> cursorDown;
    engine::Handle<engine::Canvas> canvas;

    void Start() override;
    void Update() override;

private:
    void Show(const std::shared_ptr<engine::Sprite>& picture);
    void FollowMouse();
};
