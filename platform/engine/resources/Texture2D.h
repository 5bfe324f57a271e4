#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/resources/Texture.h"
#include "platform/engine/values/Rect.h"

namespace engine {

class RenderTexture;

// A plain 2D image (loaded files, sprite sheets): RGBA pixels of 8 bits per
// channel, rows from the top down, 4 bytes per pixel.
class Texture2D final : public Texture {
public:
    // No texture is larger, so that a size read from a file cannot exhaust memory.
    static constexpr int kMaxSide = 16'384;
    static constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;
    // No side negative or over kMaxSide, and no more than kMaxPixels in all.
    static bool IsAllowedSize(std::int64_t width, std::int64_t height) noexcept;

    // Transparent black pixels. A size that is not allowed throws std::invalid_argument,
    // here and in Reinitialize.
    Texture2D(int width, int height);
    // `pixels` holds width × height × 4 bytes.
    Texture2D(int width, int height, std::vector<std::uint8_t> pixels);

    const std::vector<std::uint8_t>& pixels() const noexcept { return pixels_; }
    // New size and pixels (width × height × 4 bytes), as a decoder or a resize leaves them.
    void Reinitialize(int width, int height, std::vector<std::uint8_t> pixels);

    // Copies the pixels of `window` (in pixels of the source, rows from the top; a
    // fractional corner is taken down to the whole pixel) to this texture with its
    // corner at (destX, destY). Parts outside either texture are left out.
    void ReadPixels(const RenderTexture& source, Rect window, int destX, int destY);

    // Levels of the full mip chain: halvings of the larger side down to 1, plus the image.
    int mipmapCount() const noexcept;
    // The mip level the engine is asked to keep loaded; 0 unless set.
    int requestedMipmapLevel() const noexcept { return requestedMipmapLevel_; }
    void SetRequestedMipmapLevel(int level) noexcept { requestedMipmapLevel_ = level; }

    // The engine's plain white texture, shared and never destroyed by its users.
    static const std::shared_ptr<Texture2D>& whiteTexture();

protected:
    void ReleaseContents() override;

private:
    std::vector<std::uint8_t> pixels_;
    int requestedMipmapLevel_ = 0;
};

}  // namespace engine
