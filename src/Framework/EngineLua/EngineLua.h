#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "Framework/Lua/LuaMap.h"

// What the Lua faces of the engine's types share. The faces live in one folder
// per wing of the engine; each wing's <Wing>Lua.h names its types and declares
// their DescribeLuaType, so the registry publishes a type in one line:
//   LuaMap::RegisterType<engine::Vector3>("Vec3");
// Value types are copied into their userdata, engine objects travel by weak
// handle, and shared resources (textures, sprites, materials) by shared_ptr.
// An enumeration is published through LuaEnum<E>:
//   LuaMap::RegisterType<LuaEnum<engine::KeyCode>>("KeyCode");

namespace OrvexGames {
// The Lua type of enumeration E, which the type builder cannot take itself (it
// builds classes): no instances, only E's values as static numbers.
template <class E>
struct LuaEnum {};
}  // namespace OrvexGames

// Full Lua names: "engine.<Type>"; each wing's face header names its types.
#define ENGINE_LUA_TYPE_NAME(Type)                            \
    template <>                                               \
    struct OrvexGames::LuaTypeName<engine::Type> {            \
        static constexpr const char* value = "engine." #Type; \
    };
#define ENGINE_LUA_ENUM_NAME(Enum)                                      \
    template <>                                                         \
    struct OrvexGames::LuaTypeName<OrvexGames::LuaEnum<engine::Enum>> { \
        static constexpr const char* value = "engine." #Enum;           \
    };

namespace OrvexGames {

// Gives `type` the members of its base B; B is described first, so that a
// type registered on its own finds its base in the state.
template <class B, class T>
void InheritLuaType(lua::Class<T>& type) {
    lua::Class<B> base(type.State(), LuaTypeName<B>::value);
    DescribeLuaType(base);
    type.template Base<B>();
}

// Each value of the enumeration a read-only static number.
template <class E>
void AddLuaEnumValue(lua::Class<LuaEnum<E>>& type, const std::string& name, E value) {
    type.StaticProperty(name.c_str(), [value] { return value; });
}

template <class E>
void AddLuaEnumValues(lua::Class<LuaEnum<E>>& type, std::initializer_list<std::pair<const char*, E>> values) {
    for (const auto& [name, value] : values) AddLuaEnumValue(type, name, value);
}

// A number with `decimals` decimals, for the texts of vectors and colours; one
// that rounds to zero shows no sign.
inline std::string FixedText(float value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    const char* digits = text[0] == '-' ? text + 1 : text;
    return std::strspn(digits, "0.") == std::strlen(digits) ? digits : text;
}

}  // namespace OrvexGames
