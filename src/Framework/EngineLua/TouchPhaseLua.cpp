/*
 * Publishes the five phases of a touch to scripts as static numbers, so that they can be compared
 * by name. The type has no instances, and each name needs its own entry here.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/TouchPhase.h"

namespace engine {

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<TouchPhase>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"Began", TouchPhase::Began},
                                           {"Moved", TouchPhase::Moved},
                                           {"Stationary", TouchPhase::Stationary},
                                           {"Ended", TouchPhase::Ended},
                                           {"Canceled", TouchPhase::Canceled},
                                       });
}

}  // namespace engine
