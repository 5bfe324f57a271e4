/*
 * Downloads catalog content into a cache folder from a loopback server that can stall or fail
 * chosen paths, and checks what is fetched, kept and reported. Tests begin with the shell catalog
 * loaded, start an operation and pump updates until it ends. The size still to download shrinks as
 * files reach the cache, and the server's request counts show whether a file was fetched again or
 * reused.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace content {
namespace {

class ContentSystemDownloadTest : public ContentFixture {
protected:
    void SetUp() override { shellCatalog = Loaded(ShellCatalogUrl()); }

    // The folder may not exist yet, and directory_iterator would throw on it, so a missing folder
    // counts as zero files.
    std::size_t CachedFiles() const {
        const auto folder = cacheRoot.Path() / "downloads";
        if (!std::filesystem::exists(folder)) return 0;
        const auto files = std::filesystem::directory_iterator(folder);
        return static_cast<std::size_t>(std::distance(begin(files), end(files)));
    }

    std::shared_ptr<CatalogOperation> shellCatalog;
};

TEST_F(ContentSystemDownloadTest, DownloadsTheKeyAndItsDependenciesWithProgressThenNothing) {
    const std::vector<std::string> keys{"shell/Prefabs/Main.prefab"};
    EXPECT_EQ(content.GetDownloadSize(keys), 1002u);
    server.Stall(kLogoPath);

    auto download = content.DownloadDependencies(keys);
    EXPECT_EQ(download->TotalBytes(), 1002u);
    EXPECT_EQ(download->DownloadedBytes(), 0u);
    // The logo is held back, so only the 2-byte prefab can arrive: progress rests at 2 of 1002
    // until the stall is released.
    RunUntil([&] { return download->DownloadedBytes() == 2; });
    EXPECT_FALSE(download->IsDone());
    EXPECT_FLOAT_EQ(download->PercentComplete(), 2.0f / 1002.0f);

    server.ReleaseStalled();
    RunUntilDone(*download);
    ASSERT_EQ(download->Status(), OperationStatus::Succeeded) << download->Error();
    EXPECT_EQ(download->DownloadedBytes(), 1002u);
    EXPECT_EQ(download->PercentComplete(), 1.0f);
    EXPECT_EQ(CachedFiles(), 2u);
    EXPECT_EQ(content.GetDownloadSize(keys), 0u);

    auto again = content.DownloadDependencies(keys);
    EXPECT_EQ(again->TotalBytes(), 0u);
    // Even with nothing left to fetch, the operation ends on the next update and not inside the
    // call.
    EXPECT_FALSE(again->IsDone());
    content.Update();
    EXPECT_EQ(again->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(server.RequestCount(kPrefabPath), 1);
    EXPECT_EQ(server.RequestCount(kLogoPath), 1);
}

TEST_F(ContentSystemDownloadTest, FailedDownloadKeepsWhatArrivedForTheNextAttempt) {
    const std::vector<std::string> keys{"shell/Prefabs/Main.prefab"};
    server.FailTimes(kLogoPath, 1, 503);

    auto failed = content.DownloadDependencies(keys);
    RunUntilDone(*failed);
    ASSERT_EQ(failed->Status(), OperationStatus::Failed);
    EXPECT_EQ(failed->Error(), server.Url(kLogoPath) + ": HTTP/1.1 503 Service Unavailable");
    // The prefab's 2 bytes stay cached although the download as a whole failed, so 1002 - 2 = 1000
    // remain for the retry.
    EXPECT_EQ(content.GetDownloadSize(keys), 1000u);

    auto retried = content.DownloadDependencies(keys);
    EXPECT_EQ(retried->TotalBytes(), 1000u);
    RunUntilDone(*retried);
    EXPECT_EQ(retried->Status(), OperationStatus::Succeeded) << retried->Error();
    EXPECT_EQ(server.RequestCount(kPrefabPath), 1);
    EXPECT_EQ(server.RequestCount(kLogoPath), 2);
}

TEST_F(ContentSystemDownloadTest, DownloadedTextLoadsFromTheCache) {
    auto download = content.DownloadDependencies({"shell/Lua/main.lua"});
    RunUntilDone(*download);
    ASSERT_EQ(download->Status(), OperationStatus::Succeeded) << download->Error();

    auto text = content.LoadText("shell/Lua/main.lua");
    EXPECT_EQ(text->TotalBytes(), 0u);
    RunUntilDone(*text);
    EXPECT_EQ(text->Result()->text, kMainScript);
    EXPECT_EQ(server.RequestCount(kMainScriptPath), 1);
}

TEST_F(ContentSystemDownloadTest, UnknownKeyFailsAndFolderEntriesDownloadNothing) {
    // One unlisted key fails the whole request, its listed key included, and the error is reported
    // on the next update.
    auto unknown = content.DownloadDependencies({"shell/Lua/main.lua", "shell/none"});
    EXPECT_FALSE(unknown->IsDone());
    content.Update();
    EXPECT_EQ(unknown->Status(), OperationStatus::Failed);
    EXPECT_EQ(unknown->Error(), "No loaded catalog lists 'shell/none'");

    auto builtin = Loaded(BuiltinCatalogPath());
    EXPECT_EQ(content.GetDownloadSize({"boot/workers.lua"}), 0u);
    auto local = content.DownloadDependencies({"boot/workers.lua"});
    RunUntilDone(*local);
    EXPECT_EQ(local->Status(), OperationStatus::Succeeded);
    // Zero covers the failed request above as well: it left no file behind for its listed key.
    EXPECT_EQ(CachedFiles(), 0u);
}

TEST_F(ContentSystemDownloadTest, InitializeMakesTheCacheFolderOnceOnALaterUpdate) {
    auto initialize = content.Initialize();
    EXPECT_FALSE(initialize->IsDone());
    EXPECT_FALSE(std::filesystem::exists(cacheRoot.Path() / "downloads"));

    content.Update();
    EXPECT_EQ(initialize->Status(), OperationStatus::Succeeded);
    EXPECT_TRUE(std::filesystem::is_directory(cacheRoot.Path() / "downloads"));
    // A repeated call finds the folder made and has succeeded on return, with no update in
    // between.
    EXPECT_EQ(content.Initialize()->Status(), OperationStatus::Succeeded);
}

}  // namespace
}  // namespace content
