/*
 * Describes Vector2 to Lua, with its two fields, derived lengths, named directions, static helpers
 * and operators. Operators with a fixed operand order are lambdas over the C++ ones; Multiply
 * reads the stack itself so that the number may stand on either side.
 */
#include <string>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/Vector2.h"

namespace engine {

namespace {
// v * s and s * v.
Vector2 Multiply(lua_State* L) {
    using Value = lua::Stack<Vector2>;
    // A vector at 1 means v * s, so the number must be at 2. For v * v luaL_checknumber raises an
    // error; scripts have Dot and Scale for products of two vectors.
    if (Value::Is(L, 1)) return Value::Check(L, 1) * static_cast<float>(luaL_checknumber(L, 2));
    return Value::Check(L, 2) * static_cast<float>(luaL_checknumber(L, 1));
}
}  // namespace

void DescribeLuaType(lua::Class<Vector2>& type) {
    // Missing components become zero, so Vector2(3) is (3, 0). Division takes the vector first, so
    // unlike 2 * v there is no 2 / v.
    type.Constructor([](float x, float y) { return Vector2(x, y); }, lua::Defaults{0.0f, 0.0f})
        .Property("x", &Vector2::x)
        .Property("y", &Vector2::y)
        .Property("magnitude", [](const Vector2& v) { return v.magnitude(); })
        .Property("sqrMagnitude", [](const Vector2& v) { return v.sqrMagnitude(); })
        .Property("normalized", [](const Vector2& v) { return v.normalized(); })
        .StaticProperty("zero", &Vector2::zero)
        .StaticProperty("one", &Vector2::one)
        .StaticProperty("right", &Vector2::right)
        .StaticProperty("left", &Vector2::left)
        .StaticProperty("up", &Vector2::up)
        .StaticProperty("down", &Vector2::down)
        .Static("Dot", &Vector2::Dot)
        .Static("Scale", &Vector2::Scale)
        .Static("Distance", &Vector2::Distance)
        .Static("Lerp", &Vector2::Lerp)
        .Static("LerpUnclamped", &Vector2::LerpUnclamped)
        .Meta("__add", [](const Vector2& a, const Vector2& b) { return a + b; })
        .Meta("__sub", [](const Vector2& a, const Vector2& b) { return a - b; })
        .Meta("__unm", [](const Vector2& v) { return -v; })
        .Meta("__mul", &Multiply)
        .Meta("__div", [](const Vector2& v, float s) { return v / s; })
        .Meta("__tostring", [](const Vector2& v) {
            return "(" + OrvexGames::FixedText(v.x, 2) + ", " + OrvexGames::FixedText(v.y, 2) + ")";
        });
}

}  // namespace engine
