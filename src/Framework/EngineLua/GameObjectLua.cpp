/*
 * Lets scripts create, find and destroy game objects and change their name, tag, layer and active
 * state. Object is described first as the base, then the members of GameObject itself are added.
 */
#include <string>
#include <utility>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

// activeSelf and activeInHierarchy have getters only; a script switches an object through
// SetActive.
void DescribeLuaType(lua::Class<GameObject>& type) {
    OrvexGames::InheritLuaType<Object>(type);
    // Called without a name, the constructor passes "GameObject" to GameObject::Create. Destroy
    // and DontDestroyOnLoad are statics that take an Object pointer, not a GameObject, so they are
    // not limited to game objects.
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
