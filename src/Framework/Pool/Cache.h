#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace OrvexGames {

// A process-wide store of values by key. A context is a key whose value is a
// typed sub-store, a map from key to values of one type. Main thread only.
class Cache {
public:
    using Store = std::unordered_map<std::string, std::any>;

    static Store& GetCache();
    // Stores (replacing) `data` under `key`; returns it.
    static const std::any& Set(const std::string& key, std::any data);
    // Null for an empty or missing key.
    static const std::any* Get(const std::string& key);
    static bool Exists(const std::string& key);
    static void Clear(const std::string& key);
    // Forgets everything, the contexts included.
    static void Flush();

    // With an empty context, as Set; otherwise into the context's sub-store of
    // T values, made when the context holds none (replacing whatever else the
    // context held). Returns `data`.
    template <class T>
    static const T& Set(const std::string& key, const T& data, const std::string& context) {
        if (context.empty()) {
            Set(key, std::any(data));
            return data;
        }
        std::any& slot = GetCache()[context];
        if (slot.type() != typeid(std::shared_ptr<SubStore<T>>)) slot = std::make_shared<SubStore<T>>();
        (*std::any_cast<std::shared_ptr<SubStore<T>>&>(slot))[key] = data;
        return data;
    }
    // T{} for an empty key, a missing key or context, or a value of another type.
    template <class T>
    static T Get(const std::string& key, const std::string& context) {
        if (key.empty()) return T{};
        if (context.empty()) {
            const std::any* value = Get(key);
            const T* typed = value != nullptr ? std::any_cast<T>(value) : nullptr;
            return typed != nullptr ? *typed : T{};
        }
        const std::any* slot = Get(context);
        const auto* store = slot != nullptr ? std::any_cast<std::shared_ptr<SubStore<T>>>(slot) : nullptr;
        if (store == nullptr) return T{};
        const auto found = (*store)->find(key);
        return found != (*store)->end() ? found->second : T{};
    }

private:
    template <class T>
    using SubStore = std::map<std::string, T>;
};

}  // namespace OrvexGames
