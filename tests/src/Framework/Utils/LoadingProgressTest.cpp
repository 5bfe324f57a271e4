/*
 * Follows a load from its first operation to idleness and checks which calls reach the Lua
 * functions for status and connection warning. Fake operations supply byte counts and end states
 * that a test changes between frames. A step runs the engine's frame and then the tracker's
 * update, so time moves by fixed amounts and the delays can be checked from both sides. The
 * scripts collect their calls in one table that is emptied on reading, so an expected string
 * describes what is new since the last look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/LoadingProgress.h"
#include "Framework/Utils/LoadingStatus.h"
#include "Framework/Utils/TrackedOperation.h"
#include "platform/lua/ScriptError.h"
#include "support/ShellEngine.h"

namespace {

using OrvexGames::LoadingProgress;
using OrvexGames::LoadingStatus;
using OrvexGames::LuaMap;
using OrvexGames::TrackedOperation;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A test shares the operation with the tracker by shared pointer and changes these public fields
// between steps.
class FakeOperation : public TrackedOperation {
public:
    explicit FakeOperation(std::int64_t totalBytes) : total(totalBytes) {}
    bool IsValid() const override { return valid; }
    bool IsFailed() const override { return failed; }
    bool IsDone() const override { return done; }
    std::int64_t TotalBytes() const override { return total; }
    std::int64_t DownloadedBytes() const override { return downloaded; }

    bool valid = true;
    bool failed = false;
    bool done = false;
    std::int64_t total;
    std::int64_t downloaded = 0;
};

// Frames of 0.125 s, the tracker updated after the timer, as the shell's main
// loop does; the scripts note every call as "loading,percentage" or "warning flag".
class LoadingProgressTest : public testing_support::ShellEngine {
protected:
    LoadingProgressTest() {
        LuaMap::RegisterType<LoadingStatus>("OrvexGames.LoadingStatus");
        Run("calls = {}\n"
            "function onLoadingProgressChanged(status)\n"
            "  calls[#calls + 1] = tostring(status.loading) .. ',' .. status.percentage\n"
            "end\n"
            "function setNoConnectionWarning(visible)\n"
            "  calls[#calls + 1] = 'warning ' .. tostring(visible)\n"
            "end");
    }

    void Step(float seconds = 0.125f) {
        Frame(seconds);
        progress.Update();
    }
    void Steps(int count, float seconds = 0.125f) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }
    std::shared_ptr<FakeOperation> Add(std::int64_t totalBytes) {
        auto operation = std::make_shared<FakeOperation>(totalBytes);
        progress.AddOperationProgress(operation);
        return operation;
    }
    // The calls since the last look.
    std::string Calls() { return Run("local text = table.concat(calls, ';') calls = {} return text"); }

    LoadingProgress progress;
};

TEST_F(LoadingProgressTest, ALoadShorterThanTheStartDelayReachesNoScript) {
    auto operation = Add(1000);
    // Two steps make 0.25 s, less than the start delay; the 20 further steps show that nothing is
    // reported late.
    Steps(2);
    operation->downloaded = 1000;
    operation->done = true;
    Steps(20);
    EXPECT_EQ(Calls(), "");
    EXPECT_FALSE(progress.Loading());
}

TEST_F(LoadingProgressTest, ALongLoadReportsItsStartProgressEndAndIdleness) {
    auto operation = Add(1000);
    Steps(3);
    EXPECT_EQ(Calls(), "");
    operation->downloaded = 250;
    Step();  // 0.5 s
    // The start is reported with 0 before the same update reports 250 of 1000 bytes.
    EXPECT_EQ(Calls(), "true,0;true,25");
    operation->downloaded = 500;
    Step();
    Step();
    // The second step brought no new bytes, so it adds no call.
    EXPECT_EQ(Calls(), "true,50");
    operation->downloaded = 1000;
    operation->done = true;
    Step();
    EXPECT_EQ(Calls(), "true,100");
    EXPECT_EQ(progress.TotalBytes(), 0);
    Step();
    EXPECT_EQ(Calls(), "");
    Step();  // 0.2 s later
    EXPECT_EQ(Calls(), "false,100");
    // Back to -1, a value no byte count has, so that a new load can report even 0 bytes as a
    // change.
    EXPECT_EQ(progress.LastDownloadedBytesReported, -1);
}

TEST_F(LoadingProgressTest, ACachedLoadReportsAllAtTheFirstUpdateOfTheLoadingState) {
    // With no bytes to fetch the share counts as complete, although the operation is not done.
    Add(0);
    Steps(4);
    EXPECT_EQ(Calls(), "true,0;true,100");
}

TEST_F(LoadingProgressTest, WorkArrivingWithinTheEndDelayKeepsTheLoadingState) {
    auto first = Add(1000);
    Steps(4);
    first->downloaded = 500;
    Step();
    first->downloaded = 1000;
    first->done = true;
    Step();
    EXPECT_EQ(Calls(), "true,0;true,0;true,50;true,100");
    Step();
    auto second = Add(1000);
    second->downloaded = 500;
    Steps(8);
    // The finished batch is no longer counted: 500 of 1000 gives 50, where adding both loads would
    // give 1500 of 2000, or 75.
    EXPECT_EQ(Calls(), "true,50");
    EXPECT_TRUE(progress.Loading());
}

TEST_F(LoadingProgressTest, APendingRequestWithoutProgressRaisesTheWarningAfterTenSeconds) {
    Add(1000);
    const int request = progress.AddPendingRequest();
    Step(0.5f);  // loading begins; its first progress report stamps the time
    Calls();
    // Half seconds are exact in binary, so the comparison is tested right at its limit; the next
    // step makes 10.5 s.
    Steps(20, 0.5f);  // 10 s since then: not more than ten
    EXPECT_EQ(Calls(), "");
    Step(0.5f);
    EXPECT_EQ(Calls(), "warning true");
    EXPECT_TRUE(progress.NoConnectionWarning);
    Step(0.5f);
    progress.RemovePendingRequest(request);
    Step(0.5f);
    // The warning was not repeated in the step before the removal, and it ends in the first update
    // after it.
    EXPECT_EQ(Calls(), "warning false");
}

TEST_F(LoadingProgressTest, ProgressEndsTheWarning) {
    auto operation = Add(1000);
    // The first step starts the load and stamps the time, and the 21 after it make 10.5 s. No
    // pending request is added, so an unfinished operation is enough for the warning.
    Steps(22, 0.5f);
    EXPECT_EQ(Calls(), "true,0;true,0;warning true");
    operation->downloaded = 100;
    Step(0.5f);
    EXPECT_EQ(Calls(), "true,10;warning false");
}

TEST_F(LoadingProgressTest, WebRequestsAloneChangeNothing) {
    progress.AddPendingRequest();
    // 15 s pass, more than the warning needs, but no load is under way.
    Steps(30, 0.5f);
    EXPECT_EQ(Calls(), "");
}

TEST_F(LoadingProgressTest, RequestHandlesCountUpAndAreNeverReused) {
    EXPECT_EQ(progress.AddPendingRequest(), 1);
    EXPECT_EQ(progress.AddPendingRequest(), 2);
    progress.RemovePendingRequest(1);
    // An unknown handle is ignored, and 1 is not handed out again after its removal.
    progress.RemovePendingRequest(99);
    EXPECT_EQ(progress.AddPendingRequest(), 3);
}

TEST_F(LoadingProgressTest, FailedOperationsAreDroppedButTheirSizeStays) {
    auto failing = Add(1000);
    auto released = Add(1000);
    auto working = Add(2000);
    Steps(4);
    Calls();
    failing->failed = true;
    released->valid = false;
    working->downloaded = 1000;
    Step();
    // 1000 of 4000 bytes: the two dropped operations still count in the total.
    EXPECT_EQ(Calls(), "true,25");
    EXPECT_EQ(progress.TotalBytes(), 4000);
    working->done = true;
    Steps(3);
    // Once the last operation is done the report is 100, though its byte count stands at 1000.
    EXPECT_EQ(Calls(), "true,100;false,100");
}

TEST_F(LoadingProgressTest, ThePercentageStaysWithinZeroAndOneHundred) {
    auto operation = Add(1000);  // its size as it was when it was added
    Steps(4);
    Calls();
    // 1500 of 1000 bytes would be 150, so the report is cut to 100.
    operation->downloaded = 1500;
    Step();
    EXPECT_EQ(Calls(), "true,100");
}

TEST_F(LoadingProgressTest, WithoutAStatusFunctionTheStateChangesAllTheSame) {
    Run("onLoadingProgressChanged = nil");
    auto operation = Add(1000);
    Steps(4);
    // Defined late, the function gets the next change, which shows that loading had started
    // without it.
    Run("function onLoadingProgressChanged(status) calls[#calls + 1] = status.percentage end");
    operation->downloaded = 500;
    Step();
    EXPECT_EQ(Calls(), "50");
}

TEST_F(LoadingProgressTest, AWarningGlobalThatIsNoFunctionFailsTheUpdateOnce) {
    Run("setNoConnectionWarning = nil");
    Add(1000);
    Steps(21, 0.5f);
    // The engine's frame runs alone here so that the tracker's update can be called inside the try
    // block.
    Frame(0.5f);
    try {
        progress.Update();
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "action (arg 1) should be function");
    }
    EXPECT_TRUE(progress.NoConnectionWarning);
    // The flag was set although the call failed, so this update does not try the call again and
    // does not throw.
    Step(0.5f);
}

TEST_F(LoadingProgressTest, TheSampleBootScriptKeepsTheStateForScreensAndLogsTheWarning) {
    RunBootScript("no_connection");
    auto operation = Add(1000);
    Steps(4);
    operation->downloaded = 300;
    Step();
    EXPECT_EQ(Run("return tostring(loadingProgress.loading) .. ',' .. loadingProgress.percentage"),
              "true,30");
    // These steps make 11 s without new bytes, enough for the warning.
    Steps(22, 0.5f);
    EXPECT_EQ(Run("return loadingProgress.noConnection"), "true");
    operation->downloaded = 1000;
    operation->done = true;
    Steps(3);
    EXPECT_EQ(
        Run("return tostring(loadingProgress.loading) .. ',' .. tostring(loadingProgress.noConnection)"),
        "false,false");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{R"("Loading...")",
                                                     R"("No connection: waiting for the content server")",
                                                     R"("Connection is back")", R"("Loading done")"}));
}

}  // namespace
