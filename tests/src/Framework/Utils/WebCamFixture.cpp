/*
 * Sets up a two-camera scene and a Lua state for webcam tests. The constructor registers the Lua
 * types, builds one UI object with a camera component and its output image, and hands the
 * component to scripts. Scripts collect results with note, which Notes joins into one string,
 * while Show swaps the picture of a named device.
 */
#include "WebCamFixture.h"

#include <memory>
#include <utility>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/QRCodeScanner.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TimerTask.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/services/Cameras.h"
#include "platform/services/WebCamDevice.h"
#include "platform/services/WebCamTexture.h"

namespace webcam_test {

using OrvexGames::LuaMap;

WebCamFixture::WebCamFixture() {
    LuaMap::RegisterType<OrvexGames::Timer>("Timer");
    LuaMap::RegisterType<OrvexGames::TimerTask>("TimerTask");
    LuaMap::RegisterType<services::WebCamDevice>("WebCamDevice");
    LuaMap::RegisterType<services::WebCamTexture>();
    OrvexGames::WebCamComponent::Publish("WebCamComponent");
    LuaMap::RegisterType<OrvexGames::QRCodeScanner>("QRCodeScanner");
    engine::Screen::SetResolution(1080, 1920);
    services::Cameras::SetDevices({{"Back Camera", false}, {"Front Camera", true}});
    object = engine::GameObject::Create("Camera", engine::TransformKind::Rect);
    output = object->AddComponent<engine::RawImage>();
    camera = object->AddComponent<OrvexGames::WebCamComponent>();
    camera->Output = output;
    LuaMap::Register("camera", camera);
    // Has to run before Notes, since table.concat fails on a nil table; tostring lets note accept
    // booleans and nil.
    Run("notes = {} function note(text) notes[#notes + 1] = tostring(text) end");
}

void WebCamFixture::Show(const std::string& device, services::CameraFrame picture) {
    services::Cameras::Show(device, std::make_shared<services::CameraFrame>(std::move(picture)));
}

// The newline before end keeps a trailing Lua comment in code from swallowing it.
void WebCamFixture::InWorker(const std::string& code) { Run("runInWorker(function()\n" + code + "\nend)"); }

}  // namespace webcam_test
