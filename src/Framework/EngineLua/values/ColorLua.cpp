/*
 * Describes Color to Lua by chaining its constructor, component fields, named colors, Lerp and
 * operators onto the lua::Class passed in. The other operators are lambdas over the C++ ones, but
 * __mul goes through Multiply, since Lua may hand it the number on either side.
 */
#include <string>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/Color.h"

namespace engine {

namespace {
// c * s and s * c.
Color Multiply(lua_State* L) {
    using Value = lua::Stack<Color>;
    // Lua passes operands in written order, so the color sits at 1 for c * 2 and at 2 for 2 * c.
    // With two colors, luaL_checknumber raises an error on the second.
    if (Value::Is(L, 1)) return Value::Check(L, 1) * static_cast<float>(luaL_checknumber(L, 2));
    return Value::Check(L, 2) * static_cast<float>(luaL_checknumber(L, 1));
}
}  // namespace

void DescribeLuaType(lua::Class<Color>& type) {
    // One default for four parameters means a script must pass at least three. Both gray and grey
    // read Color::gray.
    type.Constructor([](float r, float g, float b, float a) { return Color(r, g, b, a); },
                     lua::Defaults{1.0f})
        .Property("r", &Color::r)
        .Property("g", &Color::g)
        .Property("b", &Color::b)
        .Property("a", &Color::a)
        .StaticProperty("white", &Color::white)
        .StaticProperty("black", &Color::black)
        .StaticProperty("clear", &Color::clear)
        .StaticProperty("red", &Color::red)
        .StaticProperty("green", &Color::green)
        .StaticProperty("blue", &Color::blue)
        .StaticProperty("yellow", &Color::yellow)
        .StaticProperty("cyan", &Color::cyan)
        .StaticProperty("magenta", &Color::magenta)
        .StaticProperty("gray", &Color::gray)
        .StaticProperty("grey", &Color::gray)
        .Static("Lerp", &Color::Lerp)
        .Meta("__add", [](const Color& a, const Color& b) { return a + b; })
        .Meta("__sub", [](const Color& a, const Color& b) { return a - b; })
        .Meta("__mul", &Multiply)
        .Meta("__div", [](const Color& c, float s) { return c / s; })
        .Meta("__tostring", [](const Color& c) {
            using OrvexGames::FixedText;
            return "RGBA(" + FixedText(c.r, 3) + ", " + FixedText(c.g, 3) + ", " + FixedText(c.b, 3) + ", " +
                   FixedText(c.a, 3) + ")";
        });
}

}  // namespace engine
