// 1,000 requests over 100 URLs through the texture cache, its downloads
// finished by an in-process stub, then every reference released and the cache
// emptied by low memory; against the same work by hand: a map lookup per
// request, a list of waiting callbacks per URL, a count per texture and the
// callback calls. Reported: the ratio of the two (target: at most 3).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSupport.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "tests/support/StubMediaDownloader.h"

namespace {

using engine::Texture2D;
using orvex::Framework::Graphics::UrlTextureCache;

// With i % kUrls each URL is asked for ten times per iteration: requests 0, 100, 200 and so on
// share the first one.
constexpr int kUrls = 100;
constexpr int kRequests = 1000;

// Built on the first call and kept, so the strings are not put together again in each iteration
// and both benchmarks look up the same ones.
const std::vector<std::string>& Urls() {
    static const std::vector<std::string> urls = [] {
        std::vector<std::string> all;
        for (int i = 0; i < kUrls; ++i) all.push_back("https://media.example/images/" + std::to_string(i) + ".png");
        return all;
    }();
    return urls;
}

void BM_CacheRequests(benchmark::State& state) {
    engine::Engine engine;
    testing_support::StubMediaDownloader downloads;
    UrlTextureCache::Init();
    long long served = 0;
    std::vector<std::shared_ptr<Texture2D>> held;
    // Room for one iteration's textures; clear() keeps the capacity, so push_back does not
    // reallocate in the timed loop.
    held.reserve(kRequests);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            // The callback refers to the locals "served" and "held", which outlive it because the
            // downloads are finished within the same iteration.
            UrlTextureCache::GetTexture(Urls()[i % kUrls], [&](std::shared_ptr<Texture2D> texture) {
                ++served;
                held.push_back(std::move(texture));
            });
        }
        // Starts at the first unfinished download, taking those in flight to be at the end of the
        // list. With 200 requested so far and 100 in flight, it runs from 100 to 199.
        for (std::size_t next = downloads.requested.size() - downloads.InFlight(); next < downloads.requested.size();
             ++next) {
            downloads.Finish(downloads.requested[next], std::make_shared<Texture2D>(1, 1));
        }
        // One release per texture received, before "held" lets go of its pointers. Low memory is
        // raised only after that, so the next iteration has to download again.
        for (const auto& texture : held) UrlTextureCache::ReleaseTexture(texture);
        held.clear();
        engine::Application::RaiseLowMemory();
    }
    // Each request must have been answered once: 3 iterations need 3,000 calls. The cast makes the
    // product a long long.
    if (served != kRequests * static_cast<long long>(state.iterations())) state.SkipWithError("requests not served");
}

// The same lookups, lists, counts and calls without the cache.
void BM_ByHand(benchmark::State& state) {
    using Callback = std::function<void(std::shared_ptr<Texture2D>)>;
    long long served = 0;
    std::vector<std::shared_ptr<Texture2D>> held;
    held.reserve(kRequests);
    for (auto _ : state) {
        // Created anew in each iteration, so it starts empty as the cache does after low memory.
        // "textures" owns what "counts" refers to by raw pointer.
        std::unordered_map<std::string, std::shared_ptr<Texture2D>> textures;
        std::unordered_map<const Texture2D*, int> counts;
        std::unordered_map<std::string, std::vector<Callback>> waiting;
        std::vector<std::string> order;
        for (int i = 0; i < kRequests; ++i) {
            const std::string& url = Urls()[i % kUrls];
            Callback callback = [&](std::shared_ptr<Texture2D> texture) {
                ++served;
                held.push_back(std::move(texture));
            };
            // Textures are stored only after this loop, so the lookup finds nothing here; it is
            // made for its cost, one per request.
            if (textures.contains(url)) continue;
            auto& callbacks = waiting[url];
            // Only the first request for a URL enters it in "order", which ends with 100 URLs,
            // each having ten callbacks waiting.
            if (callbacks.empty()) order.push_back(url);
            callbacks.push_back(std::move(callback));
        }
        for (const std::string& url : order) {
            auto texture = std::make_shared<Texture2D>(1, 1);
            textures[url] = texture;
            // Runs the callbacks from last to first. They change only "served" and "held", so the
            // iterators stay valid; the list is erased once the loop is done.
            for (auto it = waiting[url].rbegin(); it != waiting[url].rend(); ++it) {
                ++counts[texture.get()];
                (*it)(texture);
            }
            waiting.erase(url);
        }
        // Takes back the ten counts of each texture, the counterpart of ReleaseTexture in the
        // other benchmark.
        for (const auto& texture : held) --counts[texture.get()];
        held.clear();
        benchmark::DoNotOptimize(textures);
    }
    if (served != kRequests * static_cast<long long>(state.iterations())) state.SkipWithError("requests not served");
}

BENCHMARK(BM_CacheRequests)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv, {{"cache requests / by hand", "BM_CacheRequests", "BM_ByHand", 3}});
}
