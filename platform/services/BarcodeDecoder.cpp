// The decoder hands out its text as UTF-8.
#define ZX_USE_UTF8

#include "platform/services/BarcodeDecoder.h"

#include <ReadBarcode.h>

namespace services {

// Defined here, so users of the header hold only a pointer and don't need the ZXing headers.
struct BarcodeDecoder::Hints {
    ZXing::DecodeHints value;
};

BarcodeDecoder::BarcodeDecoder() : hints_(std::make_unique<Hints>()) {
    // No formats named reads every format.
    hints_->value.setFormats(ZXing::BarcodeFormats{}).setTryRotate(false).setTryHarder(false);
}

// Defaulted here because unique_ptr can only delete Hints where its type is complete.
BarcodeDecoder::~BarcodeDecoder() = default;

std::optional<std::string> BarcodeDecoder::Decode(std::span<const std::uint8_t> rgba, int width,
                                                  int height) const {
    // Dividing the size avoids overflow in width × height × 4. For 640 × 480, 1228800 / 4 / 640
    // gives 480 rows and passes; one byte fewer gives 479 and reads nothing.
    if (width <= 0 || height <= 0 ||
        rgba.size() / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    const ZXing::ImageView image(rgba.data(), width, height, ZXing::ImageFormat::RGBX);
    const ZXing::Result result = ZXing::ReadBarcode(image, hints_->value);
    if (!result.isValid()) return std::nullopt;
    return result.text();
}

}  // namespace services
