/*
 * Describes Application to scripts through static members alone, so no instance is needed.
 * targetFrameRate is the one member backed by Time instead of Application, and the only one with a
 * setter.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace engine {

void DescribeLuaType(lua::Class<Application>& type) {
    type.StaticProperty("platform", &Application::platform)
        .StaticProperty("isEditor", &Application::isEditor)
        .StaticProperty("persistentDataPath", &Application::persistentDataPath)
        .StaticProperty("temporaryCachePath", &Application::temporaryCachePath)
        .StaticProperty("targetFrameRate", &Time::targetFrameRate, &Time::SetTargetFrameRate)
        .Static("Quit", &Application::Quit);
}

}  // namespace engine
