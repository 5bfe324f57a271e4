/*
 * Tests a view component that plays a video from a URL bound in Lua, against the loopback server
 * of the fixture. Binding a URL creates or reuses a player on the same object, the placeholder
 * stays up until the video is prepared, and then VideoLoaded runs. A failed video is restarted
 * after a growing delay. The tests bind through the Lua view, step frames until the state they
 * wait for is reached, and read the results from the component, the player and the server's
 * request counts.
 */
#include "Framework/Graphics/UrlVideo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/video/VideoPlayer.h"
#include "tests/src/Framework/Graphics/UrlMediaFixture.h"

namespace media_test {
namespace {

using orvex::Framework::Graphics::UrlVideo;

class UrlVideoTest : public UrlMediaFixture {
protected:
    UrlVideoTest() {
        Run("clip = '" + Url("/clip.mp4") + "' loads = 0");
        // Set before a URL is bound, so that no preparation goes uncounted.
        Run("view('Clip').VideoLoaded = function(video) loads = loads + 1 loadedBy = tostring(video) end");
    }
    UrlVideo* Clip() { return engine::GameObject::Find("Media")->transform()->Find("Clip")->GetComponent<UrlVideo>(); }
    engine::VideoPlayer* Player() { return Clip()->GetComponent<engine::VideoPlayer>(); }
    int Loads() { return std::stoi(Run("return loads")); }
};

TEST_F(UrlVideoTest, TheBoundUrlLoopsOnAPlayerOfTheObjectAndShowsOncePrepared) {
    auto placeholder = std::make_shared<engine::Texture2D>(4, 4);
    Clip()->SetPlaceholderTexture(placeholder);
    Run("view('Clip', clip)");
    engine::VideoPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Run("return tostring(getVideoPlayer(view('Clip')))"), "Clip (VideoPlayer)");
    EXPECT_EQ(player->url(), Url("/clip.mp4"));
    EXPECT_EQ(player->source(), engine::VideoSource::Url);
    EXPECT_EQ(player->renderMode(), engine::VideoRenderMode::RenderTexture);
    EXPECT_TRUE(player->isLooping());
    // Playing is already on while the video is still being prepared, which is why the placeholder
    // is what shows here.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(Clip()->mainTexture(), placeholder);

    ASSERT_TRUE(Settle("loads == 1"));
    EXPECT_EQ(Run("return loadedBy"), "Clip (UrlVideo)");
    EXPECT_EQ(Clip()->mainTexture(), player->texture());
    EXPECT_TRUE(Clip()->isMaterialDirty());

    // The same URL again does nothing; a new one reuses the player.
    Run("view('Clip', clip)");
    Tick(4);
    EXPECT_EQ(server.RequestCount("/clip.mp4"), 1);
    EXPECT_EQ(Loads(), 1);
    // The query makes it a different URL for the component, while the server still answers with
    // the same clip.
    Run("view('Clip', clip .. '?again')");
    ASSERT_TRUE(Settle("loads == 2"));
    EXPECT_EQ(Clip()->gameObject()->GetComponents<engine::VideoPlayer>().size(), 1u);
}

TEST_F(UrlVideoTest, VideoLoadedRunsOncePerPreparationHoweverOftenItWasBound) {
    // All three are bound before a frame runs, so the earlier two are replaced before they are
    // prepared. Listeners added at every binding would number three here and call VideoLoaded
    // three times.
    Run("view('Clip', clip) view('Clip', clip .. '?b') view('Clip', clip .. '?c')");
    ASSERT_TRUE(Settle("loads == 1"));
    Tick(8);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(Player()->prepareCompleted().listenerCount(), 1u);
    EXPECT_EQ(Player()->errorReceived().listenerCount(), 1u);
}

TEST_F(UrlVideoTest, AFailingVideoRestartsAfterABackOffThatDoublesThenPlays) {
    server.FailTimes("/clip.mp4", 2);
    Run("view('Clip', clip)");
    ASSERT_TRUE(Settle([this] { return !Player()->isPlaying(); }));
    EXPECT_EQ(server.RequestCount("/clip.mp4"), 1);
    // The delay has already been doubled for the next failure; the wait now running is still the
    // first, shorter one.
    EXPECT_EQ(Clip()->restartDelay(), 2);
    // The first restart comes a second later, not at once.
    Tick(3);
    EXPECT_FALSE(Player()->isPlaying());
    // Waiting for the second request first matters: the player is still stopped from the first
    // failure, so the next wait would otherwise end at once.
    ASSERT_TRUE(Settle([this] { return server.RequestCount("/clip.mp4") == 2; }));
    ASSERT_TRUE(Settle([this] { return !Player()->isPlaying(); }));
    EXPECT_EQ(Clip()->restartDelay(), 4);
    Tick(7);
    EXPECT_EQ(server.RequestCount("/clip.mp4"), 2);

    ASSERT_TRUE(Settle("loads == 1"));
    EXPECT_EQ(server.RequestCount("/clip.mp4"), 3);
    EXPECT_TRUE(Player()->isPlaying());
    EXPECT_TRUE(Player()->isPrepared());
    // A successful preparation resets the delay, so a later failure starts again from the shortest
    // wait.
    EXPECT_EQ(Clip()->restartDelay(), UrlVideo::kFirstRestartDelay);
    EXPECT_EQ(Loads(), 1);
}

TEST_F(UrlVideoTest, AFailingVideoLoadedEndsItsWorkerOnly) {
    Run("view('Clip').VideoLoaded = function() error('broken clip') end");
    Run("view('Clip', clip)");
    ASSERT_TRUE(Settle([this] { return Player()->isPrepared(); }));
    bool logged = false;
    // Searched as a part of the line because Lua puts the script position before the message.
    for (const std::string& line : TakeLog()) logged = logged || line.find("broken clip") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(Player()->isPlaying());
}

}  // namespace
}  // namespace media_test
