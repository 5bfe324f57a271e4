/*
 * Gives scripts the members that component types share, on top of those of Object. Some calls act
 * on the component itself, such as enabled, while the name setter and all tag access are passed on
 * to its game object.
 */
#include <string>
#include <utility>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

// What every component has: its object and the object's name and tag.
void DescribeLuaType(lua::Class<Component>& type) {
    // Describes Object first and links it as the base, which is how GetInstanceID becomes
    // reachable from a component.
    OrvexGames::InheritLuaType<Object>(type);
    // Setting name or tag changes the owning object, not this component alone. These calls
    // dereference gameObject(), so they need a component that has one.
    type.Property("gameObject", [](const Component& component) { return component.gameObject(); })
        .Property("transform", [](const Component& component) { return component.transform(); })
        .Property(
            "name", [](const Component& component) { return component.name(); },
            [](Component& component, std::string name) { component.gameObject()->SetName(std::move(name)); })
        .Property(
            "tag", [](const Component& component) { return component.gameObject()->tag(); },
            [](Component& component, std::string tag) { component.gameObject()->SetTag(std::move(tag)); })
        .Method("CompareTag", [](const Component& component,
                                 const std::string& tag) { return component.gameObject()->CompareTag(tag); })
        .Property(
            "enabled", [](const Component& component) { return component.enabled(); },
            [](Component& component, bool enabled) { component.SetEnabled(enabled); })
        .Property("isActiveAndEnabled",
                  [](const Component& component) { return component.isActiveAndEnabled(); });
}

}  // namespace engine
