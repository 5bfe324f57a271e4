#pragma once

#include <nlohmann/json.hpp>

namespace engine::detail {

struct PlayerPrefsState {
    bool loaded = false;
    bool dirty = false;
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace engine::detail
