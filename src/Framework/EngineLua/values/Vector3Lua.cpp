/*
 * Describes Vector3 to Lua, with its three fields, derived lengths, six named directions, static
 * helpers and operators. Multiply reads the stack itself because scaling works from both sides,
 * while the other operators are lambdas with a fixed operand order.
 */
#include <string>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/Vector3.h"

namespace engine {

namespace {
// v * s and s * v.
Vector3 Multiply(lua_State* L) {
    using Value = lua::Stack<Vector3>;
    // Lua asks the left operand first, so v * q with a quaternion also lands here and fails at
    // luaL_checknumber; a rotation has to be written q * v. Two vectors fail likewise, which
    // leaves Dot, Cross and Scale for their products.
    if (Value::Is(L, 1)) return Value::Check(L, 1) * static_cast<float>(luaL_checknumber(L, 2));
    return Value::Check(L, 2) * static_cast<float>(luaL_checknumber(L, 1));
}
}  // namespace

void DescribeLuaType(lua::Class<Vector3>& type) {
    // Missing components become zero, so Vector3(1, 2) is (1, 2, 0). The magnitudes and normalized
    // are getters without setters, so a length is changed through the fields.
    type.Constructor([](float x, float y, float z) { return Vector3(x, y, z); },
                     lua::Defaults{0.0f, 0.0f, 0.0f})
        .Property("x", &Vector3::x)
        .Property("y", &Vector3::y)
        .Property("z", &Vector3::z)
        .Property("magnitude", [](const Vector3& v) { return v.magnitude(); })
        .Property("sqrMagnitude", [](const Vector3& v) { return v.sqrMagnitude(); })
        .Property("normalized", [](const Vector3& v) { return v.normalized(); })
        .StaticProperty("zero", &Vector3::zero)
        .StaticProperty("one", &Vector3::one)
        .StaticProperty("right", &Vector3::right)
        .StaticProperty("left", &Vector3::left)
        .StaticProperty("up", &Vector3::up)
        .StaticProperty("down", &Vector3::down)
        .StaticProperty("forward", &Vector3::forward)
        .StaticProperty("back", &Vector3::back)
        .Static("Dot", &Vector3::Dot)
        .Static("Cross", &Vector3::Cross)
        .Static("Scale", &Vector3::Scale)
        .Static("Distance", &Vector3::Distance)
        .Static("Lerp", &Vector3::Lerp)
        .Static("LerpUnclamped", &Vector3::LerpUnclamped)
        .Meta("__add", [](const Vector3& a, const Vector3& b) { return a + b; })
        .Meta("__sub", [](const Vector3& a, const Vector3& b) { return a - b; })
        .Meta("__unm", [](const Vector3& v) { return -v; })
        .Meta("__mul", &Multiply)
        .Meta("__div", [](const Vector3& v, float s) { return v / s; })
        .Meta("__tostring", [](const Vector3& v) {
            using OrvexGames::FixedText;
            return "(" + FixedText(v.x, 2) + ", " + FixedText(v.y, 2) + ", " + FixedText(v.z, 2) + ")";
        });
}

}  // namespace engine
