#pragma once

#include <nlohmann/json.hpp>

namespace engine::detail {

struct PlayerPrefsState {
    bool loaded = false;
    bool dirty = false;
    bool unreadable = false;  // the file read holds no preferences; kept aside at the next save
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace engine::detail
