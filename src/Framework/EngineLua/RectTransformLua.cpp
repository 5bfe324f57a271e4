/*
 * Adds the layout members of RectTransform to those of Transform for scripts: anchors, pivot, size
 * and offsets can be read and set, while the resulting rect can only be read.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/RectTransform.h"

namespace engine {

void DescribeLuaType(lua::Class<RectTransform>& type) {
    // Transform must be linked as the base for its members to be found on a RectTransform.
    OrvexGames::InheritLuaType<Transform>(type);
    // Each getter lambda returns its Vector2 by value. Changing x on the vector a script got from
    // pivot leaves the transform as it was; the script has to assign the whole vector back to
    // reach the setter.
    type.Property(
            "anchorMin", [](const RectTransform& t) { return t.anchorMin(); },
            [](RectTransform& t, Vector2 value) { t.SetAnchorMin(value); })
        .Property(
            "anchorMax", [](const RectTransform& t) { return t.anchorMax(); },
            [](RectTransform& t, Vector2 value) { t.SetAnchorMax(value); })
        .Property(
            "pivot", [](const RectTransform& t) { return t.pivot(); },
            [](RectTransform& t, Vector2 value) { t.SetPivot(value); })
        .Property(
            "sizeDelta", [](const RectTransform& t) { return t.sizeDelta(); },
            [](RectTransform& t, Vector2 value) { t.SetSizeDelta(value); })
        .Property(
            "anchoredPosition", [](const RectTransform& t) { return t.anchoredPosition(); },
            [](RectTransform& t, Vector2 value) { t.SetAnchoredPosition(value); })
        .Property(
            "offsetMin", [](const RectTransform& t) { return t.offsetMin(); },
            [](RectTransform& t, Vector2 value) { t.SetOffsetMin(value); })
        .Property(
            "offsetMax", [](const RectTransform& t) { return t.offsetMax(); },
            [](RectTransform& t, Vector2 value) { t.SetOffsetMax(value); })
        .Property("rect", [](const RectTransform& t) { return t.rect(); });
}

}  // namespace engine
