/*
 * Publishes five RuntimePlatform values to scripts as static numbers, so that a script can name a
 * platform instead of writing its number. A platform needs an entry in this list to have a name in
 * Lua.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/RuntimePlatform.h"

namespace engine {

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<RuntimePlatform>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"Android", RuntimePlatform::Android},
                                           {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                           {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                           {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
                                           {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                       });
}

}  // namespace engine
