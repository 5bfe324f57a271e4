/*
 * Downloads two cached files over a loopback server and follows the attempts through one retrying
 * wrapper. The first attempt fails halfway, and a second plain operation is handed to the wrapper,
 * which keeps its totals from the first attempt. Progress depends on the frame loop, which pumps
 * HTTP and then updates the content system until the operation is done.
 */
#include "Framework/Utils/RetriedContentOperation.h"

#include <gtest/gtest.h>

#include "platform/content/ContentSystem.h"
#include "platform/http/HttpClient.h"
#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace {

using OrvexGames::RetriedContentOperation;

// Two files of 1000 bytes, the second of which the server refuses once.
class RetriedContentOperationTest : public ::testing::Test {
protected:
    RetriedContentOperationTest() {
        served.Write("c/catalog.json",
                     R"({"entries":[{"key":"a","file":"a.bin","kind":"text","size":1000},)"
                     R"({"key":"b","file":"b.bin","kind":"text","size":1000}]})");
        served.Write("c/a.bin", std::string(1000, 'a'));
        served.Write("c/b.bin", std::string(1000, 'b'));
        catalog = content.LoadCatalog(server.Url("/c/catalog.json"));
        RunUntilDone(*catalog);
        // Set after the catalog has loaded and before any download, so the first request for b.bin
        // is the one that fails.
        server.FailTimes("/c/b.bin", 1);
    }

    void RunUntilDone(const content::Operation& operation) {
        ASSERT_TRUE(testing_support::RunFramesUntil(
            [&] {
                http.WaitForActivity(std::chrono::milliseconds(20));
                http.Pump();
                content.Update();
            },
            [&] { return operation.IsDone(); }));
    }

    // The order of these members matters: the server is built from the served folder's path, and
    // the content system from the HTTP client and the cache path. Destruction runs in reverse, so
    // users go before what they use.
    testing_support::TemporaryFolder served;
    testing_support::TemporaryFolder cache;
    testing_support::LoopbackServer server{served.Path()};
    http::HttpClient http;
    content::ContentSystem content{http, cache.Path()};
    std::shared_ptr<content::CatalogOperation> catalog;
};

TEST_F(RetriedContentOperationTest, AllAttemptsAreOneOperationWhoseBytesNeverGoBack) {
    auto first = content.DownloadDependencies({"a", "b"});
    RetriedContentOperation retried(first);
    EXPECT_EQ(retried.TotalBytes(), 2000);
    RunUntilDone(*first);
    ASSERT_EQ(first->Status(), content::OperationStatus::Failed);
    EXPECT_TRUE(retried.IsValid());
    // The first attempt has failed, yet the wrapper reports neither failure nor completion,
    // because another attempt may still follow. The 1000 bytes of a.bin stay counted.
    EXPECT_FALSE(retried.IsFailed());
    EXPECT_FALSE(retried.IsDone());
    EXPECT_EQ(retried.DownloadedBytes(), 1000);

    // The next attempt fetches only what is not cached yet.
    auto second = content.DownloadDependencies({"a", "b"});
    ASSERT_EQ(second->TotalBytes(), 1000u);
    // The new attempt covers just the missing 1000 bytes. The wrapper adds them to the 1000 it
    // already has, so it reads 1000 + 0 here and 1000 + 1000 at the end, with the total still
    // 2000.
    retried.Follow(second);
    EXPECT_EQ(retried.DownloadedBytes(), 1000);
    RunUntilDone(*second);
    EXPECT_TRUE(retried.IsDone());
    EXPECT_EQ(retried.TotalBytes(), 2000);
    EXPECT_EQ(retried.DownloadedBytes(), 2000);
}

}  // namespace
