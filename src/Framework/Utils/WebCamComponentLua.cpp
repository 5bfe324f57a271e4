/*
 * Connects the camera component to scripts and to templates. Publish registers the Lua type and
 * the template kind, DescribeLuaType fills that type with properties and methods, and two free
 * functions report how the running camera's picture is turned and mirrored. ResizeToTexture is
 * bound as a raw callback, because it has to be able to suspend the calling coroutine.
 */
#include <optional>

#include "Framework/EngineLua/EngineLua.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/Utils/WebCamComponent.h"
#include "platform/content/ComponentKinds.h"
#include "platform/content/TemplateReferences.h"
#include "platform/lua/Class.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/TypeTable.h"

namespace OrvexGames {

void WebCamComponent::Publish(const char* key) {
    LuaMap::RegisterType<WebCamComponent>(key);
    content::ComponentKinds::Register<WebCamComponent>(
        "WebCamComponent", [](WebCamComponent& camera, const nlohmann::json& fields,
                              const content::TemplateReferences& references) {
            // The field is optional: a template without it leaves the handle as the component was
            // made.
            if (const auto output = fields.find("Output"); output != fields.end()) {
                camera.Output = references.Component<engine::RawImage>(*output);
            }
        });
}

namespace {
// Shared guard of the two picture queries: a nil component and one that isn't playing each raise
// their own script error. The reference points into the component's texture, so read it before
// Stop can run.
const services::WebCamTexture& Playing(const WebCamComponent* camera) {
    if (camera == nullptr) throw lua::ScriptError("A camera component is needed");
    if (!camera->texture) throw lua::ScriptError("WebCamComponent has no camera playing");
    return *camera->texture;
}
}  // namespace

int GetVideoRotationAngle(WebCamComponent* camera) { return Playing(camera).videoRotationAngle(); }

bool GetVideoVerticallyMirrored(WebCamComponent* camera) { return Playing(camera).videoVerticallyMirrored(); }

void DescribeLuaType(lua::Class<WebCamComponent>& type) {
    InheritLuaType<engine::Component>(type);
    type.Property(
            "Output", [](const WebCamComponent& camera) { return camera.Output.Get(); },
            [](WebCamComponent& camera, engine::RawImage* output) { camera.Output = output; })
        .Property("texture", [](const WebCamComponent& camera) { return camera.texture; })
        .Property("Devices", [](const WebCamComponent&) { return WebCamComponent::Devices(); })
        .Method("Play", &WebCamComponent::Play)
        .Method("Stop", &WebCamComponent::Stop)
        // Without an aspect ratio the picture stays as the camera delivers it.
        .Method("CreateSnapshot", [](WebCamComponent& camera, std::optional<float> aspectRatio) {
            return aspectRatio ? camera.CreateSnapshot(*aspectRatio) : camera.CreateSnapshot();
        });
    lua_State* L = type.State();
    // The callback pushed here has to stay on top of the stack until TypeTable::Add stores it
    // under its name.
    lua::PushRawCallback(L, [](lua::CallContext& context) -> lua::RawResult {
        WebCamComponent* camera = lua::Stack<WebCamComponent*>::Check(context.Thread(), 1);
        // The stack check can yield null, so the argument error is raised here before the
        // component is used.
        if (camera == nullptr) {
            throw lua::ScriptError("bad argument #1 to 'ResizeToTexture' (WebCamComponent expected)");
        }
        return camera->ResizeToTexture();
    });
    lua::TypeTable::Add(L, lua::TypeOf<WebCamComponent>(), lua::TypeTable::Members::Methods,
                        "ResizeToTexture");
}

}  // namespace OrvexGames
