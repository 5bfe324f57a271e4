/*
 * Gives scripts the conversion of a screen point into a rectangle's local point, with the C++ bool
 * and output parameter turned into two results.
 */
#include <tuple>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/RectTransformUtility.h"

namespace engine {

void DescribeLuaType(lua::Class<RectTransformUtility>& type) {
    // Whether the point lies on the rectangle's plane, and the local point.
    type.Static("ScreenPointToLocalPointInRectangle",
                [](const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
                    Vector2 local;
                    const bool onPlane =
                        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local);
                    // Both results go back even when onPlane is false, so a script must test the
                    // first before it uses the second.
                    return std::make_tuple(onPlane, local);
                });
}

}  // namespace engine
