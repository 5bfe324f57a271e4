/*
 * Turns type names from scripts into components to add or find, and shifts renderer sorting orders
 * down a hierarchy. Names are resolved in two ways. EngineKind looks up one of the engine's kinds
 * by prefixed name and throws when there is none. HasTypeName instead compares a live component's
 * registered Lua type and its bases, so an unknown name there simply matches nothing. GetComponent
 * uses the second way, the other lookups and AddComponent the first.
 */
#include "Framework/ScriptComponents.h"

#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/content/ComponentKinds.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/HostObject.h"
#include "platform/lua/ScriptError.h"

using content::ComponentKinds;
using engine::Component;
using engine::GameObject;

namespace {

constexpr std::string_view kEnginePrefix = "engine.";

// The engine's kind of that full name in that module; a type-load error when there is none.
const ComponentKinds::Kind& EngineKind(const std::string& fullName, const std::optional<std::string>& module) {
    // An absent module and an empty one both mean the default module.
    const std::string moduleName = module && !module->empty() ? *module : ScriptComponents::kEngineModule;
    if (moduleName != ScriptComponents::kEngineModule) {
        throw lua::ScriptError("Could not load file or assembly '" + moduleName + "'");
    }
    const ComponentKinds::Kind* kind = nullptr;
    if (fullName.starts_with(kEnginePrefix)) {
        // "engine.SpriteRenderer" is looked up as "SpriteRenderer"; a name without the prefix
        // leaves `kind` null and ends in the error below.
        kind = ComponentKinds::FindEngineKind(std::string_view(fullName).substr(kEnginePrefix.size()));
    }
    // A kind without an `is` test is refused as well, because the searches call it on each
    // component they visit.
    if (kind == nullptr || !kind->is) {
        throw lua::ScriptError("Could not load type '" + fullName + "' from assembly '" + moduleName + "'");
    }
    return *kind;
}

// Whether the component's registered Lua type, or one of its bases, has that full name.
bool HasTypeName(Component& component, std::string_view name) {
    const lua::TypeInfo* type =
        lua::host::MostDerived(lua::TypeOf<Component>(), &component, typeid(component)).first;
    for (; type != nullptr; type = type->base) {
        if (type->name == name) return true;
    }
    return false;
}

Component* FirstInChildren(const GameObject& top, const ComponentKinds::Kind& kind) {
    for (Component* found : top.GetComponentsInChildren<Component>()) {
        if (kind.is(*found)) return found;
    }
    return nullptr;
}

}  // namespace

Component* ScriptComponents::AddComponent(GameObject& target, const std::string& component,
                                          const std::optional<std::string>& module) {
    return EngineKind(component, module).add(target);
}

Component* ScriptComponents::GetComponentOfObject(GameObject& target, const std::string& component,
                                                  const std::optional<std::string>& module) {
    // Resolved before the search, so an unknown name raises even on an object with no match; nil
    // means that the kind exists but the object has none.
    const ComponentKinds::Kind& kind = EngineKind(component, module);
    for (Component* found : target.GetComponents<Component>()) {
        if (kind.is(*found)) return found;
    }
    return nullptr;
}

Component* ScriptComponents::GetComponent(Component& component, const std::string& type) {
    for (Component* found : component.GetComponents<Component>()) {
        if (HasTypeName(*found, type)) return found;
    }
    return nullptr;
}

Component* ScriptComponents::GetComponentInChildrenOfObject(GameObject& target, const std::string& component,
                                                            const std::optional<std::string>& module) {
    return FirstInChildren(target, EngineKind(component, module));
}

Component* ScriptComponents::GetComponentInChildren(Component& component, const std::string& type) {
    // Unlike GetComponent, this accepts only names that EngineKind knows, in the default module.
    return FirstInChildren(*component.gameObject(), EngineKind(type, std::nullopt));
}

void ScriptComponents::ChangeSortingOrderDeep(Component* root, int order, const std::optional<std::string>& flags) {
    if (root == nullptr) return;
    // An absent optional compares unequal to the text, so no flags means absolute; an unknown flag
    // is logged and then also treated as absolute.
    const bool relative = flags == "relative";
    if (flags && !relative) engine::Log::Error("Flag of changeSortingOrderDeep is invalid; will be ignored");
    std::vector<engine::Transform*> queue{root->transform()};
    // Walks by index because push_back may reallocate the vector and would invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const engine::Transform* at = queue[next];
        if (auto* renderer = at->GetComponent<engine::Renderer>()) {
            // With order 5, a renderer at 3 goes to 8 when relative and to 5 otherwise.
            renderer->SetSortingOrder(relative ? renderer->sortingOrder() + order : order);
        }
        for (int i = 0; i < at->childCount(); ++i) queue.push_back(at->GetChild(i));
    }
}
