#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace content {

// How a component's fields reach the other objects of the same instance: a
// cross-reference is a field {"ref": "<path>"}, a path of child names from the
// template's root ("" is the root itself).
class TemplateReferences {
public:
    explicit TemplateReferences(engine::GameObject& root) : root_(root) {}

    static bool IsReference(const nlohmann::json& value) {
        return value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_string();
    }

    // The object a reference names; nullptr when the value is none.
    engine::GameObject* Object(const nlohmann::json& value) const {
        if (!IsReference(value)) return nullptr;
        engine::Transform* found = root_.transform()->Find(value["ref"].get<std::string>());
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // The component of kind T on the object a reference names.
    template <class T>
    T* Component(const nlohmann::json& value) const {
        engine::GameObject* object = Object(value);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

private:
    engine::GameObject& root_;
};

}  // namespace content
