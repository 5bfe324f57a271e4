/*
 * Describes the tween types and their enumerations to Lua; Tween and Tweener add no members of
 * their own.
 */
#include "Framework/EngineLua/tween/TweenLua.h"

#include <cstddef>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

namespace tween {

// For interop only: scripts act on tweens through ComponentTweens and TweenTool.
void DescribeLuaType(lua::Class<Tween>&) {}

void DescribeLuaType(lua::Class<Tweener>& type) { OrvexGames::InheritLuaType<Tween>(type); }

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<Ease>>& type) {
    for (std::size_t i = 0; i < kEaseNames.size(); ++i) {
        // The index doubles as the enum value, so kEaseNames must list the names in the order of
        // Ease, from 0 and without gaps: the name at index 3 becomes static_cast<Ease>(3).
        OrvexGames::AddLuaEnumValue(type, std::string(kEaseNames[i]), static_cast<Ease>(i));
    }
}

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<LoopType>>& type) {
    OrvexGames::AddLuaEnumValues(
        type, {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
}

}  // namespace tween
