#pragma once

#include <optional>
#include <string>

#include "Framework/Events/EventObject.h"
#include "Framework/Events/GameEvent.h"

namespace lua {
template <class T>
class Class;
}

// The event that animation clips raise; its names come from the clips.
class OrvexAnimationEvent : public OrvexGames::GameEvent {
public:
    static constexpr const char* kLuaName = "OrvexAnimationEvent";

    // Emits a new event of that name; without a sender, the class itself sends it.
    static void Emit(std::optional<std::string> type, OrvexGames::EventObject sender = {});
};

void DescribeLuaType(lua::Class<OrvexAnimationEvent>& type);
