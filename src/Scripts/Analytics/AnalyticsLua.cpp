/*
 * Describes Analytics to Lua as a type derived from engine::Component, with `inst` given as a
 * function that calls Analytics::inst(), not as a stored pointer.
 */
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Scripts/Analytics/Analytics.h"
#include "platform/lua/Class.h"

namespace Nelvo {

void DescribeLuaType(lua::Class<Analytics>& type) {
    OrvexGames::InheritLuaType<engine::Component>(type);
    type.StaticProperty("inst", [] { return &Analytics::inst(); })
        .Static("Track", &Analytics::Track)
        .Static("RegisterIAP", &Analytics::RegisterIAP)
        .Static("IsDisabled", &Analytics::IsDisabled);
}

}  // namespace Nelvo
