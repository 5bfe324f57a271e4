/*
 * Checks which global keys the shared fixture publishes and what scripts see when they ask for
 * something that is not there. The type behind a key is identified by the __name in its metatable,
 * which carries the engine's full name even when the key is a short one. Failing scripts go
 * through ErrorOf, so the exact message text is part of what is tested.
 */
#include <gtest/gtest.h>

#include "EngineLuaTest.h"

namespace engine_lua_test {
namespace {

class EngineLuaRegistration : public EngineLuaTest {};

// The table mirrors the registrations in the EngineLuaTest constructor, so a type added, renamed
// or dropped there needs the same change here.
TEST_F(EngineLuaRegistration, EveryKeyHoldsItsTypeUnderTheEnginesFullName) {
    const LuaCase cases[] = {
        {"Application", "engine.Application"},
        {"SystemInfo", "engine.SystemInfo"},
        {"engine.TimeSpan", "engine.TimeSpan"},
        {"RuntimePlatform", "engine.RuntimePlatform"},
        {"Quaternion", "engine.Quaternion"},
        {"Vec4", "engine.Vector3"},
        {"Vec3", "engine.Vector3"},
        {"Vec2", "engine.Vector2"},
        {"Time", "engine.Time"},
        {"engine.Color", "engine.Color"},
        {"GameObject", "engine.GameObject"},
        {"Transform", "engine.Transform"},
        {"DateTime", "engine.DateTime"},
        {"DateTimeOffset", "engine.DateTimeOffset"},
        {"TimeSpan", "engine.TimeSpan"},
        {"RectTransform", "engine.RectTransform"},
        {"RectOffset", "engine.RectOffset"},
        {"CameraClearFlags", "engine.CameraClearFlags"},
        {"engine.Sprite", "engine.Sprite"},
        {"engine.Material", "engine.Material"},
        {"engine.Texture", "engine.Texture"},
        {"engine.Texture2D", "engine.Texture2D"},
        {"engine.Shader", "engine.Shader"},
        {"Canvas", "engine.Canvas"},
        {"engine.Bounds", "engine.Bounds"},
        {"engine.Rect", "engine.Rect"},
        {"Input", "engine.Input"},
        {"Touch", "engine.Touch"},
        {"TouchPhase", "engine.TouchPhase"},
        {"Camera", "engine.Camera"},
        {"Screen", "engine.Screen"},
        {"KeyCode", "engine.KeyCode"},
    };
    // Keys are looked up with _G['...'] because one such as engine.Color contains a dot, and a
    // plain expression would read it as field Color of a global named engine.
    for (const LuaCase& c : cases) {
        EXPECT_EQ(Run(std::string("return getmetatable(_G['") + c.code + "']).__name"), c.expected) << c.code;
    }
    // The colour type is reached by its full name only.
    EXPECT_EQ(Run("return Color"), "");
}

TEST_F(EngineLuaRegistration, Vec4AndVec3AreTheSameThreeComponentType) {
    // Compares metatables of values with different components, so this equality is about the type;
    // the next one compares components through ==.
    EXPECT_EQ(Run("return getmetatable(Vec4(1, 2, 3)) == getmetatable(Vec3())"), "true");
    EXPECT_EQ(Run("return Vec4(1, 2, 3) == Vec3(1, 2, 3)"), "true");
}

TEST_F(EngineLuaRegistration, MembersWeDoNotHaveRaiseAnErrorNamingTypeAndMember) {
    // Reads and writes fail with different texts. "No settable member" also covers members that
    // can be read, such as Time.deltaTime and KeyCode.A. The Normalize and GetComponent cases fail
    // at the member lookup, before a call takes place.
    const LuaCase cases[] = {
        {"return Application.version", "engine.Application has no member 'version'"},
        {"return Vec3(1, 2, 3).w", "engine.Vector3 has no member 'w'"},
        {"return Vec4.zero:Normalize()", "engine.Vector3 has no member 'Normalize'"},
        {"return GameObject('a').transform.velocity", "engine.Transform has no member 'velocity'"},
        {"return GameObject('a'):GetComponent('Camera')", "engine.GameObject has no member 'GetComponent'"},
        {"return KeyCode.F13", "engine.KeyCode has no member 'F13'"},
        {"return _G['engine.Color'](1, 0, 0).h", "engine.Color has no member 'h'"},
        {"Time.deltaTime = 1", "engine.Time has no settable member 'deltaTime'"},
        {"KeyCode.A = 1", "engine.KeyCode has no settable member 'A'"},
        {"GameObject('a').transform.childCount = 3", "engine.Transform has no settable member 'childCount'"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(ErrorOf(c.code), c.expected) << c.code;
}

}  // namespace
}  // namespace engine_lua_test
