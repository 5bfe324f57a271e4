#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// The text of the player preferences' file: a JSON object of the preferences
// by key. Keys and texts are byte strings; those that are UTF-8 are stored as
// they are. A value that is not is stored as {"bytes": "<hex>"}; an entry
// whose key is not is stored as {"keyBytes": "<hex>", "value": <value>} under
// a name of its own.
class PlayerPrefsFile {
public:
    // The preferences the text holds; none when it holds no preferences (not
    // JSON, not an object, or nested deeper than any preferences are).
    static std::optional<nlohmann::json> Parse(std::string_view text);
    static std::string Format(const nlohmann::json& values);
};

}  // namespace engine::detail
