#pragma once

#include <cstdint>

#include "platform/engine/scene/Handle.h"

namespace engine {

namespace detail {
class World;
}

// Base of scene objects and components. The engine owns every object; other
// code keeps Handle<T>s and uses raw pointers only within one call.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process; never reused.
    int GetInstanceID() const noexcept { return instanceId_; }
    // Destroy has been called on this very object; it still exists until the
    // end of the frame.
    bool isDestroyRequested() const noexcept { return destroyRequested_; }

    // Destroys a scene object with its whole subtree, or one component, at the
    // end of the current frame (of the next frame when called between frames).
    // For a scene object: OnDisable runs over the subtree, parents before
    // children, then OnDestroy, parents before children, each object's
    // components in component order; then the objects are freed and every
    // handle to them reads null. A null object is ignored.
    static void Destroy(Object* object);
    template <class T>
    static void Destroy(const Handle<T>& handle) {
        Destroy(handle.Get());
    }
    // The same, at once. Not for an object whose callback is running.
    static void DestroyImmediate(Object* object);
    // Keeps the scene object (or a component's object) across scene loads; it
    // applies to the object's root.
    static void DontDestroyOnLoad(Object* object);

protected:
    Object();

private:
    template <class>
    friend class Handle;
    friend class detail::World;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
    bool destroyRequested_ = false;
    bool destroying_ = false;  // destruction callbacks have begun
};

template <class T>
std::uint32_t Handle<T>::SlotOf(const Object* object) {
    return object->slot_;
}
template <class T>
std::uint32_t Handle<T>::GenerationOf(const Object* object) {
    return object->generation_;
}

}  // namespace engine
