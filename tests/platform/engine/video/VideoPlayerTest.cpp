/*
 * Drives a video player through openings that the test completes by hand. Play hands the URL to
 * the installed opener, which stores the completion; Finish delivers a result, and the player's
 * events are heard only after the engine's next Tick. The tests therefore look at the log both
 * before and after a Tick, and cover repeated, overtaken, stopped and impossible openings.
 */
#include "platform/engine/video/VideoPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/video/VideoUrlOpener.h"

namespace engine_test {
namespace {

using engine::VideoPlayer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens what the test finishes, at once or later.
class FakeOpener final : public engine::VideoUrlOpener {
public:
    // The opener is installed globally, so construction and destruction must pair up; otherwise a
    // later test would call into a dead object.
    FakeOpener() { Install(this); }
    ~FakeOpener() override { Install(nullptr); }
    void Open(const std::string& url, Completion onOpened) override {
        opened.push_back(url);
        pending.push_back(std::move(onOpened));
    }
    // Completes the oldest opening still waiting, and needs at least one. The completion leaves
    // the list before it runs, so it may call Open again without disturbing the element in use.
    void Finish(engine::VideoOpening opening) {
        auto completion = std::move(pending.front());
        pending.erase(pending.begin());
        completion(std::move(opening));
    }
    std::vector<std::string> opened;
    std::vector<Completion> pending;
};

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        player = engine::GameObject::Create("video")->AddComponent<VideoPlayer>();
        player->SetSource(engine::VideoSource::Url);
        player->SetUrl("https://v/a.mp4");
        player->errorReceived().AddListener([this](VideoPlayer*, const std::string& error) {
            heard.push_back("error " + error);
        });
        player->prepareCompleted().AddListener([this](VideoPlayer*) { heard.push_back("prepared"); });
    }

    engine::Engine engine;
    // Declared after the engine, so it is destroyed, and uninstalled, while the engine still
    // exists.
    FakeOpener opener;
    VideoPlayer* player = nullptr;
    std::vector<std::string> heard;
};

TEST_F(VideoPlayerTest, OutcomesAreReportedFromTheNextFrameNeverFromPlay) {
    player->Play();
    // A second Play during an opening must not ask for the URL again.
    player->Play();
    EXPECT_THAT(opener.opened, ElementsAre("https://v/a.mp4"));
    opener.Finish({.error = "HTTP 404"});
    EXPECT_THAT(heard, IsEmpty());
    engine.Tick(0.1f);
    EXPECT_THAT(heard, ElementsAre("error HTTP 404"));
    EXPECT_FALSE(player->isPrepared());

    // Stopped and started again: a new opening, prepared with a frame of the video's size.
    player->Stop();
    player->Play();
    opener.Finish({.error = {}, .width = 64, .height = 32});
    engine.Tick(0.1f);
    EXPECT_THAT(heard, ElementsAre("error HTTP 404", "prepared"));
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(player->texture()->width(), 64);
    EXPECT_EQ(player->texture()->height(), 32);
    // Already prepared, so playing again opens nothing and the count stays at two.
    player->Play();
    EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(VideoPlayerTest, AnOpeningOvertakenByANewUrlOrAStopIsIgnored) {
    player->Play();
    player->SetUrl("https://v/b.mp4");
    player->Play();
    // Two openings are waiting here. The first to finish belongs to the old URL, so its success
    // must not prepare the player; the next Finish answers the current one.
    opener.Finish({});
    engine.Tick(0.1f);
    EXPECT_THAT(heard, IsEmpty());
    opener.Finish({});
    engine.Tick(0.1f);
    EXPECT_THAT(heard, ElementsAre("prepared"));
    EXPECT_THAT(opener.opened, ElementsAre("https://v/a.mp4", "https://v/b.mp4"));

    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->texture(), nullptr);
}

TEST_F(VideoPlayerTest, WithoutAnOpenerOrAUrlTheErrorComesOnTheNextFrame) {
    // Removes the fixture's opener, leaving the player with nobody to ask.
    engine::VideoUrlOpener::Install(nullptr);
    player->Play();
    EXPECT_THAT(heard, IsEmpty());
    engine.Tick(0.1f);
    EXPECT_THAT(heard, ElementsAre("error Can't open the video 'https://v/a.mp4'"));
    // A clip source opens nothing.
    player->Stop();
    player->SetSource(engine::VideoSource::VideoClip);
    player->Play();
    engine.Tick(0.1f);
    // Still just the earlier error: the clip added neither an error nor a prepared event.
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace engine_test
