#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Framework/Pool/ITypePool.h"

namespace OrvexGames {

// Reuse of objects by their type, for the whole process: each type has a
// last-in-first-out stack without limit, and pooled objects are never let go.
// The pool does not notice an object given back twice; its users guard
// against that.
class TypePool {
public:
    template <class T>
    static std::shared_ptr<T> Get()
        requires std::derived_from<T, ITypePool> && std::default_initializable<T>
    {
        if (instance == nullptr) instance = new TypePool();
        Stack& stack = instance->pool[typeid(T)];
        if (stack.empty()) return std::make_shared<T>();
        std::shared_ptr<ITypePool> item = std::move(stack.back());
        stack.pop_back();
        return std::static_pointer_cast<T>(std::move(item));
    }

    // Keeps nothing of a type that was never taken from the pool.
    template <class T>
    static void Recycle(std::shared_ptr<T> item)
        requires std::derived_from<T, ITypePool>
    {
        if (instance == nullptr || item == nullptr) return;
        const auto stack = instance->pool.find(typeid(T));
        if (stack == instance->pool.end()) return;
        item->Reset();
        stack->second.push_back(std::move(item));
    }

    // Drops the type's stack with what it holds; the next Get starts a new one.
    template <class T>
    static void Clear() {
        if (instance != nullptr) instance->pool.erase(typeid(T));
    }

private:
    using Stack = std::vector<std::shared_ptr<ITypePool>>;

    // Made by the first Get and never destroyed: pooled objects outlive
    // everything else of the process.
    static inline TypePool* instance = nullptr;
    std::unordered_map<std::type_index, Stack> pool;
};

}  // namespace OrvexGames
