#pragma once

#include <string>

namespace services {

// One of the device's cameras, as the device describes it.
struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
};

}  // namespace services
