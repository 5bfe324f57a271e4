/*
 * Describes Quaternion to Lua, with its components, derived readings, static helpers and
 * operators. Euler and Multiply inspect the stack themselves, since each accepts two argument
 * forms; the remaining entries have one fixed signature. Multiply also has two result types, so it
 * pushes its result itself instead of returning a C++ value.
 */
#include <string>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/Quaternion.h"

namespace engine {

namespace {

// Euler(x, y, z) or Euler(vector).
Quaternion Euler(lua_State* L) {
    // A Vector3 in first place settles the form, and later arguments are then ignored. Otherwise
    // all three numbers are required. C++ does not fix the order in which they are read, so with
    // several bad ones the one reported may vary.
    if (lua::Stack<Vector3>::Is(L, 1)) return Quaternion::Euler(lua::Stack<Vector3>::Check(L, 1));
    return Quaternion::Euler(static_cast<float>(luaL_checknumber(L, 1)),
                             static_cast<float>(luaL_checknumber(L, 2)),
                             static_cast<float>(luaL_checknumber(L, 3)));
}

// q * q composes rotations; q * v rotates a vector.
int Multiply(lua_State* L) {
    return lua::Guard(L, [L] {
        // The quaternion must be on the left. For v * q Lua picks Vector3's __mul, which wants a
        // number there, and no form here scales by a number.
        const Quaternion& q = lua::Stack<Quaternion>::Check(L, 1);
        if (lua::Stack<Vector3>::Is(L, 2)) {
            lua::Push(L, q * lua::Stack<Vector3>::Check(L, 2));
        } else {
            lua::Push(L, q * lua::Stack<Quaternion>::Check(L, 2));
        }
        return 1;
    });
}

}  // namespace

void DescribeLuaType(lua::Class<Quaternion>& type) {
    // All four components must be passed, and the lambda hands them on without normalizing them.
    type.Constructor([](float x, float y, float z, float w) { return Quaternion(x, y, z, w); })
        .Property("x", &Quaternion::x)
        .Property("y", &Quaternion::y)
        .Property("z", &Quaternion::z)
        .Property("w", &Quaternion::w)
        .Property("eulerAngles", [](const Quaternion& q) { return q.eulerAngles(); })
        .Property("normalized", [](const Quaternion& q) { return q.normalized(); })
        .StaticProperty("identity", &Quaternion::identity)
        .Static("Euler", &Euler)
        .Static("AngleAxis", &Quaternion::AngleAxis)
        .Static("Inverse", &Quaternion::Inverse)
        .Static("Dot", &Quaternion::Dot)
        .Static("Angle", &Quaternion::Angle)
        .Static("Slerp", &Quaternion::Slerp)
        .Meta("__mul", &Multiply)
        .Meta("__tostring", [](const Quaternion& q) {
            using OrvexGames::FixedText;
            return "(" + FixedText(q.x, 5) + ", " + FixedText(q.y, 5) + ", " + FixedText(q.z, 5) + ", " +
                   FixedText(q.w, 5) + ")";
        });
}

}  // namespace engine
