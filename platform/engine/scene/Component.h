#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/frame/Routine.h"
#include "platform/engine/frame/RoutineRun.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
class RoutineScheduler;
}

// Base of the behaviour on a scene object. Derive, override the lifecycle
// functions you need and add the component with GameObject::AddComponent<T>.
//
// Lifecycle (the engine calls these, never call them yourself; a kind that does
// not override Update or LateUpdate costs nothing in that step):
//   Awake      once, when the object is first active in the hierarchy (at once
//              when added to an active object), even if the component is disabled;
//   OnEnable   each time the component becomes enabled on an active object
//              (right after Awake the first time);
//   Start      once, before the first Update, in the frame's start step;
//   Update / LateUpdate   every frame while enabled on an active object;
//   OnDisable  each time it stops being enabled on an active object, and before
//              OnDestroy;
//   OnDestroy  once, when destroyed, if Awake ran.
// An exception thrown from a callback is logged as an error and the engine goes on.
class Component : public Object {
public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject* gameObject() const noexcept { return gameObject_; }
    Transform* transform() const noexcept;
    // The object's name.
    const std::string& name() const noexcept;
    // The short name of its kind, as messages name it ("Button").
    virtual std::string_view kindName() const noexcept { return "Component"; }
    // "<object> (<Kind>)", the form messages use.
    std::string NameAndKind() const;

    bool enabled() const noexcept { return enabled_; }
    // Calls OnEnable / OnDisable when that changes whether it runs.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and OnEnable has run.
    bool isActiveAndEnabled() const noexcept { return live_; }

    // Starts a routine under this component; its first step runs inside this
    // call. Routines stop when the component is disabled, its object becomes
    // inactive, or it is destroyed. On a disabled component or an inactive
    // object nothing starts: an error is logged and the run returned is not running.
    std::shared_ptr<RoutineRun> StartRoutine(Routine routine);
    // Stops a routine of this component (a nested one it owns goes with it);
    // its coroutine frame is destroyed. Others' routines and null are ignored.
    void StopRoutine(const std::shared_ptr<RoutineRun>& run);
    void StopAllRoutines();

    // Lookups, as on the object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInParent() const;

protected:
    Component() = default;

private:
    friend class detail::World;
    friend class detail::RoutineScheduler;

    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

    GameObject* gameObject_ = nullptr;
    std::size_t updateIndex_ = kNotListed;  // place in the engine's Update list
    std::size_t lateUpdateIndex_ = kNotListed;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool isTransform_ = false;
};

}  // namespace engine

// Component's lookup templates are defined with GameObject.
#include "platform/engine/scene/GameObject.h"
