// "camera": { "devices": [{ "name": text, "frontFacing": bool }],
//             "pictures": { device name: { "image": path } or { "code": text, "format": name,
//                                          "width": int, "height": int },
//                           with "rotation": degrees, "mirrored": bool } }
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/services/Cameras.h"

namespace answers {

namespace {

// Decoding needs the whole file in memory, so it is read in binary first. The frame takes its size
// from the decoded picture, which leaves "width" and "height" without effect on an image.
services::CameraFrame ImagePicture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::invalid_argument("\"image\" " + path + " cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string error;
    const auto texture = gfx::ImageCodec::Decode(bytes.str(), error);
    if (!texture) throw std::invalid_argument("\"image\" " + path + ": " + error);
    return {texture->width(), texture->height(), texture->pixels()};
}

// A white picture with the code at its centre, as large as fits.
services::CameraFrame CodePicture(const std::string& text, const std::string& formatName, int width,
                                  int height) {
    const ZXing::BarcodeFormat format = ZXing::BarcodeFormatFromString(formatName);
    if (format == ZXing::BarcodeFormat::None)
        throw std::invalid_argument("\"format\" names no barcode format");
    // Checked before the buffer is allocated: at the upper limit the pixels take 4096 * 4096 * 4
    // bytes, which is 64 MiB.
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        throw std::invalid_argument("\"width\" and \"height\" are from 1 to 4096");
    }
    // Three quarters of the shorter side, in whole numbers: 1280 x 720 gives 720 * 3 / 4 = 540.
    const int side = std::min(width, height) * 3 / 4;
    const ZXing::BitMatrix code = ZXing::MultiFormatWriter(format).encode(text, side, side);
    services::CameraFrame picture{
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0xFF)};
    // A code of 540 x 540 in a 1280 x 720 picture starts at left 370 and top 90. A code larger
    // than the picture gives negative offsets.
    const int left = (width - code.width()) / 2;
    const int top = (height - code.height()) / 2;
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            const int px = left + x;
            const int py = top + y;
            // Light cells keep the white fill. The bounds matter when the encoder returns more
            // than the requested side: the code is then cropped instead of written outside the
            // buffer.
            if (!code.get(x, y) || px < 0 || py < 0 || px >= width || py >= height) continue;
            // Four bytes a pixel, row by row: pixel (370, 90) of a 1280 wide picture is at (90 *
            // 1280 + 370) * 4 = 462280. The fourth byte keeps its 0xFF.
            const std::size_t at = (static_cast<std::size_t>(py) * width + px) * 4;
            picture.pixels[at] = picture.pixels[at + 1] = picture.pixels[at + 2] = 0;
        }
    }
    return picture;
}

services::CameraFrame ReadPicture(const nlohmann::json& json) {
    AnswerSection section(json);
    std::string image;
    std::string code;
    std::string format = "QRCode";
    int width = 1280;
    int height = 720;
    int rotation = 0;
    bool mirrored = false;
    section.Read("image", image);
    section.Read("code", code);
    section.Read("format", format);
    section.Read("width", width);
    section.Read("height", height);
    section.Read("rotation", rotation);
    section.Read("mirrored", mirrored);
    section.Finish();
    // Equal emptiness means that both or neither were given. An empty text counts as absent.
    if (image.empty() == code.empty())
        throw std::invalid_argument("a picture has an \"image\" or a \"code\"");
    services::CameraFrame picture =
        image.empty() ? CodePicture(code, format, width, height) : ImagePicture(image);
    // Rotation and mirroring are only noted on the frame; the pixels stay as they were built.
    picture.rotationAngle = rotation;
    picture.verticallyMirrored = mirrored;
    return picture;
}

}  // namespace

void ReadCamera(const nlohmann::json& json) {
    AnswerSection section(json);
    nlohmann::json devices = nlohmann::json::array();
    nlohmann::json pictures = nlohmann::json::object();
    section.Read("devices", devices);
    section.Read("pictures", pictures);
    section.Finish();
    std::vector<services::WebCamDevice> listed;
    for (const nlohmann::json& device : devices) {
        AnswerSection fields(device);
        services::WebCamDevice entry;
        fields.Read("name", entry.name);
        fields.Read("frontFacing", entry.isFrontFacing);
        fields.Finish();
        listed.push_back(std::move(entry));
    }
    // Reached only when every entry was read, so a bad device leaves the earlier list in place. An
    // absent or empty list keeps it too.
    if (!devices.empty()) services::Cameras::SetDevices(std::move(listed));
    if (!pictures.is_object()) throw std::invalid_argument("\"pictures\" is a JSON object");
    for (const auto& [device, picture] : pictures.items()) {
        services::Cameras::Show(device, std::make_shared<services::CameraFrame>(ReadPicture(picture)));
    }
}

}  // namespace answers
