/*
 * Resizes a texture by mixing the four source pixels around each target pixel's position.
 * ScaledPixels checks the request, allocates the result and shares its rows among threads running
 * ScaleRows; Bilinear puts the result back into the same texture and BilinearCopy into a new one.
 * The threads need no lock, because they only read the source and each writes its own rows.
 */
#include "platform/gfx/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/ImageCodec.h"

namespace gfx {

namespace {
constexpr int kChannels = 4;
// Fewer rows than this per thread cost more in starting threads than they save.
constexpr int kMinRowsPerThread = 16;

struct Scaling {
    const std::uint8_t* source;
    int sourceWidth;
    int sourceHeight;
    std::uint8_t* target;
    int width;
    // Source pixels per target pixel, so that the last target pixel samples next to the
    // source's last one.
    float ratioX;
    float ratioY;
};

// Fills rows from firstRow up to but not including endRow. Positions are never negative, so the
// conversion to int rounds down, and the second neighbour is held to the last row or column.
void ScaleRows(const Scaling& s, int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
        const float sy = static_cast<float>(y) * s.ratioY;
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, s.sourceHeight - 1);
        const float fy = sy - static_cast<float>(y0);
        const std::uint8_t* row0 = s.source + static_cast<std::size_t>(y0) * s.sourceWidth * kChannels;
        const std::uint8_t* row1 = s.source + static_cast<std::size_t>(y1) * s.sourceWidth * kChannels;
        std::uint8_t* out = s.target + static_cast<std::size_t>(y) * s.width * kChannels;
        for (int x = 0; x < s.width; ++x) {
            const float sx = static_cast<float>(x) * s.ratioX;
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, s.sourceWidth - 1);
            const float fx = sx - static_cast<float>(x0);
            for (int c = 0; c < kChannels; ++c) {
                // The bytes are promoted to int before subtracting, so a falling step is properly
                // negative.
                const float top = row0[x0 * kChannels + c] + (row0[x1 * kChannels + c] - row0[x0 * kChannels + c]) * fx;
                const float bottom =
                    row1[x0 * kChannels + c] + (row1[x1 * kChannels + c] - row1[x0 * kChannels + c]) * fx;
                const float value = top + (bottom - top) * fy;
                out[x * kChannels + c] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
}

// Dividing by the full target side keeps the last position below the last source index: 4 to 8
// pixels gives 3 / 8 = 0.375, and target pixel 7 samples at 2.625. A source side of 1 gives 0, so
// its one pixel is repeated.
float Ratio(int sourceSide, int side) {
    return side == 0 ? 0.0f : static_cast<float>(std::max(sourceSide - 1, 0)) / static_cast<float>(side);
}

std::vector<std::uint8_t> ScaledPixels(const engine::Texture2D& texture, int width, int height,
                                       unsigned threadCount) {
    if (texture.isDestroyed()) throw std::invalid_argument("A destroyed texture cannot be resized");
    // Both checks come before the allocation, so a refused size costs no memory.
    if (!ImageCodec::IsAllowedSize(width, height)) {
        throw std::invalid_argument("Texture size not allowed: " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels);
    if (pixels.empty()) return pixels;
    // An empty source leaves the new pixels zeroed, which is transparent black.
    if (texture.width() == 0 || texture.height() == 0) return pixels;
    const Scaling scaling{texture.pixels().data(), texture.width(), texture.height(), pixels.data(), width,
                          Ratio(texture.width(), width),  Ratio(texture.height(), height)};
    // A height of 40 allows 2 threads however many are offered; fewer than 16 rows, or a count of
    // 0, still gives 1.
    const int threads =
        std::clamp(height / kMinRowsPerThread, 1, static_cast<int>(std::max(threadCount, 1u)));
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(threads - 1));
    // Rounded up so that no rows are left over: 50 rows on 3 threads make blocks of 17, 17 and 16.
    // The calling thread does the first block itself, so the workers start at the second.
    const int rowsPerThread = (height + threads - 1) / threads;
    for (int first = rowsPerThread; first < height; first += rowsPerThread) {
        // The workers refer to the scaling and the pixels, both declared before them. Should
        // starting a thread throw, the jthreads are therefore joined before either is destroyed.
        workers.emplace_back(ScaleRows, std::cref(scaling), first, std::min(first + rowsPerThread, height));
    }
    ScaleRows(scaling, 0, std::min(rowsPerThread, height));
    // The pixels may not be handed out while a worker is still writing them.
    for (auto& worker : workers) worker.join();
    return pixels;
}
}  // namespace

// hardware_concurrency may return 0 when the number is unknown.
unsigned TextureScale::DefaultThreadCount() { return std::max(std::thread::hardware_concurrency(), 1u); }

void TextureScale::Bilinear(engine::Texture2D& texture, int width, int height, unsigned threadCount) {
    // The new pixels are complete before the texture is touched, so a refused size leaves it as it
    // was.
    texture.Reinitialize(width, height, ScaledPixels(texture, width, height, threadCount));
}

std::shared_ptr<engine::Texture2D> TextureScale::BilinearCopy(const engine::Texture2D& texture, int width, int height,
                                                              unsigned threadCount) {
    return std::make_shared<engine::Texture2D>(width, height, ScaledPixels(texture, width, height, threadCount));
}

}  // namespace gfx
