/*
 * Keeps one process-wide record of the listed cameras, the last picture of each camera name and
 * the textures now playing. Show stores a picture and pushes it to the playing textures of that
 * name, while Attach hands a new texture the stored one, so the order of showing and playing does
 * not matter. A camera has to be listed before a texture can attach to it.
 */
#include "platform/services/Cameras.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/services/WebCamTexture.h"

namespace services {

namespace {

struct CamerasState {
    std::vector<WebCamDevice> devices;
    std::map<std::string, std::shared_ptr<const CameraFrame>, std::less<>> shown;
    // Not owned: a texture has to be detached before it is destroyed, or Show would call a dead
    // object.
    std::vector<WebCamTexture*> playing;
};

CamerasState& State() {
    static CamerasState state;
    return state;
}

}  // namespace

const std::vector<WebCamDevice>& Cameras::Devices() { return State().devices; }

void Cameras::SetDevices(std::vector<WebCamDevice> devices) { State().devices = std::move(devices); }

void Cameras::Show(const std::string& device, std::shared_ptr<const CameraFrame> frame) {
    // Negative sizes are refused before the casts, which would wrap them to huge values. A 2 × 3
    // picture needs exactly 24 bytes; a null frame skips the check.
    if (frame && (frame->width < 0 || frame->height < 0 ||
                  frame->pixels.size() !=
                      static_cast<std::size_t>(frame->width) * static_cast<std::size_t>(frame->height) * 4)) {
        throw std::invalid_argument("A camera picture's pixels do not match its size");
    }
    CamerasState& state = State();
    state.shown[device] = frame;
    // Receive must not attach or detach textures, since that would change the vector during this
    // walk.
    for (WebCamTexture* texture : state.playing) {
        if (texture->deviceName() == device) texture->Receive(frame);
    }
}

std::shared_ptr<const CameraFrame> Cameras::Current(const std::string& device) {
    const CamerasState& state = State();
    const auto found = state.shown.find(device);
    return found != state.shown.end() ? found->second : nullptr;
}

void Cameras::Attach(WebCamTexture& texture) {
    const auto& devices = State().devices;
    const bool known = std::any_of(devices.begin(), devices.end(), [&](const WebCamDevice& device) {
        return device.name == texture.deviceName();
    });
    if (!known) throw std::runtime_error("There is no camera named '" + texture.deviceName() + "'");
    State().playing.push_back(&texture);
    texture.Receive(Current(texture.deviceName()));
}

void Cameras::Detach(const WebCamTexture& texture) { std::erase(State().playing, &texture); }

}  // namespace services
