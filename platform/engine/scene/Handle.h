#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// The live object in a handle slot, or nullptr when that generation has ended.
Object* ResolveHandle(std::uint32_t slot, std::uint32_t generation) noexcept;
}  // namespace detail

// A weak reference to a scene object or component. Copyable and cheap; Get()
// returns the object while it exists and nullptr once it has been destroyed
// (the engine's null), never a dangling pointer. Two handles are equal when
// they name the same object (or are both null).
template <class T>
class Handle {
    static_assert(std::is_base_of_v<Object, T> || std::is_same_v<Object, T>,
                  "Handle<T> needs an engine object type");

public:
    Handle() = default;
    // Implicit, so a T* can be passed where a handle is kept.
    Handle(T* object) {  // NOLINT(google-explicit-constructor)
        if (object) {
            const Object* base = object;
            slot_ = SlotOf(base);
            generation_ = GenerationOf(base);
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : slot_(other.slot_), generation_(other.generation_) {}  // NOLINT

    T* Get() const noexcept { return static_cast<T*>(detail::ResolveHandle(slot_, generation_)); }
    T* operator->() const noexcept { return Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    // Identity: the same object, whether or not it still exists.
    bool operator==(const Handle& other) const noexcept {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    // Like the engine's null: true once the object is gone.
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    std::size_t Hash() const noexcept { return (std::size_t{slot_} << 32) ^ generation_; }

private:
    template <class>
    friend class Handle;
    static std::uint32_t SlotOf(const Object* object);
    static std::uint32_t GenerationOf(const Object* object);

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const noexcept { return handle.Hash(); }
};
