/*
 * Describes the application, screen, system facts and platform values to Lua, all through static
 * members, and works out the screen's aspect ratio. The class parameter selects the
 * DescribeLuaType overload. The engine headers are needed here because DeviceLua.h only
 * forward-declares the types.
 */
#include "Framework/EngineLua/device/DeviceLua.h"

#include "platform/engine/device/Application.h"
#include "platform/engine/device/RuntimePlatform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/frame/Time.h"

namespace engine {

// targetFrameRate belongs to Time but is published under Application, so scripts find it there.
void DescribeLuaType(lua::Class<Application>& type) {
    type.StaticProperty("platform", &Application::platform)
        .StaticProperty("isEditor", &Application::isEditor)
        .StaticProperty("persistentDataPath", &Application::persistentDataPath)
        .StaticProperty("temporaryCachePath", &Application::temporaryCachePath)
        .StaticProperty("targetFrameRate", &Time::targetFrameRate, &Time::SetTargetFrameRate)
        .Static("Quit", &Application::Quit);
}

// sleepTimeout alone can be set; the size is read-only for scripts.
void DescribeLuaType(lua::Class<Screen>& type) {
    type.StaticProperty("width", &Screen::width)
        .StaticProperty("height", &Screen::height)
        .StaticProperty("sleepTimeout", &Screen::sleepTimeout, &Screen::SetSleepTimeout);
}

void DescribeLuaType(lua::Class<SystemInfo>& type) {
    type.StaticProperty("deviceUniqueIdentifier", &SystemInfo::deviceUniqueIdentifier)
        .StaticProperty("deviceModel", &SystemInfo::deviceModel)
        .StaticProperty("deviceName", &SystemInfo::deviceName)
        .StaticProperty("operatingSystem", &SystemInfo::operatingSystem)
        .StaticProperty("systemMemorySize", &SystemInfo::systemMemorySize);
}

// The enumeration goes through LuaEnum because the type builder only builds classes.
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<RuntimePlatform>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"Android", RuntimePlatform::Android},
                                           {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                           {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                           {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
                                           {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                       });
}

}  // namespace engine

namespace OrvexGames {

std::optional<float> DeviceAspect() {
    // The height is read once, so the zero test and the division use the same value.
    const int height = engine::Screen::height();
    // Without this a zero height would divide by zero and yield infinity or NaN instead of no
    // value.
    if (height == 0) return std::nullopt;
    // Both sides are cast before dividing: 1920 by 1080 gives about 1.78, where integer division
    // would give 1.
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
}

}  // namespace OrvexGames
