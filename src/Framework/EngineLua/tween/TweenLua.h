#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the tweening library's types: the tweens pass to and from
// scripts (the extension methods of ComponentTweens act on them), the ease
// curves and loop types are enumerations.

namespace tween {
enum class Ease;
enum class LoopType;
class Tween;
class Tweener;
}  // namespace tween

template <>
struct OrvexGames::LuaTypeName<tween::Tween> {
    static constexpr const char* value = "tween.Tween";
};
template <>
struct OrvexGames::LuaTypeName<tween::Tweener> {
    static constexpr const char* value = "tween.Tweener";
};
template <>
struct OrvexGames::LuaTypeName<OrvexGames::LuaEnum<tween::Ease>> {
    static constexpr const char* value = "tween.Ease";
};
template <>
struct OrvexGames::LuaTypeName<OrvexGames::LuaEnum<tween::LoopType>> {
    static constexpr const char* value = "tween.LoopType";
};

namespace tween {
void DescribeLuaType(lua::Class<Tween>& type);
void DescribeLuaType(lua::Class<Tweener>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<Ease>>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<LoopType>>& type);
}  // namespace tween
