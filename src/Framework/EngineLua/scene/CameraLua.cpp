/*
 * Gives scripts the camera: its settings, its conversions between screen and world, and the names
 * of its clear flags. Besides the class there is a free function that sets the main camera's clear
 * flag from a text, for scripts that hold no camera. Both ways end in Camera::SetClearFlags.
 */
#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/CameraClearFlags.h"
#include "platform/lua/ScriptError.h"

namespace engine {

void DescribeLuaType(lua::Class<Camera>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    // The main camera is a static property, read from the type and not from an instance. It has no
    // setter, and neither have aspect, pixelWidth and pixelHeight; the other properties can be
    // written.
    type.StaticProperty("main", &Camera::main)
        .Property(
            "clearFlags", [](const Camera& c) { return c.clearFlags(); },
            [](Camera& c, CameraClearFlags flags) { c.SetClearFlags(flags); })
        .Property(
            "backgroundColor", [](const Camera& c) { return c.backgroundColor(); },
            [](Camera& c, Color color) { c.SetBackgroundColor(color); })
        .Property(
            "orthographic", [](const Camera& c) { return c.orthographic(); },
            [](Camera& c, bool orthographic) { c.SetOrthographic(orthographic); })
        .Property(
            "orthographicSize", [](const Camera& c) { return c.orthographicSize(); },
            [](Camera& c, float size) { c.SetOrthographicSize(size); })
        .Property(
            "fieldOfView", [](const Camera& c) { return c.fieldOfView(); },
            [](Camera& c, float degrees) { c.SetFieldOfView(degrees); })
        .Property(
            "nearClipPlane", [](const Camera& c) { return c.nearClipPlane(); },
            [](Camera& c, float distance) { c.SetNearClipPlane(distance); })
        .Property(
            "farClipPlane", [](const Camera& c) { return c.farClipPlane(); },
            [](Camera& c, float distance) { c.SetFarClipPlane(distance); })
        .Property(
            "depth", [](const Camera& c) { return c.depth(); },
            [](Camera& c, float depth) { c.SetDepth(depth); })
        .Property("aspect", [](const Camera& c) { return c.aspect(); })
        .Property("pixelWidth", [](const Camera& c) { return c.pixelWidth(); })
        .Property("pixelHeight", [](const Camera& c) { return c.pixelHeight(); })
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay);
}

// These names serve scripts that set the clearFlags property; SetCameraClearFlag below compares
// its own texts and does not use this table.
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<CameraClearFlags>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"Skybox", CameraClearFlags::Skybox},
                                           {"SolidColor", CameraClearFlags::SolidColor},
                                           {"Depth", CameraClearFlags::Depth},
                                           {"Nothing", CameraClearFlags::Nothing},
                                       });
}

// Accepts just "SolidColor" and "Depth", matched exactly, including upper and lower case.
void SetCameraClearFlag(const std::string& flag) {
    CameraClearFlags flags;
    if (flag == "SolidColor") {
        flags = CameraClearFlags::SolidColor;
    } else if (flag == "Depth") {
        flags = CameraClearFlags::Depth;
    } else {
        // Any other text, even "Skybox" or "Nothing", leaves the camera as it is and raises no
        // error. This also happens before the camera is looked up, so such a call succeeds without
        // a main camera.
        return;
    }
    // Looked up anew on each call, since the main camera may change or be absent; the null check
    // must stay ahead of the use below.
    Camera* camera = Camera::main();
    if (camera == nullptr) throw lua::ScriptError("There is no main camera");
    camera->SetClearFlags(flags);
}

}  // namespace engine
