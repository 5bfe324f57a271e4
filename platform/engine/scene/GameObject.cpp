/*
 * Implements scene objects as a thin layer over the live engine's world, which carries out
 * creation, activation, hide flags and attachment. Lookups stay here: the templates in the header
 * pass a callback to Visit, which walks the chosen scope until the callback returns true.
 */
#include "platform/engine/scene/GameObject.h"

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, TransformKind kind) {
    return detail::Live().world.CreateObject(std::move(name), kind);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return detail::Live().world.Find(nameOrPath); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    detail::Live().world.SetActive(*this, active);
}

void GameObject::SetHideFlags(HideFlags flags) { detail::Live().world.SetHideFlags(*this, flags); }

// Only a root's scene_ counts, so a child's answer is read from the top of its hierarchy.
Scene* GameObject::scene() const noexcept { return transform_->root()->gameObject()->scene_; }

Component* GameObject::GetComponentAtIndex(int index) const noexcept {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

Component* GameObject::Attach(std::unique_ptr<Component> component, bool listUpdate, bool listLateUpdate) {
    // Taken before the move, which leaves `component` null.
    Component* added = component.get();
    detail::Live().world.Attach(*this, std::move(component), listUpdate, listLateUpdate);
    return added;
}

void GameObject::Visit(Scope scope, bool includeInactive,
                       const std::function<bool(Component*)>& visit) const {
    // Passes on the callback's true so that the outer walk stops too. The callback must not add or
    // remove components, since that would invalidate this loop's iterators.
    auto visitOwn = [&](const GameObject& object) {
        for (const auto& component : object.components_) {
            if (visit(component.get())) return true;
        }
        return false;
    };
    switch (scope) {
        case Scope::Self:
            visitOwn(*this);
            return;
        case Scope::Parents:
            for (const Transform* t = transform_; t; t = t->parent()) {
                if (visitOwn(*t->gameObject())) return;
            }
            return;
        case Scope::Children: {
            // Depth first, parents before children, in sibling order.
            std::vector<const Transform*> pending{transform_};
            while (!pending.empty()) {
                const Transform* t = pending.back();
                pending.pop_back();
                const GameObject& object = *t->gameObject();
                // The children are not pushed either, so an inactive object drops its whole
                // subtree.
                if (!includeInactive && !object.activeInHierarchy_) continue;
                if (visitOwn(object)) return;
                // Pushed last to first because the vector is a stack: for children A and B, A is
                // popped first and its descendants all come before B.
                for (int i = t->childCount() - 1; i >= 0; --i) pending.push_back(t->GetChild(i));
            }
            return;
        }
    }
}

}  // namespace engine
