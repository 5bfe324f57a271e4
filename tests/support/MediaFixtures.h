#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// The bytes of a real media file of tests/support/media/:
// "red-over-blue.png" and "red-over-blue.jpg", 16 × 16 images whose upper eight rows are
// red and lower eight blue; "tone-22050hz-stereo-1s.mp3", one second of 440 Hz on the left
// and 660 Hz on the right at 22,050 Hz, with the encoder's header that gives its length.
inline std::string ReadMediaFixture(const std::string& name) {
    std::ifstream file(std::string(NATIVE_SHELL_SOURCE_DIR) + "/tests/support/media/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace testing_support
