/*
 * Gives scripts facts about the device, its operating system and its memory. All are static
 * properties without setters, so they are read from the type itself.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/SystemInfo.h"

namespace engine {

void DescribeLuaType(lua::Class<SystemInfo>& type) {
    type.StaticProperty("deviceUniqueIdentifier", &SystemInfo::deviceUniqueIdentifier)
        .StaticProperty("deviceModel", &SystemInfo::deviceModel)
        .StaticProperty("deviceName", &SystemInfo::deviceName)
        .StaticProperty("operatingSystem", &SystemInfo::operatingSystem)
        .StaticProperty("systemMemorySize", &SystemInfo::systemMemorySize);
}

}  // namespace engine
