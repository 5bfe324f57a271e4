#pragma once

#include <cstdint>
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

// The PNG fixture with another size written into its header (the decoder does not check
// the header's checksum), so that only the size tells it apart.
inline std::string PngClaimingSize(std::uint32_t width, std::uint32_t height) {
    std::string png = ReadMediaFixture("red-over-blue.png");
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

}  // namespace testing_support
