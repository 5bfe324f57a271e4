#pragma once

#include <type_traits>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Object.h"
#include "platform/lua/Stack.h"

// Engine objects reach Lua by weak handle: a destroyed object reads as nil in
// host code and can never be used after it is freed.
template <class T>
struct lua::HandleTraits<engine::Handle<T>> {
    using Object = T;
    static T* Get(const engine::Handle<T>& handle) { return handle.Get(); }
    static engine::Handle<T> From(T& object) { return engine::Handle<T>(&object); }
};

template <class T>
struct lua::WeakHandleOf<T, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
    using type = engine::Handle<T>;
};
