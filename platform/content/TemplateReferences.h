#pragma once

#include <nlohmann/json.hpp>


#include <memory>
#include <string>

#include "platform/content/Template.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace content {

class Template;

// How a component's fields reach the other objects of the same instance: a
// cross-reference is a field {"ref": "<path>"}, a path of child names from the
// template's root ("" is the root itself).
// A sprite is a field {"sprite": "<address>"} and an audio clip a field
// {"audioClip": "<address>"}, both loaded with the template.
class TemplateReferences {
public:
    TemplateReferences(engine::GameObject& root, const Template& loaded) : root_(root), template_(loaded) {}

    static bool IsReference(const nlohmann::json& value) { return IsOne(value, "ref"); }
    static bool IsSprite(const nlohmann::json& value) { return IsOne(value, "sprite"); }
    static bool IsAudioClip(const nlohmann::json& value) { return IsOne(value, "audioClip"); }

    // The sprite a sprite field names; nullptr when the value is none.
    std::shared_ptr<engine::Sprite> Sprite(const nlohmann::json& value) const {
        return IsSprite(value) ? template_.Sprite(value["sprite"].get<std::string>()) : nullptr;
    }

    // The clip an audio-clip field names; nullptr when the value is none.
    std::shared_ptr<engine::AudioClip> AudioClip(const nlohmann::json& value) const {
        return IsAudioClip(value) ? template_.AudioClip(value["audioClip"].get<std::string>()) : nullptr;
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
    static bool IsOne(const nlohmann::json& value, const char* key) {
        return value.is_object() && value.size() == 1 && value.contains(key) && value[key].is_string();
    }

    engine::GameObject& root_;
    const Template& template_;
};

}  // namespace content
