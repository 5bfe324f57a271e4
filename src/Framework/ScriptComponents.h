#pragma once

#include <optional>
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The script functions that add and look up components by their full type
// names (as the registry publishes them: "engine.SpriteRenderer",
// "OrvexAnimationEventSupport"), and that shift sorting orders in a hierarchy.
class ScriptComponents {
public:
    // The module that holds the engine's component kinds, used when none is named.
    static constexpr const char* kEngineModule = "engine";

    // "addComponent": one of the engine's own component kinds, by full name;
    // any other name or module raises a type-load error.
    static engine::Component* AddComponent(engine::GameObject& target, const std::string& component,
                                           const std::optional<std::string>& module);
    // The first registration of "getComponent": by object, looked up as AddComponent does.
    static engine::Component* GetComponentOfObject(engine::GameObject& target, const std::string& component,
                                                   const std::optional<std::string>& module);
    // "getComponent": the first component on the same object whose type, or a
    // base of it, has that full name; nil when none.
    static engine::Component* GetComponent(engine::Component& component, const std::string& type);
    // The first registration of "getComponentInChildren": by object, looked up as AddComponent does.
    static engine::Component* GetComponentInChildrenOfObject(engine::GameObject& target, const std::string& component,
                                                             const std::optional<std::string>& module);
    // "getComponentInChildren": the first component of one of the engine's
    // kinds on the object or below it, active objects only.
    static engine::Component* GetComponentInChildren(engine::Component& component, const std::string& type);
    // "changeSortingOrderDeep": the first renderer of every object under
    // `root` gets `order`, or its own plus `order` with the flags "relative".
    static void ChangeSortingOrderDeep(engine::Component* root, int order, const std::optional<std::string>& flags);
};
