/*
 * Decode parses JSON into a tree of nodes, then walks the finished tree to check cross-references
 * and collect the sprite and clip addresses to load. Those assets come in through SetSprite and
 * SetAudioClip, and have to be there before Instantiate for the fields to find them. Instantiate
 * leaves the node tree untouched, so one template serves many instances: Build creates every
 * object and component first, and the fields are read in a second pass.
 */
#include "platform/content/Template.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "platform/content/TemplateReferences.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"

namespace content {

namespace {

using nlohmann::json;

// Thrown at any depth of the parse and caught in Decode, which puts "Invalid template: " before
// the text.
struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Where(const std::string& path) { return path.empty() ? "the root" : "'" + path + "'"; }

// A missing key takes the fallback, but a present one must hold exactly two elements; an element
// that does not convert to a number throws from get.
engine::Vector2 ReadVector2(const json& rect, const char* name, engine::Vector2 fallback) {
    const auto found = rect.find(name);
    if (found == rect.end()) return fallback;
    if (!found->is_array() || found->size() != 2) throw Invalid(std::string("\"") + name + "\" is not [x, y]");
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// [x, y] or [x, y, z], z taking `z` when left out.
engine::Vector3 ReadVector3(const json& value, const char* name, float z, const std::string& path) {
    const bool numbers = value.is_array() && (value.size() == 2 || value.size() == 3) &&
                         std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number(); });
    if (!numbers) throw Invalid(std::string("\"") + name + "\" is not [x, y] or [x, y, z] at " + Where(path));
    // The default for z depends on the field: [2, 3] read as a position gives (2, 3, 0), and as a
    // scale (2, 3, 1).
    return {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : z};
}

// Whether the path, child names from the root, names a node.
template <class Node>
bool Resolves(const Node& root, std::string_view path) {
    // An empty path skips the loop and means the root itself. For "Panel/Title" the first round
    // finds the child "Panel" and leaves "Title" for the second.
    const Node* at = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const Node& child : at->children) {
            if (child.name == name) {
                // The first child of that name wins and there is no going back: with two siblings
                // named "Panel", "Panel/Title" is looked for in the first one alone.
                next = &child;
                break;
            }
        }
        if (next == nullptr) return false;
        at = next;
        // Without a slash this was the last name, and the emptied path ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return true;
}

// Searches a component's JSON at any depth. References, sprites and clips are leaves of the
// search: a reference must resolve from the root, while an address is added to its list unless
// already there, so two fields naming the same sprite lead to one address, in order of first
// appearance.
template <class Node>
void CheckValue(const Node& root, const json& value, const std::string& where, std::vector<std::string>& sprites,
                std::vector<std::string>& clips) {
    if (TemplateReferences::IsReference(value)) {
        const std::string& path = value["ref"].get_ref<const std::string&>();
        if (!Resolves(root, path)) throw Invalid("missing cross-reference '" + path + "' in " + where);
        return;
    }
    if (TemplateReferences::IsSprite(value)) {
        const std::string& address = value["sprite"].get_ref<const std::string&>();
        if (std::find(sprites.begin(), sprites.end(), address) == sprites.end()) sprites.push_back(address);
        return;
    }
    if (TemplateReferences::IsAudioClip(value)) {
        const std::string& address = value["audioClip"].get_ref<const std::string&>();
        if (std::find(clips.begin(), clips.end(), address) == clips.end()) clips.push_back(address);
        return;
    }
    // Iterating a JSON object yields its values, so arrays and objects are searched alike; plain
    // numbers, texts and flags have nothing inside to check.
    if (value.is_structured()) {
        for (const json& inner : value) CheckValue(root, inner, where, sprites, clips);
    }
}

}  // namespace

std::shared_ptr<const Template> Template::Decode(std::string bytes, std::string& error) {
    try {
        const json document = json::parse(bytes);
        auto parsed = std::make_shared<Template>();
        // The JSON text "null" is a valid, empty template: root_ stays unset, which Instantiate
        // and RootName test for.
        if (!document.is_null()) {
            parsed->root_ = ParseNode(document, 1, "");
            // Runs after the whole tree is parsed, because a reference may point to an object that
            // comes later in the document.
            parsed->CheckReferences(*parsed->root_, *parsed->root_, "");
        }
        return parsed;
    } catch (const std::exception& failure) {
        error = std::string("Invalid template: ") + failure.what();
        return nullptr;
    }
}

// Builds a node and, by recursion, its subtree. The path of names from the root serves the error
// texts; a field of the wrong type also throws, from the JSON library, and any throw discards the
// whole template.
Template::Node Template::ParseNode(const json& value, int depth, const std::string& path) {
    // The root has depth 1, so level 64 still passes and level 65 throws before its children are
    // visited.
    if (depth > kMaxDepth) {
        throw Invalid("objects nest deeper than " + std::to_string(kMaxDepth) + " levels at " + Where(path));
    }
    if (!value.is_object()) throw Invalid("the object at " + Where(path) + " is not a JSON object");
    Node node;
    node.name = value.value("name", std::string("GameObject"));
    node.active = value.value("active", true);
    node.layer = value.value("layer", 0);
    if (const auto tag = value.find("tag"); tag != value.end()) {
        if (!tag->is_string()) throw Invalid("\"tag\" is not a text at " + Where(path));
        node.tag = tag->get<std::string>();
    }
    const bool isRect = value.contains("rect");
    // A rectangle is placed by its own fields, so {"rect": {}, "scale": [2, 2]} is rejected
    // instead of having its scale ignored.
    for (const char* placement : {"position", "scale", "rotation"}) {
        if (isRect && value.contains(placement)) {
            throw Invalid(std::string("\"") + placement + "\" needs a plain transform, not a \"rect\", at " + Where(path));
        }
    }
    if (const auto position = value.find("position"); position != value.end()) {
        node.position = ReadVector3(*position, "position", 0, path);
    }
    if (const auto scale = value.find("scale"); scale != value.end()) node.scale = ReadVector3(*scale, "scale", 1, path);
    if (const auto rotation = value.find("rotation"); rotation != value.end()) {
        if (!rotation->is_number()) throw Invalid("\"rotation\" is not a number of degrees at " + Where(path));
        node.rotationDegrees = rotation->get<float>();
    }
    if (const auto rect = value.find("rect"); rect != value.end()) {
        // A default Rect supplies the value of each key left out, so "rect": {} is a rectangle
        // with centred anchors and pivot and a sizeDelta of 100 by 100.
        const Rect fallback;
        node.rect = Rect{ReadVector2(*rect, "anchorMin", fallback.anchorMin),
                         ReadVector2(*rect, "anchorMax", fallback.anchorMax),
                         ReadVector2(*rect, "pivot", fallback.pivot),
                         ReadVector2(*rect, "sizeDelta", fallback.sizeDelta),
                         ReadVector2(*rect, "anchoredPosition", fallback.anchoredPosition)};
    }
    for (const json& component : value.value("components", json::array())) {
        const std::string kind = component.value("kind", std::string());
        const ComponentKinds::Kind* known = ComponentKinds::Find(kind);
        if (known == nullptr) throw Invalid("unknown component kind '" + kind + "' at " + Where(path));
        // The JSON is copied because the document goes away when Decode returns. The kind is held
        // by pointer, so it must outlive the template.
        node.components.push_back({known, component});
    }
    for (const json& child : value.value("children", json::array())) {
        // The default name has to match the one ParseNode gives the child, or error paths would
        // differ from the tree. A child that is no object gets an empty name here and is refused
        // by the call below.
        const std::string name = child.is_object() ? child.value("name", std::string("GameObject")) : "";
        node.children.push_back(ParseNode(child, depth + 1, path.empty() ? name : path + "/" + name));
    }
    return node;
}

// The root stays the same through the recursion, since references are resolved from the top of the
// template; node and path move down, and the path only feeds the error text.
void Template::CheckReferences(const Node& root, const Node& node, const std::string& path) {
    for (const Component& component : node.components) {
        CheckValue(root, component.fields, "a component at " + Where(path), spriteAddresses_, clipAddresses_);
    }
    for (const Node& child : node.children) {
        CheckReferences(root, child, path.empty() ? child.name : path + "/" + child.name);
    }
}

// Reading waits until the whole hierarchy stands, so that a field can refer to an object built
// after its own. A component whose fields fail is logged and stays in the hierarchy, and the
// others are still read.
engine::GameObject* Template::Instantiate(engine::Transform* parent) const {
    if (!root_) return nullptr;
    std::vector<Made> made;
    engine::GameObject* root = Build(*root_, parent, made);
    const TemplateReferences references(*root, *this);
    for (const Made& one : made) {
        try {
            // Every kind may be added disabled; before its own fields, which may fail.
            if (const auto enabled = one.fields->find("enabled"); enabled != one.fields->end()) {
                one.component->SetEnabled(enabled->get<bool>());
            }
            one.kind->read(*one.component, *one.fields, references);
        } catch (const std::exception& failure) {
            engine::Log::Error("Template field of " + one.component->NameAndKind() + ": " + failure.what());
        }
    }
    root->SetActive(root_->active);
    return root;
}

const std::string& Template::RootName() const {
    // A static, so that the returned reference stays valid for an empty template.
    static const std::string kNone;
    return root_ ? root_->name : kNone;
}

void Template::SetSprite(const std::string& address, std::shared_ptr<engine::Sprite> sprite) {
    sprites_.insert_or_assign(address, std::move(sprite));
}

std::shared_ptr<engine::Sprite> Template::Sprite(const std::string& address) const {
    const auto found = sprites_.find(address);
    return found != sprites_.end() ? found->second : nullptr;
}

// Creates the node's object and its subtree, appending to `made` parent before child; the fields
// are later read in that order. The entries point into the template's nodes, so they hold only
// while the template lives.
engine::GameObject* Template::Build(const Node& node, engine::Transform* parent, std::vector<Made>& made) {
    engine::GameObject* object = engine::GameObject::Create(
        node.name, node.rect ? engine::TransformKind::Rect : engine::TransformKind::Plain);
    // Inactive while it is built, so nothing wakes before its fields are read;
    // the root takes its saved flag at the end.
    object->SetActive(false);
    object->SetLayer(node.layer);
    object->SetTag(node.tag);
    engine::Transform* transform = object->transform();
    if (parent != nullptr) transform->SetParent(parent, false);
    if (node.rect) {
        // The node's values are applied only if the object really has a rectangle transform.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
            rect->SetAnchorMin(node.rect->anchorMin);
            rect->SetAnchorMax(node.rect->anchorMax);
            rect->SetPivot(node.rect->pivot);
            rect->SetSizeDelta(node.rect->sizeDelta);
            rect->SetAnchoredPosition(node.rect->anchoredPosition);
        }
    } else {
        transform->SetLocalPosition(node.position);
        transform->SetLocalScale(node.scale);
        transform->SetLocalEulerAngles({0, 0, node.rotationDegrees});
    }
    for (const Component& component : node.components) {
        made.push_back({component.kind->add(*object), &component.fields, component.kind});
    }
    for (const Node& child : node.children) {
        // The child's flag is set once its subtree is built; the root above is still inactive, so
        // this does not wake it yet.
        Build(child, transform, made)->SetActive(child.active);
    }
    return object;
}

// As with sprites, a second call for the same address replaces the first clip.
void Template::SetAudioClip(const std::string& address, std::shared_ptr<engine::AudioClip> clip) {
    clips_.insert_or_assign(address, std::move(clip));
}

std::shared_ptr<engine::AudioClip> Template::AudioClip(const std::string& address) const {
    const auto found = clips_.find(address);
    return found != clips_.end() ? found->second : nullptr;
}

}  // namespace content
