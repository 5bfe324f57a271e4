#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/HideFlags.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

enum class TransformKind { Plain, Rect };

namespace detail {
// Whether T keeps Component's own Update / LateUpdate (then the engine never
// lists it for that step). When an override is not visible (private), T counts
// as overriding.
template <class T>
concept KeepsBaseUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsBaseLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
}  // namespace detail

// A scene object: a name, an active flag, a layer, a tag, hide flags, a
// transform (always the first component) and further components, which it owns.
// New objects are roots of the active scene. Use handles to keep one.
class GameObject final : public Object {
public:
    // Needs a live Engine. The pointer stays valid until the object is destroyed.
    static GameObject* Create(std::string name = "GameObject", TransformKind kind = TransformKind::Plain);
    // The first object active in the hierarchy with that name, in creation
    // order; nullptr when none. A name with "/" is a path: its first part names
    // any such object (a root when the path starts with "/"), the rest is
    // followed as by Transform::Find.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const noexcept { return activeSelf_; }
    bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    // Enables or disables the object; components in the affected part of the
    // hierarchy get OnEnable / OnDisable, parents before children.
    void SetActive(bool active);
    int layer() const noexcept { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
    HideFlags hideFlags() const noexcept { return hideFlags_; }
    // Hide flags that include DontSave take a root out of its scene.
    void SetHideFlags(HideFlags flags);

    Transform* transform() const noexcept { return transform_; }
    // The scene it belongs to through its root; nullptr for hidden objects.
    Scene* scene() const noexcept;

    // Adds a component constructed from args. On an object active in the
    // hierarchy, Awake and OnEnable run before this returns; Start comes in
    // the next start step. Transforms cannot be added.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Lookups by kind (dynamic_cast, so base kinds match), in component order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first, objects active in the
    // hierarchy only unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parent and so on up to the root, inactive included.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInParent() const;

    int componentCount() const noexcept { return static_cast<int>(components_.size()); }
    // In component order; the transform is at 0. nullptr when out of range.
    Component* GetComponentAtIndex(int index) const noexcept;

private:
    friend class detail::World;
    enum class Scope { Self, Children, Parents };
    // Calls visit for the components in scope until it returns true.
    void Visit(Scope scope, bool includeInactive, const std::function<bool(Component*)>& visit) const;
    Component* Attach(std::unique_ptr<Component> component, bool listUpdate, bool listLateUpdate);

    explicit GameObject(std::string name);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    HideFlags hideFlags_ = HideFlags::None;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // for roots: their scene; nullptr when hidden
    std::size_t objectIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
    static_assert(!std::is_base_of_v<Transform, T>, "every object has its transform already");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Attach(std::move(component), !detail::KeepsBaseUpdate<T>, !detail::KeepsBaseLateUpdate<T>);
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    T* found = nullptr;
    Visit(Scope::Self, true, [&](Component* c) { return (found = dynamic_cast<T*>(c)) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    Visit(Scope::Self, true, [&](Component* c) {
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(Scope::Children, includeInactive,
          [&](Component* c) { return (found = dynamic_cast<T*>(c)) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Visit(Scope::Children, includeInactive, [&](Component* c) {
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    T* found = nullptr;
    Visit(Scope::Parents, true, [&](Component* c) { return (found = dynamic_cast<T*>(c)) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent() const {
    std::vector<T*> found;
    Visit(Scope::Parents, true, [&](Component* c) {
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
        return false;
    });
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent() const {
    return gameObject_ ? gameObject_->GetComponentsInParent<T>() : std::vector<T*>{};
}

}  // namespace engine
