/*
 * Publishes four CameraClearFlags values as static numbers on a Lua type without instances. The
 * list is written by hand, so an enumerator left out of it has no name in Lua.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/CameraClearFlags.h"

namespace engine {

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<CameraClearFlags>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"Skybox", CameraClearFlags::Skybox},
                                           {"SolidColor", CameraClearFlags::SolidColor},
                                           {"Depth", CameraClearFlags::Depth},
                                           {"Nothing", CameraClearFlags::Nothing},
                                       });
}

}  // namespace engine
