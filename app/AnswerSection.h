#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// One section of the answers file as its reader walks it: each field is read
// when present and kept as it was otherwise; Finish refuses fields that no
// read asked for, so that a misspelt field is not ignored. Errors throw
// std::invalid_argument naming the field.
class AnswerSection {
public:
    explicit AnswerSection(const nlohmann::json& json) : json_(json) {
        if (!json.is_object()) throw std::invalid_argument("is not a JSON object");
    }

    template <class T>
    void Read(const char* key, T& into) {
        if (const nlohmann::json* value = Field(key)) into = Convert<T>(key, *value);
    }
    // A field that may be null: null reads as none.
    template <class T>
    void Read(const char* key, std::optional<T>& into) {
        const nlohmann::json* value = Field(key);
        if (value == nullptr) return;
        if (value->is_null()) {
            into.reset();
        } else {
            into = Convert<T>(key, *value);
        }
    }
    // A value named by one of `names`.
    template <class E>
    void ReadName(const char* key, E& into, std::initializer_list<std::pair<const char*, E>> names) {
        if (const nlohmann::json* value = Field(key)) into = Named(key, *value, names);
    }
    template <class E>
    static E Named(const std::string& key, const nlohmann::json& value,
                   std::initializer_list<std::pair<const char*, E>> names) {
        std::string known;
        if (value.is_string()) {
            for (const auto& [name, named] : names) {
                if (value.get<std::string>() == name) return named;
            }
        }
        for (const auto& name : names) known += std::string(known.empty() ? "" : ", ") + name.first;
        throw std::invalid_argument("\"" + key + "\" is one of " + known);
    }

    void Finish() const {
        for (const auto& item : json_.items()) {
            if (!read_.contains(item.key())) throw std::invalid_argument("no field \"" + item.key() + "\"");
        }
    }

private:
    const nlohmann::json* Field(const char* key) {
        read_.insert(key);
        const auto found = json_.find(key);
        return found != json_.end() ? &*found : nullptr;
    }
    template <class T>
    static T Convert(const char* key, const nlohmann::json& value) {
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception&) {
            throw std::invalid_argument(std::string("\"") + key + "\" has the wrong type");
        }
    }

    const nlohmann::json& json_;
    std::set<std::string> read_;
};
