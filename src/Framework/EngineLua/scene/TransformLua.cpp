/*
 * Describes Transform and RectTransform to Lua. The descriptions form a chain: RectTransform
 * builds on Transform, which builds on Component, so a script holding a rectangle also has the
 * placement properties and the hierarchy calls. Some entries bind a member function directly and
 * so take its own parameters; others go through a lambda that fixes the types a script has to
 * pass.
 */
#include <string>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

void DescribeLuaType(lua::Class<Transform>& type) {
    // Whatever Component offers scripts comes from its own description; the entries below are only
    // what Transform adds.
    OrvexGames::InheritLuaType<Component>(type);
    // The lambdas return by value, so a vector read from position is a copy, and changing its y
    // does not move the transform. A script reads the position, alters y and assigns the whole
    // vector back. Scale can be assigned only through localScale: lossyScale has no setter, and
    // neither have the axes right, up and forward.
    type.Property(
            "position", [](const Transform& t) { return t.position(); },
            [](Transform& t, Vector3 position) { t.SetPosition(position); })
        .Property(
            "localPosition", [](const Transform& t) { return t.localPosition(); },
            [](Transform& t, Vector3 position) { t.SetLocalPosition(position); })
        .Property(
            "rotation", [](const Transform& t) { return t.rotation(); },
            [](Transform& t, Quaternion rotation) { t.SetRotation(rotation); })
        .Property(
            "localRotation", [](const Transform& t) { return t.localRotation(); },
            [](Transform& t, Quaternion rotation) { t.SetLocalRotation(rotation); })
        .Property(
            "eulerAngles", [](const Transform& t) { return t.eulerAngles(); },
            [](Transform& t, Vector3 degrees) { t.SetEulerAngles(degrees); })
        .Property(
            "localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); },
            [](Transform& t, Vector3 degrees) { t.SetLocalEulerAngles(degrees); })
        .Property(
            "localScale", [](const Transform& t) { return t.localScale(); },
            [](Transform& t, Vector3 scale) { t.SetLocalScale(scale); })
        .Property("lossyScale", [](const Transform& t) { return t.lossyScale(); })
        .Property("right", [](const Transform& t) { return t.right(); })
        .Property("up", [](const Transform& t) { return t.up(); })
        .Property("forward", [](const Transform& t) { return t.forward(); })
        // Assigning the parent keeps the world placement, as SetParent does by default.
        .Property(
            "parent", [](const Transform& t) { return t.parent(); },
            [](Transform& t, Transform* parent) { t.SetParent(parent); })
        .Method(
            "SetParent",
            [](Transform& t, Transform* parent, bool worldPositionStays) {
                // A lambda cannot pass on a default argument of the C++ method, so the default is
                // stated again in lua::Defaults below. SetParent(p) from a script therefore runs
                // as SetParent(p, true), the same as assigning the parent property, and a script
                // must pass false explicitly to get the other behaviour. Keep this default equal
                // to the C++ one, or the two ways of setting a parent will drift apart.
                t.SetParent(parent, worldPositionStays);
            },
            lua::Defaults{true})
        .Property("root", [](const Transform& t) { return t.root(); })
        .Property("childCount", [](const Transform& t) { return t.childCount(); })
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", [](const Transform& t, const std::string& path) { return t.Find(path); })
        .Method("IsChildOf",
                [](const Transform& t, const Transform* ancestor) { return t.IsChildOf(ancestor); })
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
}

void DescribeLuaType(lua::Class<RectTransform>& type) {
    OrvexGames::InheritLuaType<Transform>(type);
    // The anchors, pivot, size and offsets are Vector2 values and can be assigned; as on
    // Transform, each is replaced as a whole. rect has no setter, so scripts change the layout
    // through the other properties.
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
