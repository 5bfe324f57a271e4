#pragma once

namespace OrvexGames {

// A muted mixer group's volume parameter from before the mute.
struct GroupMute {
    float volume = 0;
    bool muted = false;
};

}  // namespace OrvexGames
