#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace services {

// Reads barcodes of every format from 32-bit RGBA frames, as they come, not
// turned and without the slower second try: made once, used for many frames.
class BarcodeDecoder {
public:
    BarcodeDecoder();
    ~BarcodeDecoder();
    BarcodeDecoder(const BarcodeDecoder&) = delete;
    BarcodeDecoder& operator=(const BarcodeDecoder&) = delete;

    // The text of the code the frame shows, or nothing. `rgba` holds width ×
    // height pixels of four bytes, row by row; a smaller buffer reads nothing.
    std::optional<std::string> Decode(std::span<const std::uint8_t> rgba, int width, int height) const;

private:
    struct Hints;
    std::unique_ptr<Hints> hints_;
};

}  // namespace services
