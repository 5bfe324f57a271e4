// The bilinear resize of a 2048 × 2048 texture to 1536 × 1536, on one thread
// and on all hardware threads, in the same run. Reported: the ratio of the
// parallel time to the single-threaded one (target on 8 cores: at most 1/3);
// the parallel pixels must equal the single-threaded ones.
#include <cstdint>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "platform/gfx/TextureScale.h"

namespace {

using gfx::TextureScale;

const engine::Texture2D& Source() {
    static const engine::Texture2D source = [] {
        std::mt19937 random(3);
        std::vector<std::uint8_t> pixels(2048u * 2048u * 4u);
        for (auto& p : pixels) p = static_cast<std::uint8_t>(random());
        return engine::Texture2D(2048, 2048, std::move(pixels));
    }();
    return source;
}

void Resize(benchmark::State& state, unsigned threads) {
    const auto expected = TextureScale::BilinearCopy(Source(), 1536, 1536, 1);
    for (auto _ : state) {
        const auto resized = TextureScale::BilinearCopy(Source(), 1536, 1536, threads);
        state.PauseTiming();
        if (resized->pixels() != expected->pixels()) state.SkipWithError("pixels differ from one thread's");
        state.ResumeTiming();
    }
}

void BM_ResizeSingleThread(benchmark::State& state) { Resize(state, 1); }
void BM_ResizeParallel(benchmark::State& state) { Resize(state, TextureScale::DefaultThreadCount()); }

BENCHMARK(BM_ResizeSingleThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv, {{"parallel resize / single-threaded resize", "BM_ResizeParallel/real_time", "BM_ResizeSingleThread/real_time", 1.0 / 3}});
}
