#pragma once

#include <cstdint>
#include <vector>

namespace services {

// A picture a camera delivers: RGBA pixels of 4 bytes, rows from the top
// down, with what the camera reports of its orientation.
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // Degrees clockwise the picture has to turn to be upright: 0, 90, -90, 180 or 270.
    int rotationAngle = 0;
    bool verticallyMirrored = false;
};

}  // namespace services
