/*
 * Loads text entries by key and checks when an operation ends, what it reports and how often it
 * calls back. Keys under shell/ come from the loopback server and keys under boot/ from a catalog
 * on disk. A new load ends on a later update, while a text that another handle still holds is
 * given out at once. Releasing a handle stops its callbacks, and after the last release the text
 * is fetched again.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace content {
namespace {

class ContentSystemTextTest : public ContentFixture {
protected:
    void SetUp() override {
        shellCatalog = Loaded(ShellCatalogUrl());
        builtinCatalog = Loaded(BuiltinCatalogPath());
    }

    std::shared_ptr<CatalogOperation> shellCatalog;
    std::shared_ptr<CatalogOperation> builtinCatalog;
};

TEST_F(ContentSystemTextTest, LoadEndsOnALaterUpdateAndCallsBackOnce) {
    auto text = content.LoadText("boot/workers.lua");
    int completions = 0;
    // Added while the load is pending, so it runs during the update that ends it and sees the
    // operation already done.
    text->OnCompleted([&](Operation& ended) {
        ++completions;
        EXPECT_EQ(&ended, text.get());
        EXPECT_TRUE(ended.IsDone());
    });
    EXPECT_FALSE(text->IsDone());
    EXPECT_EQ(text->Status(), OperationStatus::None);
    EXPECT_EQ(text->Result(), nullptr);

    content.Update();
    EXPECT_EQ(text->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(text->Result()->text, "-- workers");
    EXPECT_EQ(text->Error(), "");
    EXPECT_EQ(text->PercentComplete(), 1.0f);
    EXPECT_EQ(completions, 1);

    // More frames after the end, to catch a callback that would run a second time.
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(ContentSystemTextTest, LoadOverHttpReportsItsDownload) {
    auto text = content.LoadText("shell/Lua/main.lua");
    // The total is known when the call returns, before any frame has run.
    EXPECT_EQ(text->TotalBytes(), 13u);
    RunUntilDone(*text);

    ASSERT_EQ(text->Status(), OperationStatus::Succeeded) << text->Error();
    EXPECT_EQ(text->Result()->text, kMainScript);
    EXPECT_EQ(text->DownloadedBytes(), 13u);
}

TEST_F(ContentSystemTextTest, HeldTextLoadsAgainAtOnceAndAfterReleaseFromTheSource) {
    auto first = content.LoadText("shell/Lua/main.lua");
    RunUntilDone(*first);

    auto second = content.LoadText("shell/Lua/main.lua");
    EXPECT_EQ(second->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(second->Result(), first->Result());
    bool calledAtOnce = false;
    // The operation has already ended, so the callback runs inside OnCompleted itself.
    second->OnCompleted([&](Operation&) { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce);
    EXPECT_EQ(server.RequestCount(kMainScriptPath), 1);

    // Both handles must go: either one would keep the text held, and the third load would then
    // succeed without a second request.
    first->Release();
    second->Release();
    auto third = content.LoadText("shell/Lua/main.lua");
    EXPECT_FALSE(third->IsDone());
    RunUntilDone(*third);
    EXPECT_EQ(third->Result()->text, kMainScript);
    EXPECT_EQ(server.RequestCount(kMainScriptPath), 2);
}

TEST_F(ContentSystemTextTest, ReleasedLoadStopsAndCallsNothing) {
    server.Stall(kMainScriptPath);
    auto text = content.LoadText("shell/Lua/main.lua");
    int completions = 0;
    text->OnCompleted([&](Operation&) { ++completions; });
    // Waits until the request has reached the server, so the release interrupts a load under way
    // and not one still unsent.
    RunUntil([&] { return server.RequestCount(kMainScriptPath) == 1; });

    text->Release();
    server.ReleaseStalled();
    RunFrames(5);

    EXPECT_FALSE(text->IsValid());
    // A released load does not count as done, so a loop that waits on IsDone alone would not end
    // here.
    EXPECT_FALSE(text->IsDone());
    EXPECT_EQ(text->Result(), nullptr);
    EXPECT_EQ(completions, 0);
}

struct FailedLoadCase {
    std::string name;
    std::string key;
    std::string error;  // a part of the error text
    // Prepares the server before the load starts. The default does nothing, which suits the cases
    // whose key alone causes the failure.
    std::function<void(testing_support::LoopbackServer&)> arrange = [](testing_support::LoopbackServer&) {};
};

// GoogleTest finds this by argument type and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const FailedLoadCase& failed, std::ostream* out) { *out << failed.name; }

class ContentSystemFailedTextTest : public ContentSystemTextTest,
                                    public ::testing::WithParamInterface<FailedLoadCase> {};

// Here even an unlisted key fails on a later update, whereas LoadTemplate fails such a key inside
// the call.
TEST_P(ContentSystemFailedTextTest, FailsOnALaterUpdateWithTheReason) {
    GetParam().arrange(server);
    auto text = content.LoadText(GetParam().key);
    int completions = 0;
    text->OnCompleted([&](Operation&) { ++completions; });
    EXPECT_FALSE(text->IsDone());

    RunUntilDone(*text);
    RunFrames(2);
    EXPECT_EQ(text->Status(), OperationStatus::Failed);
    EXPECT_NE(text->Error().find(GetParam().error), std::string::npos) << text->Error();
    EXPECT_EQ(text->Result(), nullptr);
    EXPECT_EQ(completions, 1);
}

// The expected texts leave out what varies from run to run, such as the server's address, and the
// reason that follows a closed connection.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentSystemFailedTextTest,
    ::testing::Values(
        FailedLoadCase{"UnknownKey", "shell/Lua/none.lua", "No loaded catalog lists 'shell/Lua/none.lua'"},
        FailedLoadCase{"WrongKind", "shell/Prefabs/Main.prefab",
                       "'shell/Prefabs/Main.prefab' is of kind template, not text"},
        FailedLoadCase{"MissingLocalFile", "boot/missing.lua", "Cannot read "},
        FailedLoadCase{"NotFoundOnTheServer", "shell/Lua/missing.lua", "/shell/Lua/missing.lua: HTTP/1.1 404"},
        FailedLoadCase{"ServerClosesTheConnection", "shell/Lua/main.lua", "/shell/Lua/main.lua: ",
                       [](testing_support::LoopbackServer& server) { server.CloseConnection(ContentFixture::kMainScriptPath); }}),
    [](const ::testing::TestParamInfo<FailedLoadCase>& failed) { return failed.param.name; });

}  // namespace
}  // namespace content
