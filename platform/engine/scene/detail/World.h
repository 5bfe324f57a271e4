#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/HideFlags.h"
#include "platform/engine/scene/Scene.h"

namespace engine {
class Transform;
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

class RoutineScheduler;

// The scene graph and the component lifecycle. Private to the engine; the
// public classes forward here.
class World {
public:
    explicit World(RoutineScheduler& routines);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    GameObject* CreateObject(std::string name, TransformKind kind);
    void Attach(GameObject& object, std::unique_ptr<Component> component, bool listUpdate,
                bool listLateUpdate);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void SetHideFlags(GameObject& object, HideFlags flags);
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    int SiblingIndex(const Transform& transform) const;
    void SetSiblingIndex(Transform& transform, int index);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* Find(std::string_view nameOrPath) const;
    std::vector<GameObject*> Roots(const Scene* scene) const;

    // Enabled, not a transform, not being destroyed, on an object active in the hierarchy.
    bool CanRunRoutines(const Component& component) const noexcept;

    void RequestDestroy(Object& object);
    void DestroyNow(Object& object);

    Scene& activeScene() noexcept { return *active_; }
    Scene& persistentScene() noexcept { return *persistent_; }
    Scene& LoadEmptyScene(std::string name);
    void UnloadScene(Scene& scene);

    // Frame steps.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();
    // Destroys everything (the engine's end).
    void Shutdown();

private:
    void Sync(Component& component);
    void RefreshHierarchy(GameObject& top);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void Free(GameObject& object);
    void Unlist(Component& component);
    void DetachFromParent(Transform& transform);
    void Compact();
    void MaybeCompact();
    Scene* NewScene(std::string name);
    // Destroys the scene's roots at the end of the frame and marks it unloaded.
    void Unload(Scene& scene);

    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once freed
    std::vector<Transform*> roots_;                     // every scene's roots, sibling order
    std::vector<Component*> updates_;                   // creation order; null once gone
    std::vector<Component*> lateUpdates_;
    std::vector<Handle<Component>> starts_;
    std::vector<Handle<Object>> destroys_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::size_t freed_ = 0;  // null entries waiting for compaction
    int iterating_ = 0;
};

}  // namespace engine::detail
