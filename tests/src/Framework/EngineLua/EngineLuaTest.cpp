/*
 * Builds the fixture that the engine's Lua tests share. Its constructor publishes engine types and
 * enumerations to scripts, and ErrorOf turns a script failure into text that a test can compare. A
 * type registered with a name becomes a global under that name; one registered without is reached
 * under its full engine name, as in _G['engine.Color']. Fixtures derived from this one register
 * their own extra types after this constructor has run.
 */
#include "EngineLuaTest.h"

#include "Framework/EngineLua/device/DeviceLua.h"
#include "Framework/EngineLua/frame/FrameLua.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/values/Bounds.h"
#include "platform/engine/values/DateTimeOffset.h"
#include "platform/engine/values/Ray.h"
#include "platform/engine/values/RectOffset.h"

namespace engine_lua_test {

using OrvexGames::LuaEnum;
using OrvexGames::LuaMap;

EngineLuaTest::EngineLuaTest() {
    LuaMap::RegisterType<engine::Application>("Application");
    LuaMap::RegisterType<engine::SystemInfo>("SystemInfo");
    // TimeSpan is registered here without a name and again below as "TimeSpan". The registration
    // test expects both keys to hold it, so the second call must add a key and not replace the
    // first.
    LuaMap::RegisterType<engine::TimeSpan>();
    LuaMap::RegisterType<engine::Ray>();
    LuaMap::RegisterType<LuaEnum<engine::RuntimePlatform>>("RuntimePlatform");
    LuaMap::RegisterType<engine::Quaternion>("Quaternion");
    // Vec4 and Vec3 publish the same C++ type, so a Vec4 has three components and no w.
    LuaMap::RegisterType<engine::Vector3>("Vec4");
    LuaMap::RegisterType<engine::Vector3>("Vec3");
    LuaMap::RegisterType<engine::Vector2>("Vec2");
    LuaMap::RegisterType<engine::Time>("Time");
    LuaMap::RegisterType<engine::Color>();
    LuaMap::RegisterType<engine::GameObject>("GameObject");
    LuaMap::RegisterType<engine::Transform>("Transform");
    LuaMap::RegisterType<engine::DateTime>("DateTime");
    LuaMap::RegisterType<engine::DateTimeOffset>("DateTimeOffset");
    LuaMap::RegisterType<engine::TimeSpan>("TimeSpan");
    LuaMap::RegisterType<engine::RectTransform>("RectTransform");
    LuaMap::RegisterType<engine::RectOffset>("RectOffset");
    LuaMap::RegisterType<LuaEnum<engine::CameraClearFlags>>("CameraClearFlags");
    LuaMap::RegisterType<engine::Sprite>();
    LuaMap::RegisterType<engine::Material>();
    LuaMap::RegisterType<engine::Texture>();
    LuaMap::RegisterType<engine::Texture2D>();
    LuaMap::RegisterType<engine::Shader>();
    LuaMap::RegisterType<engine::Canvas>("Canvas");
    LuaMap::RegisterType<engine::Bounds>();
    LuaMap::RegisterType<engine::Rect>();
    LuaMap::RegisterType<engine::Input>("Input");
    LuaMap::RegisterType<engine::Touch>("Touch");
    LuaMap::RegisterType<LuaEnum<engine::TouchPhase>>("TouchPhase");
    LuaMap::RegisterType<engine::Camera>("Camera");
    LuaMap::RegisterType<engine::Screen>("Screen");
    LuaMap::RegisterType<LuaEnum<engine::KeyCode>>("KeyCode");
}

// Catches lua::ScriptError alone; another kind of exception leaves this method and fails the test
// through GoogleTest.
std::string EngineLuaTest::ErrorOf(const std::string& code) {
    try {
        Run(code);
    } catch (const lua::ScriptError& error) {
        return error.Message();
    }
    // ADD_FAILURE records the failure without stopping the test, so the caller still receives a
    // string to compare.
    ADD_FAILURE() << "no error from: " << code;
    return {};
}

}  // namespace engine_lua_test
