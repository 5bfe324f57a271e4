/*
 * Describes Vector4 to Lua with its four fields, equality and text form, and without a
 * constructor.
 */
#include <string>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/Vector4.h"

namespace engine {

void DescribeLuaType(lua::Class<Vector4>& type) {
    // Lua calls __eq only for two different objects, so a value compared with itself is equal
    // without reaching this lambda.
    type.Property("x", &Vector4::x)
        .Property("y", &Vector4::y)
        .Property("z", &Vector4::z)
        .Property("w", &Vector4::w)
        .Meta("__eq", [](const Vector4& a, const Vector4& b) { return a == b; })
        .Meta("__tostring", [](const Vector4& v) {
            return "(" + OrvexGames::FixedText(v.x, 2) + ", " + OrvexGames::FixedText(v.y, 2) + ", " +
                   OrvexGames::FixedText(v.z, 2) + ", " + OrvexGames::FixedText(v.w, 2) + ")";
        });
}

}  // namespace engine
