/*
 * Describes scene objects to Lua in three layers. Object is the root; Component and GameObject
 * both build on it, and other bindings, such as the camera's and the colliders', build on
 * Component in turn. A component keeps no tag of its own here: it passes tag calls to its game
 * object, so scripts can use either one.
 */
#include <string>
#include <utility>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

// The root of scene objects and components.
void DescribeLuaType(lua::Class<Object>& type) { type.Method("GetInstanceID", &Object::GetInstanceID); }

// What every component has: its object and the object's name and tag.
void DescribeLuaType(lua::Class<Component>& type) {
    OrvexGames::InheritLuaType<Object>(type);
    // Setting name or tag through a component changes the game object, and with it what each other
    // component on that object reports. If an object carries a camera and a collider, renaming it
    // through the camera renames it for the collider too. By contrast, enabled belongs to the
    // single component. The __tostring entry makes Lua's tostring and print show NameAndKind.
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
                  [](const Component& component) { return component.isActiveAndEnabled(); })
        .Meta("__tostring", [](const Component& component) { return component.NameAndKind(); });
}

// GameObject repeats name, tag, CompareTag and transform because it does not build on Component; a
// change to one set usually needs the same change in the other.
void DescribeLuaType(lua::Class<GameObject>& type) {
    OrvexGames::InheritLuaType<Object>(type);
    // A script that gives no name gets an object called "GameObject". Destroy and
    // DontDestroyOnLoad take the root type Object, so they accept a component as well as a game
    // object. The active state is read through two getters and changed only through SetActive:
    // activeSelf is the object's own switch, activeInHierarchy also depends on its parents.
    type.Constructor([](std::string name) { return GameObject::Create(std::move(name)); },
                     lua::Defaults{std::string("GameObject")})
        .Static("Find", [](const std::string& nameOrPath) { return GameObject::Find(nameOrPath); })
        .Static("Destroy", [](Object* object) { Object::Destroy(object); })
        .Static("DontDestroyOnLoad", [](Object* object) { Object::DontDestroyOnLoad(object); })
        .Property(
            "name", [](const GameObject& object) { return object.name(); },
            [](GameObject& object, std::string name) { object.SetName(std::move(name)); })
        .Property("activeSelf", [](const GameObject& object) { return object.activeSelf(); })
        .Property("activeInHierarchy", [](const GameObject& object) { return object.activeInHierarchy(); })
        .Method("SetActive", &GameObject::SetActive)
        .Property(
            "layer", [](const GameObject& object) { return object.layer(); },
            [](GameObject& object, int layer) { object.SetLayer(layer); })
        .Property(
            "tag", [](const GameObject& object) { return object.tag(); },
            [](GameObject& object, std::string tag) { object.SetTag(std::move(tag)); })
        .Method("CompareTag",
                [](const GameObject& object, const std::string& tag) { return object.CompareTag(tag); })
        .Property("transform", [](const GameObject& object) { return object.transform(); });
}

}  // namespace engine
