/*
 * Gives Texture2D the members of Texture in Lua and adds none.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Texture2D.h"

namespace engine {

void DescribeLuaType(lua::Class<Texture2D>& type) { OrvexGames::InheritLuaType<Texture>(type); }

}  // namespace engine
