#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/CameraFrame.h"
#include "platform/services/WebCamDevice.h"

namespace services {

class WebCamTexture;

// The device's cameras. Headless, a camera delivers what it is shown: tests
// and the desktop host list the devices and show each camera its pictures.
class Cameras {
public:
    static const std::vector<WebCamDevice>& Devices();
    static void SetDevices(std::vector<WebCamDevice> devices);

    // From now on the named camera delivers `frame` (nullptr: nothing yet, as
    // a camera that is still starting); textures playing it get it at once.
    static void Show(const std::string& device, std::shared_ptr<const CameraFrame> frame);
    // What the named camera delivers now, or nullptr.
    static std::shared_ptr<const CameraFrame> Current(const std::string& device);

private:
    friend class WebCamTexture;
    static void Attach(WebCamTexture& texture);
    static void Detach(const WebCamTexture& texture);
};

}  // namespace services
