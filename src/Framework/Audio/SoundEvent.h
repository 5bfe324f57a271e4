#pragma once

#include <optional>
#include <string>

#include "Framework/Events/EventObject.h"
#include "Framework/Events/GameEvent.h"

// What sound banks tell the event bus when a sound starts or stops.
class SoundEvent : public OrvexGames::GameEvent {
public:
    static constexpr const char* kLuaName = "SoundEvent";
    static constexpr const char* REFRESH_MUSIC_PLAYBACK = "REFRESH_MUSIC";
    static constexpr const char* SOUND_MAP_INIT = "SOUND_MAP_INIT";
    static constexpr const char* PLAY_SOUND = "PLAY_SOUND";
    static constexpr const char* STOP_SOUND = "STOP_SOUND";
    static constexpr const char* GAME_MUTE = "GAME_MUTE";
    static constexpr const char* GAME_UNMUTE = "GAME_UNMUTE";

    bool positional = false;

    // The one instance every emit reuses: subscribers must not keep it.
    static SoundEvent e;

    // Without a sender, the class itself sends it.
    static void Emit(std::optional<std::string> type, OrvexGames::EventObject sender = {}, bool positional = false);
};
