/*
 * Builds RGBA pictures in memory to stand in for camera frames, four bytes a pixel and row after
 * row from the top. PlainPicture allocates the buffer that the barcode and coordinate pictures
 * then draw over, and TurnedClockwise rearranges the pixels of a finished one.
 */
#include "support/CameraPictures.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace testing_support {

services::CameraFrame PlainPicture(int width, int height, std::uint8_t grey) {
    services::CameraFrame picture{
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, grey)};
    // Every fourth byte is alpha and is made opaque whatever the grey level.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 0xFF;
    return picture;
}

services::CameraFrame PictureWithCode(int width, int height, ZXing::BarcodeFormat format,
                                      const std::string& text, int codeWidth, int codeHeight) {
    services::CameraFrame picture = PlainPicture(width, height, 0xFF);
    const ZXing::BitMatrix code =
        ZXing::MultiFormatWriter(format).setMargin(0).encode(text, codeWidth, codeHeight);
    // Centring goes by the size the writer returned, which may differ from the one asked for. The
    // code must fit into the picture, or the offsets below would leave the buffer.
    const int left = (width - code.width()) / 2;
    const int top = (height - code.height()) / 2;
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            if (!code.get(x, y)) continue;
            const std::size_t at = (static_cast<std::size_t>(top + y) * width + left + x) * 4;
            picture.pixels[at] = picture.pixels[at + 1] = picture.pixels[at + 2] = 0;
        }
    }
    return picture;
}

services::CameraFrame TurnedClockwise(const services::CameraFrame& picture) {
    // The copy already has a buffer of the right length, as swapping width and height keeps the
    // pixel count.
    services::CameraFrame turned = picture;
    turned.width = picture.height;
    turned.height = picture.width;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            // Row y becomes column turned.width - 1 - y, and column x becomes row x. In a 3 by 2
            // picture the top left pixel (0, 0) moves to (1, 0), the top right of the turned one.
            const std::size_t to = (static_cast<std::size_t>(x) * turned.width + (turned.width - 1 - y)) * 4;
            for (int byte = 0; byte < 4; ++byte) turned.pixels[to + byte] = picture.pixels[from + byte];
        }
    }
    return turned;
}

services::CameraFrame CoordinatePicture(int width, int height) {
    services::CameraFrame picture = PlainPicture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            // At x = 300 the two bytes are 44 and 1; coordinates stay distinct up to 65535.
            picture.pixels[at] = static_cast<std::uint8_t>(x & 0xFF);
            picture.pixels[at + 1] = static_cast<std::uint8_t>(x >> 8);
            picture.pixels[at + 2] = static_cast<std::uint8_t>(y & 0xFF);
            picture.pixels[at + 3] = static_cast<std::uint8_t>(y >> 8);
        }
    }
    return picture;
}

}  // namespace testing_support
