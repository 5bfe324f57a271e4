// Scanning camera pictures of 1280 x 720: the scanner's frame (copy of the
// picture into its buffer and the decode) against the decoder library called
// directly on the same pixels, with a QR code in view and without. The counter
// allocs_beyond_decoder is what the scanner's frame allocates besides what the
// decoder allocates itself: 0 in steady state.
#define ZX_USE_UTF8

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/QRCodeScanner.h"
#include "Framework/Utils/WebCamComponent.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/services/Cameras.h"

namespace {

using OrvexGames::QRCodeScanner;
using OrvexGames::WebCamComponent;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A white picture, with a QR code at its centre when asked.
std::shared_ptr<services::CameraFrame> Picture(bool withCode) {
    // Four bytes per pixel, all 0xFF, make 1280 * 720 * 4 = 3,686,400 bytes of white.
    auto picture = std::make_shared<services::CameraFrame>(
        services::CameraFrame{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4, 0xFF)});
    if (!withCode) return picture;
    const ZXing::BitMatrix code =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).encode("ticket 7", 360, 360);
    // A code of 360 x 360 gets left = 460 and top = 180.
    const int left = (kWidth - code.width()) / 2;
    const int top = (kHeight - code.height()) / 2;
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            if (!code.get(x, y)) continue;
            // Byte offset of the pixel: with those margins the code's (0, 0) lands at (180 * 1280
            // + 460) * 4 = 923,440. Only three bytes are cleared; the fourth keeps 0xFF.
            const std::size_t at = (static_cast<std::size_t>(top + y) * kWidth + left + x) * 4;
            picture->pixels[at] = picture->pixels[at + 1] = picture->pixels[at + 2] = 0;
        }
    }
    return picture;
}

// The engine is a member, so it exists before the constructor body creates objects.
struct World {
    World() {
        OrvexGames::LuaMap::Init();
        services::Cameras::SetDevices({{"Back Camera", false}});
        engine::GameObject* object = engine::GameObject::Create("Camera", engine::TransformKind::Rect);
        camera = object->AddComponent<WebCamComponent>();
        camera->Output = object->AddComponent<engine::RawImage>();
    }
    engine::Engine engine;
    WebCamComponent* camera = nullptr;
};

// Built on the first call and shared by the scanner runs, so the camera and engine live on from
// one argument to the next.
World& TheWorld() {
    static World world;
    return world;
}

// The decoder library's read of the picture, text included.
std::string Decode(const services::CameraFrame& picture, const ZXing::DecodeHints& hints) {
    // RGBX makes the decoder ignore the fourth byte of each pixel. A picture without a valid code
    // gives an empty string.
    const ZXing::Result result = ZXing::ReadBarcode(
        ZXing::ImageView(picture.pixels.data(), kWidth, kHeight, ZXing::ImageFormat::RGBX), hints);
    return result.isValid() ? result.text() : std::string();
}

// Counts what one direct decode allocates. It uses the hints of BM_DecoderDirect and goes through
// Decode as well, so the text is part of the count.
long long DecoderAllocations(const services::CameraFrame& picture) {
    const auto hints = ZXing::DecodeHints().setTryRotate(false).setTryHarder(false);
    const long long before = bench_support::Allocations();
    benchmark::DoNotOptimize(Decode(picture, hints));
    return bench_support::Allocations() - before;
}

void BM_ScannerFrame(benchmark::State& state) {
    World& world = TheWorld();
    const auto picture = Picture(state.range(0) != 0);
    services::Cameras::Show("Back Camera", picture);
    world.camera->Play("back", kWidth, kHeight);
    const auto scanner = QRCodeScanner::Create(world.camera);
    // Declared before the scanner, because the callback holds a reference to it.
    int decoded = 0;
    scanner->Start([&decoded](const std::string&) { ++decoded; });
    // A first frame before the counting: what only the first scan allocates stays out of the
    // figure taken around the second.
    scanner->ScanFrame();
    const long long before = bench_support::Allocations();
    scanner->ScanFrame();
    state.counters["allocs_beyond_decoder"] =
        static_cast<double>(bench_support::Allocations() - before - DecoderAllocations(*picture));
    for (auto _ : state) scanner->ScanFrame();
    // 1 when the callback ran at least once, the two scans before the loop included, else 0.
    state.counters["decoded"] = decoded > 0;
}

void BM_DecoderDirect(benchmark::State& state) {
    const auto picture = Picture(state.range(0) != 0);
    const auto hints = ZXing::DecodeHints().setTryRotate(false).setTryHarder(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decode(*picture, hints));
    }
}

// The argument becomes the suffix of the name: 1 puts a code into the picture, 0 leaves it white.
BENCHMARK(BM_ScannerFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecoderDirect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

// The names must match the registered ones with their suffixes. The reporter skips a ratio when
// either side has no result, as when a filter leaves it out.
int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv,
                                        {{"scanner frame / decoder called directly, with a code",
                                          "BM_ScannerFrame/1", "BM_DecoderDirect/1", 1.1},
                                         {"scanner frame / decoder called directly, without a code",
                                          "BM_ScannerFrame/0", "BM_DecoderDirect/0", 1.1}});
}
