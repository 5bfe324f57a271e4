#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/AssetKind.h"
#include "platform/content/ComponentKinds.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/resources/Sprite.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// An asset of kind "template": an object hierarchy (docs/templates.md), parsed
// and checked once per load, and instantiated as many times as asked.
class Template {
public:
    static constexpr AssetKind kKind = AssetKind::Template;
    // Objects nest at most this deep, the root being the first level.
    static constexpr int kMaxDepth = 64;

    // Fails on text that is not JSON, a node that is not an object, an object
    // field of the wrong shape, an unknown component kind, a cross-reference to
    // no object or nesting beyond kMaxDepth.
    static std::shared_ptr<const Template> Decode(std::string bytes, std::string& error);

    // The template's objects as a new hierarchy under `parent` (a root of the
    // active scene when null). The root keeps its saved active flag; nothing in
    // it wakes before every field is read. Null for an empty template ("null").
    engine::GameObject* Instantiate(engine::Transform* parent) const;

    // The name of its root object; empty for an empty template.
    const std::string& RootName() const;
    // The sprite addresses its fields name ({"sprite": "<address>"}), each once.
    const std::vector<std::string>& SpriteAddresses() const { return spriteAddresses_; }
    // The sprite loaded for an address, before the template is handed out.
    void SetSprite(const std::string& address, std::shared_ptr<engine::Sprite> sprite);
    // Null for an address whose sprite has not been set.
    std::shared_ptr<engine::Sprite> Sprite(const std::string& address) const;
    // The same for the audio clips its fields name ({"audioClip": "<address>"}).
    const std::vector<std::string>& AudioClipAddresses() const { return clipAddresses_; }
    void SetAudioClip(const std::string& address, std::shared_ptr<engine::AudioClip> clip);
    std::shared_ptr<engine::AudioClip> AudioClip(const std::string& address) const;

private:
    struct Rect {
        engine::Vector2 anchorMin{0.5f, 0.5f};
        engine::Vector2 anchorMax{0.5f, 0.5f};
        engine::Vector2 pivot{0.5f, 0.5f};
        engine::Vector2 sizeDelta{100, 100};
        engine::Vector2 anchoredPosition;
    };
    struct Component {
        const ComponentKinds::Kind* kind;
        nlohmann::json fields;
    };
    struct Node {
        std::string name;
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        std::optional<Rect> rect;
        // The local placement of a plain transform; a rectangle has its own.
        engine::Vector3 position;
        engine::Vector3 scale = engine::Vector3::one();
        float rotationDegrees = 0;
        std::vector<Component> components;
        std::vector<Node> children;
    };
    struct Made {
        engine::Component* component;
        const nlohmann::json* fields;
        const ComponentKinds::Kind* kind;
    };

    static Node ParseNode(const nlohmann::json& value, int depth, const std::string& path);
    void CheckReferences(const Node& root, const Node& node, const std::string& path);
    static engine::GameObject* Build(const Node& node, engine::Transform* parent, std::vector<Made>& made);

    std::optional<Node> root_;
    std::vector<std::string> spriteAddresses_;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites_;
    std::vector<std::string> clipAddresses_;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips_;
};

}  // namespace content
