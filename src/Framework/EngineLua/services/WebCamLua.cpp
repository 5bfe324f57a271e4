// The camera's devices and live pictures, as scripts read them.
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/services/ServicesLua.h"
#include "platform/engine/resources/Texture.h"
#include "platform/services/WebCamDevice.h"
#include "platform/services/WebCamTexture.h"

namespace services {

void DescribeLuaType(lua::Class<WebCamDevice>& type) {
    // Both entries read plain fields of the struct and have no setter, so scripts can look at a
    // device but not alter it.
    type.Property("name", [](const WebCamDevice& device) { return device.name; })
        .Property("isFrontFacing", [](const WebCamDevice& device) { return device.isFrontFacing; });
}

void DescribeLuaType(lua::Class<WebCamTexture>& type) {
    // A live picture offers scripts whatever Texture offers, besides the entries below.
    OrvexGames::InheritLuaType<engine::Texture>(type);
    // These are getters only: no entry here starts or stops the camera, so a script can merely
    // follow its state.
    type.Property("deviceName", [](const WebCamTexture& texture) { return texture.deviceName(); })
        .Property("isPlaying", [](const WebCamTexture& texture) { return texture.isPlaying(); })
        .Property("videoRotationAngle",
                  [](const WebCamTexture& texture) { return texture.videoRotationAngle(); })
        .Property("videoVerticallyMirrored",
                  [](const WebCamTexture& texture) { return texture.videoVerticallyMirrored(); });
}

}  // namespace services
