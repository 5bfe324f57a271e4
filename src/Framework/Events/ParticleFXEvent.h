#pragma once

#include <optional>
#include <string>

#include "Framework/Events/EventObject.h"
#include "Framework/Events/GameEvent.h"

namespace OrvexGames {

// An event about particle effects, by effect id and tag.
class ParticleFXEvent : public GameEvent {
public:
    static constexpr const char* STOP_ALL = "STOP_ALL";
    static constexpr const char* STOP_ALL_SMOOTH = "STOP_ALL_SMOOTH";
    static constexpr const char* STOP = "STOP";
    static constexpr const char* STOP_SMOOTH = "STOP_SMOOTH";

    std::string id;
    std::string tag;

    // Emits a new event of that name; without a sender, the class itself sends it.
    static void Emit(std::optional<std::string> type, EventObject sender = {}, std::string id = {},
                     std::string tag = {});
};

}  // namespace OrvexGames
