/*
 * Tests the cache of audio clips loaded by URL, first with a stub downloader whose answers the
 * test decides, then with real MP3 downloads from a loopback server. The stub tests check sharing,
 * reference counts, the limit on parallel loads, retries and what low memory destroys. The server
 * test checks that the limit and the retry also hold with real transfers and decoding.
 */
#include "Framework/Audio/UrlAudioCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/device/Application.h"
#include "platform/engine/values/DateTime.h"
#include "platform/http/HttpMediaDownloader.h"
#include "support/LoopbackServer.h"
#include "support/MediaFixtures.h"
#include "support/ShellEngine.h"
#include "support/StubMediaDownloader.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::AudioClip;
using orvex::Framework::Graphics::UrlAudioCache;

constexpr int kMiB = 1024 * 1024;

// A clip of `bytes` bytes as the cache estimates them (2 per sample and channel).
std::shared_ptr<AudioClip> ClipOf(int bytes, int channels = 2) {
    // The vector holds 16-bit values for all channels together, so 4096 bytes make 2048 values, or
    // 1024 per channel in stereo.
    return std::make_shared<AudioClip>(44'100, channels, std::vector<std::int16_t>(bytes / 2));
}

class UrlAudioCacheTest : public testing_support::ShellEngine {
protected:
    UrlAudioCacheTest() {
        // Each reading of the clock is one second later than the last, so no two time stamps are
        // equal and "oldest first" has one answer.
        engine::DateTime::SetUtcClock([this] { return engine::DateTime(2026, 1, 1).AddSeconds(++clockSeconds); });
        UrlAudioCache::Init();
    }
    // The clock captures this object, so it must be taken out before the fixture goes.
    ~UrlAudioCacheTest() override { engine::DateTime::SetUtcClock(nullptr); }

    std::shared_ptr<AudioClip> Cache(const std::string& url, int bytes, int channels = 2) {
        auto clip = ClipOf(bytes, channels);
        // The request leaves one reference on the clip, which the caller gives back with one
        // ReleaseAudio.
        UrlAudioCache::GetAudio(url, {});
        downloads.Finish(url, clip);
        return clip;
    }

    testing_support::StubMediaDownloader downloads;
    int clockSeconds = 0;
};

TEST_F(UrlAudioCacheTest, ClipsAreSharedCountedAndQueuedLikeTextures) {
    std::vector<std::string> order;
    UrlAudioCache::GetAudio("a", [&](auto) { order.push_back("first"); });
    UrlAudioCache::GetAudio("a", [&](auto) { order.push_back("second"); });
    for (const char* url : {"b", "c", "d"}) UrlAudioCache::GetAudio(url, {});
    // "a" is requested once for its two callers, and "d" has to wait because three loads are
    // running.
    EXPECT_EQ(downloads.requested, (std::vector<std::string>{"a", "b", "c"}));
    const auto clip = ClipOf(4096);
    downloads.Finish("a", clip);
    // Callbacks waiting for the same clip run last first.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(downloads.requested.back(), "d");

    // Two requests made two references. After one release the clip must survive low memory; after
    // the second it may go, and the third has nothing to release and is logged.
    UrlAudioCache::ReleaseAudio(clip);
    engine::Application::RaiseLowMemory();
    EXPECT_FALSE(clip->isDestroyed());
    UrlAudioCache::ReleaseAudio(clip);
    UrlAudioCache::ReleaseAudio(clip);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"UrlAudioCache.ReleaseAudio: a is not referenced"});
    engine::Application::RaiseLowMemory();
    EXPECT_TRUE(clip->isDestroyed());
}

TEST_F(UrlAudioCacheTest, LowMemoryWeighsClipsByTheirSamplesAndChannels) {
    // 40 MiB in mono and 60 MiB in stereo: 50 MiB to free, oldest first.
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 4; ++i) clips.push_back(Cache("mono" + std::to_string(i), 10 * kMiB, 1));
    for (int i = 0; i < 3; ++i) clips.push_back(Cache("stereo" + std::to_string(i), 20 * kMiB, 2));
    // The clips are released in the order they were cached, so the mono ones are the oldest by
    // either measure. Low memory destroys clips without references, hence the releases.
    for (const auto& clip : clips) UrlAudioCache::ReleaseAudio(clip);
    engine::Application::RaiseLowMemory();
    std::vector<bool> destroyed;
    for (const auto& clip : clips) destroyed.push_back(clip->isDestroyed());
    // 10 + 10 + 10 + 10 + 20 = 60 MiB: the fifth takes it past 50 MiB.
    EXPECT_EQ(destroyed, (std::vector<bool>{true, true, true, true, true, false, false}));
}

TEST_F(UrlAudioCacheTest, AFailedClipIsTriedAgainAfterHalfASecond) {
    bool arrived = false;
    UrlAudioCache::GetAudio("a", [&](auto) { arrived = true; });
    downloads.Fail("a");
    Frame(0.25f);
    EXPECT_EQ(downloads.requested.size(), 1u);
    // These frames bring the time since the failure to 0.75 s, past the half second, and the
    // waiting callback is still served by the second request.
    Frames(2, 0.25f);
    ASSERT_EQ(downloads.requested.size(), 2u);
    downloads.Finish("a", ClipOf(4096));
    EXPECT_TRUE(arrived);
}

// MP3 files from a server on loopback.
class UrlAudioCacheDownloadTest : public testing_support::ShellEngine {
protected:
    UrlAudioCacheDownloadTest() {
        http::MediaDownloader::Install(&downloader);
        // Responses move forward only when the client is pumped, so they arrive while frames run.
        engine.AddPump([this] { client.Pump(); });
        UrlAudioCache::Init();
    }
    // The installed downloader is a member, so it is uninstalled before the members are destroyed.
    ~UrlAudioCacheDownloadTest() override { http::MediaDownloader::Install(nullptr); }

    // Waits at most 400 times 10 ms, about 4 s. Each frame counts as 0.25 s of engine time, so the
    // half-second retry delay passes within a few frames.
    bool Settle(const std::function<bool()>& done) {
        for (int frame = 0; frame < 400 && !done(); ++frame) {
            client.WaitForActivity(std::chrono::milliseconds(10));
            Frame(0.25f);
        }
        return done();
    }

    const std::string mp3 = testing_support::ReadMediaFixture("tone-22050hz-stereo-1s.mp3");
    testing_support::TemporaryFolder served;
    // Members are built in the order they are declared: the folder must exist before the server
    // that takes its path, and the client before the downloader that uses it.
    testing_support::LoopbackServer server{served.Path()};
    http::HttpClient client;
    http::HttpMediaDownloader downloader{client};
};

TEST_F(UrlAudioCacheDownloadTest, ATruncatedFileIsTriedAgainAndAtMostThreeLoadAtOnce) {
    // The handlers run on the server's threads and can overlap, so the counters are atomic.
    std::atomic<int> answering{0};
    std::atomic<int> mostAtOnce{0};
    for (int i = 0; i < 5; ++i) {
        // Each path has its own call counter, shared between copies of the handler because an
        // atomic cannot be copied.
        server.Handle("/" + std::to_string(i) + ".mp3", [&, i, calls = std::make_shared<std::atomic<int>>(0)](
                                                            const httplib::Request&, httplib::Response& response) {
            const int now = ++answering;
            // Raises the maximum to now without a lock. A failed exchange reloads most, so the
            // loop ends once the value is stored or another thread has stored one at least as
            // high.
            for (int most = mostAtOnce.load(); now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
            }
            // Holding the answer for 60 ms makes parallel requests overlap, so that the maximum
            // can be observed.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            --answering;
            // The first answer for clip 0 is cut short as a whole file.
            const bool truncated = i == 0 && (*calls)++ == 0;
            // The half file is sent as a complete response, so the transfer succeeds and the fault
            // shows only when the clip is decoded.
            response.set_content(truncated ? mp3.substr(0, mp3.size() / 2) : mp3, "audio/mpeg");
        });
    }
    std::map<int, std::shared_ptr<AudioClip>> arrived;
    for (int i = 0; i < 5; ++i) {
        UrlAudioCache::GetAudio(server.Url("/" + std::to_string(i) + ".mp3"),
                                [&arrived, i](auto clip) { arrived[i] = clip; });
    }
    ASSERT_TRUE(Settle([&] { return arrived.size() == 5; }));
    // Equality checks both sides: the limit is never exceeded, and the cache does use its full
    // width.
    EXPECT_EQ(mostAtOnce.load(), UrlAudioCache::MAX_PARALLEL_LOADING);
    // One truncated answer and one good one.
    EXPECT_EQ(server.RequestCount("/0.mp3"), 2);
    for (const auto& [i, clip] : arrived) {
        EXPECT_EQ(clip->frequency(), 22'050) << i;
        EXPECT_EQ(clip->channels(), 2) << i;
        EXPECT_EQ(clip->samples(), 22'050) << i;
    }
    // A retry that succeeds leaves nothing in the log.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
