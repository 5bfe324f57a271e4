/*
 * Tests a cache that downloads textures by URL, shares one download among requests for the same
 * URL and counts a reference for each request it serves. A request takes a download slot or waits
 * for one, its callback runs when the texture arrives, and ReleaseTexture gives its reference
 * back. Low memory then destroys unreferenced textures, which is how the tests read the otherwise
 * hidden counts. The first fixture ends downloads by hand for exact ordering and timing, while the
 * second runs real HTTP against a loopback server to check concurrency and damaged answers.
 */
#include "Framework/Graphics/UrlTextureCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/LuaExports.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/values/DateTime.h"
#include "platform/lua/ScriptError.h"
#include "platform/http/HttpMediaDownloader.h"
#include "support/LoopbackServer.h"
#include "support/MediaFixtures.h"
#include "support/ShellEngine.h"
#include "support/StubMediaDownloader.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::Texture2D;
using orvex::Framework::Graphics::UrlTextureCache;
using testing_support::StubMediaDownloader;

constexpr int kMiB = 1024 * 1024;

// The cache over downloads that the test finishes by hand, with a wall clock that moves
// one second per request, so that each request is newer than the last.
class UrlTextureCacheTest : public testing_support::ShellEngine {
protected:
    UrlTextureCacheTest() {
        // The clock steps on every reading, so two requests can't tie for age in the eviction
        // order. The lambda holds this fixture, which is why the destructor has to take the clock
        // out again.
        engine::DateTime::SetUtcClock([this] { return engine::DateTime(2026, 1, 1).AddSeconds(++clockSeconds); });
        UrlTextureCache::Init();
    }
    ~UrlTextureCacheTest() override { engine::DateTime::SetUtcClock(nullptr); }

    // A texture of `bytes` bytes (a multiple of 4 KiB) as the cache estimates them.
    static std::shared_ptr<Texture2D> TextureOf(int bytes) { return std::make_shared<Texture2D>(1024, bytes / 4096); }

    // Requests the URL with a callback that notes its name, and finishes its download.
    std::shared_ptr<Texture2D> Cache(const std::string& url, int bytes) {
        // The request is served inside Finish, so the caller gets a texture with one reference and
        // must Release it before low memory can evict it. Finish needs the download to be running,
        // so a slot must be free when this is called.
        auto texture = TextureOf(bytes);
        UrlTextureCache::GetTexture(url, [this, url](auto) { served.push_back(url); });
        downloads.Finish(url, texture);
        return texture;
    }
    void Release(const std::shared_ptr<Texture2D>& texture) { UrlTextureCache::ReleaseTexture(texture); }

    StubMediaDownloader downloads;
    std::vector<std::string> served;
    int clockSeconds = 0;
};

// The second request joins the running download, so one Finish serves both callbacks, the newer
// one first.
TEST_F(UrlTextureCacheTest, RequestsOfOneUrlShareOneDownloadAndAreServedLatestFirst) {
    std::vector<std::string> order;
    std::shared_ptr<Texture2D> first;
    UrlTextureCache::GetTexture("a", [&](auto texture) {
        order.push_back("first");
        first = texture;
    });
    UrlTextureCache::GetTexture("a", [&](auto) { order.push_back("second"); });
    EXPECT_EQ(downloads.requested, std::vector<std::string>{"a"});
    const auto texture = TextureOf(4096);
    downloads.Finish("a", texture);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(first, texture);
    EXPECT_TRUE(UrlTextureCache::IsTextureCached("a"));
    // Level 10 is the smallest mipmap, as 1024 halved ten times is 1.
    EXPECT_EQ(texture->requestedMipmapLevel(), 10);  // 1024 × 1

    // Two references: the first release leaves it in place through low memory.
    Release(texture);
    engine::Application::RaiseLowMemory();
    EXPECT_TRUE(UrlTextureCache::IsTextureCached("a"));
    Release(texture);
    engine::Application::RaiseLowMemory();
    EXPECT_FALSE(UrlTextureCache::IsTextureCached("a"));
    EXPECT_TRUE(texture->isDestroyed());
}

TEST_F(UrlTextureCacheTest, ACachedUrlIsServedAtOnceAndLeavesNoRequestWaiting) {
    const auto texture = Cache("a", 4096);
    Release(texture);
    bool servedAtOnce = false;
    // A cached texture is handed over before GetTexture returns, yet the caller still gets a
    // handler with the URL. This request counts a reference too, hence the second Release below.
    const auto handler = UrlTextureCache::GetTexture("a", [&](auto t) { servedAtOnce = t == texture; });
    EXPECT_TRUE(servedAtOnce);
    EXPECT_EQ(handler->Url(), "a");
    Release(texture);

    // Evicted, it is downloaded anew: no request of it was left waiting.
    engine::Application::RaiseLowMemory();
    UrlTextureCache::GetTexture("a", {});
    EXPECT_EQ(downloads.requested, (std::vector<std::string>{"a", "a"}));
}

TEST_F(UrlTextureCacheTest, AtMostThreeDownloadsRunAndTheNextStartsWhenOneEnds) {
    // Requests with an empty callback take slots and start downloads like others, so "d" and "e"
    // have to queue.
    for (const char* url : {"a", "b", "c", "d", "e"}) UrlTextureCache::GetTexture(url, {});
    EXPECT_EQ(downloads.requested, (std::vector<std::string>{"a", "b", "c"}));
    downloads.Finish("b", TextureOf(4096));
    EXPECT_EQ(downloads.requested, (std::vector<std::string>{"a", "b", "c", "d"}));
    downloads.Fail("a");  // a failure frees its slot too
    EXPECT_EQ(downloads.requested, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(downloads.InFlight(), 3u);
    // The retry of "a" waits for a slot: none is free after half a second.
    Frames(4, 0.25f);
    // One second has passed, beyond the half-second back-off of "a", but "c", "d" and "e" hold the
    // three slots. Only the end of "c" lets the retry start.
    EXPECT_EQ(downloads.requested.size(), 5u);
    downloads.Finish("c", TextureOf(4096));
    EXPECT_EQ(downloads.requested.back(), "a");
    EXPECT_EQ(downloads.InFlight(), 3u);
}

TEST_F(UrlTextureCacheTest, ACancelledRequestGetsNothingAndHoldsNoReference) {
    bool called = false;
    // Cancelling doesn't stop the download: its texture still enters the cache, but with no
    // reference, so the next low memory destroys it.
    UrlTextureCache::GetTexture("a", [&](auto) { called = true; })->Cancel();
    const auto texture = TextureOf(4096);
    downloads.Finish("a", texture);
    EXPECT_FALSE(called);
    EXPECT_TRUE(UrlTextureCache::IsTextureCached("a"));
    engine::Application::RaiseLowMemory();
    EXPECT_TRUE(texture->isDestroyed());
}

TEST_F(UrlTextureCacheTest, AFailingUrlIsRetriedWithBackOffWhileARequestIsLive) {
    bool called = false;
    // The request has to stay live throughout, as a failed download without live requests isn't
    // retried.
    const auto handler = UrlTextureCache::GetTexture("a", [&](auto) { called = true; });
    // Attempt n + 1 starts 0.5 × 2^(n - 1) s after failure n, at most 30 s.
    std::vector<double> attempts{realTime};
    while (realTime < 120) {
        const auto before = downloads.requested.size();
        downloads.Fail("a");
        // Each pass fails the running attempt and steps time until the next one starts. The limit
        // of 2000 frames, or 500 s, ends the pass if no retry comes.
        for (int frame = 0; frame < 2000 && downloads.requested.size() == before; ++frame) Frame(0.25f);
        attempts.push_back(realTime);
    }
    // Doubling after 16 s would give 32 s, so the seventh gap shows the cap at 30 s and the eighth
    // that it stays there.
    const std::vector<double> expectedGaps{0.5, 1, 2, 4, 8, 16, 30, 30};
    ASSERT_GE(attempts.size(), expectedGaps.size() + 1);
    for (std::size_t i = 0; i < expectedGaps.size(); ++i) {
        // A retry can start only on a frame, so a gap may run over by up to one frame of 0.25 s;
        // the rest of the tolerance is for rounding.
        EXPECT_NEAR(attempts[i + 1] - attempts[i], expectedGaps[i], 0.26) << "gap " << i;
    }
    EXPECT_TRUE(log.Entries().empty());

    // Success ends the back-off; then served.
    downloads.Finish("a", TextureOf(4096));
    EXPECT_TRUE(called);
    EXPECT_FALSE(handler->IsCanceled());
}

TEST_F(UrlTextureCacheTest, ADownloadWhoseRequestsWereAllCancelledIsGivenUpWhenItFails) {
    UrlTextureCache::GetTexture("a", {})->Cancel();
    // This request joins the download that the first cancelled request left running, so there is
    // still one download, now with two cancelled requests.
    UrlTextureCache::GetTexture("a", {})->Cancel();
    downloads.Fail("a");
    // 400 frames are 100 s, well past the longest back-off of 30 s, so a retry still pending would
    // have shown up.
    Frames(400, 0.25f);
    EXPECT_EQ(downloads.requested.size(), 1u);
    // A later request fetches it anew at once.
    bool called = false;
    UrlTextureCache::GetTexture("a", [&](auto) { called = true; });
    EXPECT_EQ(downloads.requested.size(), 2u);
    downloads.Finish("a", TextureOf(4096));
    EXPECT_TRUE(called);
}

TEST_F(UrlTextureCacheTest, CancellingDuringTheWaitForARetryGivesItUp) {
    const auto handler = UrlTextureCache::GetTexture("a", {});
    downloads.Fail("a");
    // Here the failure comes while the request is live, so a retry is already scheduled when the
    // cancellation arrives. The later request must start its own download at once and not inherit
    // the wait.
    handler->Cancel();
    Frames(400, 0.25f);
    EXPECT_EQ(downloads.requested.size(), 1u);
    UrlTextureCache::GetTexture("a", {});
    EXPECT_EQ(downloads.requested.size(), 2u);
}

TEST_F(UrlTextureCacheTest, LowMemoryEvictsTheOldestUnreferencedTexturesAsTheRulesSay) {
    // Two of 5 MiB: together no more than 16 MiB, so all go.
    const auto small1 = Cache("small1", 5 * kMiB);
    const auto small2 = Cache("small2", 5 * kMiB);
    // This one is never released, so it has to outlive both low memory rounds, whatever its age.
    const auto held = Cache("held", 4096);
    Release(small1);
    Release(small2);
    engine::Application::RaiseLowMemory();
    EXPECT_TRUE(small1->isDestroyed());
    EXPECT_TRUE(small2->isDestroyed());
    EXPECT_FALSE(held->isDestroyed());

    // Ten of 10 MiB: 50 MiB is the target, so the six oldest go (the sixth takes it past).
    std::vector<std::shared_ptr<Texture2D>> textures;
    // Each download finishes before the next is requested, so ten textures pass through without
    // queueing, and the clock makes t0 the oldest and t9 the newest.
    for (int i = 0; i < 10; ++i) textures.push_back(Cache("t" + std::to_string(i), 10 * kMiB));
    for (const auto& texture : textures) Release(texture);
    // A request from the cache makes t0 the newest.
    UrlTextureCache::GetTexture("t0", {});
    // The request above also took a reference. Without this release t0 would survive for being
    // referenced, and the test would say nothing about its age.
    Release(textures[0]);
    engine::Application::RaiseLowMemory();
    std::vector<std::string> kept;
    for (int i = 0; i < 10; ++i) {
        const std::string url = "t" + std::to_string(i);
        EXPECT_EQ(UrlTextureCache::IsTextureCached(url), !textures[i]->isDestroyed()) << url;
        if (!textures[i]->isDestroyed()) kept.push_back(url);
    }
    // With t0 renewed, t1 to t6 are the six oldest. Five of them bring 100 MiB down to exactly 50
    // MiB, and the sixth leaves 40 MiB in these four.
    EXPECT_EQ(kept, (std::vector<std::string>{"t0", "t7", "t8", "t9"}));
    EXPECT_FALSE(held->isDestroyed());
    EXPECT_TRUE(UrlTextureCache::IsTextureCached("held"));
}

TEST_F(UrlTextureCacheTest, ReleasesOfUnknownOrUnreferencedTexturesChangeNothing) {
    const auto texture = Cache("a", 4096);
    Release(std::make_shared<Texture2D>(1, 1));
    Release(nullptr);
    EXPECT_TRUE(log.Entries().empty());
    Release(texture);
    // The first release brings the count to 0, so this one has nothing to give back and is
    // answered with a warning. The unknown texture and the null pointer above are ignored without
    // one.
    Release(texture);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"UrlTextureCache.ReleaseTexture: a is not referenced"});
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    // The count stayed at 0: one new reference keeps it through low memory.
    UrlTextureCache::GetTexture("a", {});
    engine::Application::RaiseLowMemory();
    // Had the extra release taken the count to -1, the new reference would only have brought it
    // back to 0 and the texture would be gone.
    EXPECT_FALSE(texture->isDestroyed());
}

TEST_F(UrlTextureCacheTest, InitASecondTimeKeepsWhatIsCached) {
    // The fixture's constructor has already called Init, so the call below is the second one.
    Cache("a", 4096);
    UrlTextureCache::Init();
    EXPECT_TRUE(UrlTextureCache::IsTextureCached("a"));
}

TEST_F(UrlTextureCacheTest, FailingCallbacksCostNeitherASlotNorAReferenceNorTheOtherRequests) {
    // These two and "a" fill the three slots, so "queued" can start only if the slot of "a" is
    // freed despite the failing callbacks.
    for (const char* url : {"x", "y"}) UrlTextureCache::GetTexture(url, {});
    std::vector<std::string> order;
    UrlTextureCache::GetTexture("a", [&](auto) { order.push_back("oldest"); });
    UrlTextureCache::GetTexture("a", [&](auto) {
        order.push_back("host error");
        throw std::runtime_error("boom");
    });
    UrlTextureCache::GetTexture("a", [&](auto) {
        order.push_back("script error");
        throw lua::ScriptError("logged where it was raised");
    });
    UrlTextureCache::GetTexture("queued", {});
    const auto texture = TextureOf(4096);
    downloads.Finish("a", texture);

    EXPECT_EQ(order, (std::vector<std::string>{"script error", "host error", "oldest"}));
    // The script error isn't logged a second time; only the host error gets an entry, which names
    // the URL.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"UrlTextureCache: the callback for a failed: boom"});
    EXPECT_EQ(downloads.requested.back(), "queued");  // the slot was given back
    // Two releases leave one of three references. If either failing callback had gone uncounted,
    // the texture would be destroyed below.
    for (int i = 0; i < 2; ++i) Release(texture);
    engine::Application::RaiseLowMemory();
    EXPECT_FALSE(texture->isDestroyed());  // three references were counted
}

TEST_F(UrlTextureCacheTest, AFailingCallbackOfACachedTexturePassesOnAfterItsBookkeeping) {
    const auto texture = Cache("a", 4096);
    Release(texture);
    // With the texture cached, the callback runs inside GetTexture, so its exception reaches the
    // caller instead of being caught as it is when a download ends.
    EXPECT_THROW(UrlTextureCache::GetTexture("a", [](auto) { throw lua::ScriptError("failed"); }),
                 lua::ScriptError);
    engine::Application::RaiseLowMemory();
    EXPECT_FALSE(texture->isDestroyed());  // counted
    Release(texture);
    engine::Application::RaiseLowMemory();
    EXPECT_TRUE(texture->isDestroyed());
    UrlTextureCache::GetTexture("a", {});
    // The first download was made by Cache. A second one shows that the failed request didn't stay
    // behind as waiting, where this request would merely have joined it.
    EXPECT_EQ(downloads.requested.size(), 2u);  // nothing was left waiting
}

TEST_F(UrlTextureCacheTest, CallbacksThatCancelOrRequestDuringTheWalkAreSafe) {
    std::vector<std::string> order;
    std::shared_ptr<orvex::Framework::Graphics::TextureLoadHandler> older;
    // Assigned before the download finishes, so the newer callback, which runs first, can cancel
    // this request while it is still waiting its turn.
    older = UrlTextureCache::GetTexture("a", [&](auto) { order.push_back("older"); });
    UrlTextureCache::GetTexture("a", [&](auto) {
        order.push_back("newer");
        older->Cancel();
        UrlTextureCache::GetTexture("a", [&](auto) { order.push_back("nested"); });
        UrlTextureCache::GetTexture("b", {});
    });
    const auto texture = TextureOf(4096);
    downloads.Finish("a", texture);
    // The nested request is served from the texture that has just arrived, within the same Finish,
    // and causes no second download of "a".
    EXPECT_EQ(order, (std::vector<std::string>{"newer", "nested"}));
    EXPECT_EQ(downloads.requested, (std::vector<std::string>{"a", "b"}));
    // The newer and the nested request hold references, the cancelled one none.
    Release(texture);
    Release(texture);
    engine::Application::RaiseLowMemory();
    // Two releases are enough to free it. A reference counted for the cancelled request would have
    // kept it alive.
    EXPECT_TRUE(texture->isDestroyed());
}

TEST_F(UrlTextureCacheTest, ScriptsAskWhatIsCachedAndReleaseWhatTheyHold) {
    LuaExports::Export();
    const auto texture = Cache("http://host/a.png", 4096);
    // Makes the texture a Lua global, so that the script releases the same object that the cache
    // handed out.
    OrvexGames::LuaMap::Register("texture", texture);
    EXPECT_EQ(Run("return tostring(UrlTextureCache.IsTextureCached('http://host/a.png'))"), "true");
    EXPECT_EQ(Run("return tostring(UrlTextureCache.IsTextureCached('http://host/b.png'))"), "false");
    Run("UrlTextureCache.ReleaseTexture(texture)");
    engine::Application::RaiseLowMemory();
    EXPECT_TRUE(texture->isDestroyed());
    // A script may leave out the callback and still gets a handler, whose URL and cancelled state
    // it reads as properties.
    EXPECT_EQ(Run("local h = UrlTextureCache.GetTexture('http://host/c.png') return h.Url .. tostring(h.IsCanceled)"),
              "http://host/c.pngfalse");
    // A Lua function can't be converted to this callback type, so passing one raises an error.
    EXPECT_NE(ErrorOf("UrlTextureCache.GetTexture('http://host/d.png', function() end)").find(
                  "no converter for this callback type"),
              std::string::npos);
}

// The cache over real downloads from a server on loopback that counts the requests it
// is answering at once.
class UrlTextureCacheDownloadTest : public testing_support::ShellEngine {
protected:
    UrlTextureCacheDownloadTest() {
        http::MediaDownloader::Install(&downloader);
        // Finished downloads are handed on when the client is pumped, so they reach the cache
        // during a frame, on the thread that runs the test.
        engine.AddPump([this] { client.Pump(); });
        UrlTextureCache::Init();
    }
    // The downloader is a member of this fixture, so it is uninstalled before it is destroyed.
    ~UrlTextureCacheDownloadTest() override { http::MediaDownloader::Install(nullptr); }

    // Serves the PNG fixture at `path` slowly enough for downloads to overlap; the first
    // `bad` answers are given by `firstAnswer` instead.
    void ServeSlowly(const std::string& path, int bad = 0,
                     std::function<void(httplib::Response&)> firstAnswer = {}) {
        // The call counter sits behind a shared pointer because the handler must be copyable and
        // an atomic isn't. Each path gets its own counter.
        server.Handle(path, [this, bad, firstAnswer, calls = std::make_shared<std::atomic<int>>(0)](
                                const httplib::Request&, httplib::Response& response) {
            const int now = ++answering;
            // Raises the maximum without a lock, as handlers run on several server threads. A
            // failed exchange reloads `most`, so the loop ends once this thread has stored its
            // count or another has stored one at least as high.
            for (int most = mostAtOnce.load(); now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            --answering;
            // With `bad` = 1, call 0 gets the first answer and call 1 the image. With `bad` = 0
            // the empty default function is never called.
            if ((*calls)++ < bad) {
                firstAnswer(response);
            } else {
                response.set_content(png, "image/png");
            }
        });
    }
    // Frames until `done`, each waiting a little for the network.
    bool Settle(const std::function<bool()>& done) {
        // At most 400 frames are run, 100 s of engine time but only about 4 s of waiting, so
        // back-offs pass quickly.
        for (int frame = 0; frame < 400 && !done(); ++frame) {
            client.WaitForActivity(std::chrono::milliseconds(10));
            Frame(0.25f);
        }
        return done();
    }

    const std::string png = testing_support::ReadMediaFixture("red-over-blue.png");
    testing_support::TemporaryFolder served;
    testing_support::LoopbackServer server{served.Path()};
    http::HttpClient client;
    http::HttpMediaDownloader downloader{client};
    std::atomic<int> answering{0};
    std::atomic<int> mostAtOnce{0};
};

TEST_F(UrlTextureCacheDownloadTest, NeverMoreThanThreeDownloadsAndOneGetPerUrl) {
    ServeSlowly("/flaky.png", 1, [](httplib::Response& response) { response.status = 404; });
    for (int i = 0; i < 7; ++i) ServeSlowly("/" + std::to_string(i) + ".png");
    std::map<std::string, int> callbacks;
    // The second round asks for the same eight URLs while the first is still unserved, so each URL
    // ends up with two requests on one download.
    for (int round = 0; round < 2; ++round) {
        for (const std::string name : {"flaky", "0", "1", "2", "3", "4", "5", "6"}) {
            const std::string url = server.Url("/" + name + ".png");
            UrlTextureCache::GetTexture(url, [&callbacks, name](const std::shared_ptr<Texture2D>& texture) {
                if (texture->width() == 16) ++callbacks[name];
            });
        }
    }
    ASSERT_TRUE(Settle([&] { return callbacks.size() == 8; }));
    for (const auto& [name, count] : callbacks) EXPECT_EQ(count, 2) << name;
    // Equality checks both sides: the limit is never passed, and it is reached, so the downloads
    // did overlap.
    EXPECT_EQ(mostAtOnce.load(), UrlTextureCache::MAX_PARALLEL_LOADING);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(server.RequestCount("/" + std::to_string(i) + ".png"), 1);
    EXPECT_EQ(server.RequestCount("/flaky.png"), 2);  // the 404, then the image
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(UrlTextureCacheDownloadTest, DamagedAnswersFailCleanlyAndAreTriedAgain) {
    const std::string cutShort = png;
    const struct {
        const char* path;
        std::function<void(httplib::Response&)> firstAnswer;
    } cases[] = {
        {"/cut.png",
         [cutShort](httplib::Response& response) {
             // Announces the full length but sends half and then reports failure, so the client
             // sees a body that ends early.
             response.set_content_provider(cutShort.size(), "image/png",
                                           [cutShort](std::size_t, std::size_t, httplib::DataSink& sink) {
                                               sink.write(cutShort.data(), cutShort.size() / 2);
                                               return false;
                                           });
         }},
        {"/corrupt.png", [](httplib::Response& response) { response.set_content("\x89PNG\r\n\x1a\ngarbage", "image/png"); }},
        {"/text.png", [](httplib::Response& response) { response.set_content("not found, really", "text/plain"); }},
    };
    for (const auto& c : cases) ServeSlowly(c.path, 1, c.firstAnswer);
    std::map<std::string, std::shared_ptr<Texture2D>> arrived;
    for (const auto& c : cases) {
        UrlTextureCache::GetTexture(server.Url(c.path), [&arrived, path = std::string(c.path)](auto texture) {
            arrived[path] = texture;
        });
    }
    ASSERT_TRUE(Settle([&] { return arrived.size() == 3; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // One damaged answer and one good one. The callback stores a texture only from the second,
        // as the checks of its size and pixels show.
        EXPECT_EQ(server.RequestCount(c.path), 2);
        const auto& texture = arrived[c.path];
        EXPECT_EQ(texture->width(), 16);
        EXPECT_EQ(texture->pixels()[0], 255);                  // red at the top
        // Rows are stored from the top with four bytes a pixel: 15 × 16 × 4 = 960 is the first
        // pixel of the last row, and + 2 is its blue byte.
        EXPECT_EQ(texture->pixels()[15 * 16 * 4 + 2], 255);  // blue at the bottom
    }
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
