/*
 * Parses JSON with a callback that watches the nesting depth, and turns both excess depth and
 * syntax errors into an empty result.
 */
#include "Framework/Lua/BoundedJson.h"

#include "platform/lua/Limits.h"

namespace OrvexGames {

std::optional<nlohmann::ordered_json> ParseBoundedJson(std::string_view text, std::string* error) {
    using Json = nlohmann::ordered_json;
    bool tooDeep = false;
    const auto refuseTooDeep = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
        // The outermost bracket has depth 0, so a limit of 3 admits three levels and refuses the
        // fourth.
        tooDeep = tooDeep || (opens && depth >= lua::kMaxTableDepth);
        return !tooDeep;
    };
    try {
        Json json = Json::parse(text, refuseTooDeep);
        // Refused values are discarded without an exception, so only the flag reveals them.
        if (!tooDeep) return json;
        if (error != nullptr) *error = "JSON nested deeper than " + std::to_string(lua::kMaxTableDepth) + " levels";
    } catch (const Json::exception& failure) {
        if (error != nullptr) *error = failure.what();
    }
    return std::nullopt;
}

}  // namespace OrvexGames
