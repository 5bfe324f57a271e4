#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace OrvexGames {

// JSON text (from the network, or a log's value) parsed, unless it nests deeper
// than Lua tables may (lua::kMaxTableDepth): what is built from it is walked by recursion.
// None when it does not parse; `error`, when given, then says why.
std::optional<nlohmann::ordered_json> ParseBoundedJson(std::string_view text, std::string* error = nullptr);

}  // namespace OrvexGames
