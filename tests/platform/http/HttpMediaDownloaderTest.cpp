/*
 * Fetches images and sounds from a loopback server through the media downloader and checks the
 * decoded result or the kind of failure. The fixture writes its files into the served folder, and
 * Run starts a download, pumps the shared client until the callback has answered and hands the
 * response back. Failures may come from the transfer, from the size cap or from decoding, and all
 * of them must arrive through the same response with no medium in it.
 */
#include "platform/http/HttpMediaDownloader.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/MediaFixtures.h"
#include "support/TemporaryFolder.h"

namespace http {
namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackServer;
using testing_support::ReadMediaFixture;
using testing_support::RunFramesUntil;
using testing_support::TemporaryFolder;

constexpr std::size_t kCap = 200'000;

class HttpMediaDownloaderTest : public ::testing::Test {
protected:
    // The members are complete before this body runs, so the server already serves the folder
    // while the files are written. The half MP3 starts like a real one but ends early, and
    // `huge.png` is one byte over the cap.
    HttpMediaDownloaderTest() {
        served.Write("image.png", ReadMediaFixture("red-over-blue.png"));
        served.Write("image.jpg", ReadMediaFixture("red-over-blue.jpg"));
        served.Write("tone.mp3", ReadMediaFixture("tone-22050hz-stereo-1s.mp3"));
        const std::string tone = ReadMediaFixture("tone-22050hz-stereo-1s.mp3");
        served.Write("cut.mp3", tone.substr(0, tone.size() / 2));
        served.Write("text.png", "no image");
        served.Write("huge.png", std::string(kCap + 1, 'x'));
    }

    // `Media` is named by the caller and `Get` is deduced. `get` receives the callback and starts
    // the download with it, which lets textures and clips share this loop.
    template <class Media, class Get>
    MediaResponse<Media> Run(Get get) {
        std::optional<MediaResponse<Media>> response;
        int completions = 0;
        get([&](MediaResponse<Media> r) {
            // The callback writes to locals of Run through references, so the answer has to arrive
            // before Run returns.
            response = std::move(r);
            ++completions;
        });
        EXPECT_TRUE(RunFramesUntil(
            [&] {
                client.WaitForActivity(20ms);
                client.Pump();
            },
            [&] { return response.has_value(); }));
        EXPECT_EQ(completions, 1);
        // If nothing arrived, the failed expectation above has reported it, and a default response
        // lets the test go on without reading an empty optional.
        return response.value_or(MediaResponse<Media>{});
    }
    MediaResponse<engine::Texture2D> Texture(const std::string& path) {
        return Run<engine::Texture2D>([&](auto done) { downloader.GetTexture(server.Url(path), done); });
    }
    MediaResponse<engine::AudioClip> Clip(const std::string& path) {
        return Run<engine::AudioClip>([&](auto done) { downloader.GetAudioClip(server.Url(path), done); });
    }

    // Each member is built from an earlier one, and destruction runs the other way, so the
    // downloader goes before the client it was given.
    TemporaryFolder served;
    LoopbackServer server{served.Path()};
    HttpClient client{HttpSettings{.maxBodyBytes = kCap}};
    HttpMediaDownloader downloader{client};
};

TEST_F(HttpMediaDownloaderTest, ImagesArriveAsTexturesAndMp3FilesAsClips) {
    for (const std::string path : {"/image.png", "/image.jpg"}) {
        const auto response = Texture(path);
        ASSERT_EQ(response.result, HttpResult::Success) << path << ": " << response.error;
        EXPECT_EQ(response.error, "");
        ASSERT_NE(response.media, nullptr);
        EXPECT_EQ(response.media->width(), 16);
        // JPEG is lossy, so a pure 255 cannot be expected of both formats.
        EXPECT_GT(response.media->pixels()[0], 240);  // red at the top left
    }
    const auto clip = Clip("/tone.mp3");
    ASSERT_EQ(clip.result, HttpResult::Success) << clip.error;
    ASSERT_NE(clip.media, nullptr);
    EXPECT_EQ(clip.media->frequency(), 22'050);
    EXPECT_EQ(clip.media->channels(), 2);
    // Samples are counted per channel: one second of stereo at 22,050 Hz gives 22,050, not 44,100.
    EXPECT_EQ(clip.media->samples(), 22'050);
    for (const auto& request : server.Requests()) EXPECT_EQ(request.method, "GET");
}

TEST_F(HttpMediaDownloaderTest, FailuresEndWithTheirResultKindAndNoMedium) {
    server.AnswerNotFound("/missing.png");
    server.CloseConnection("/closed.mp3");
    // Each row fills one of the two responses and leaves the other at its default. The downloads
    // run while the array is initialised, so both server answers have to be set up before it.
    const struct {
        MediaResponse<engine::Texture2D> texture;
        MediaResponse<engine::AudioClip> clip;
        HttpResult result;
        const char* errorStart;
    } cases[] = {
        {Texture("/missing.png"), {}, HttpResult::ProtocolError, "HTTP/1.1 404"},
        {Texture("/text.png"), {}, HttpResult::DataProcessingError, "Not a PNG or JPEG image"},
        {Texture("/tone.mp3"), {}, HttpResult::DataProcessingError, "Not a PNG or JPEG image"},
        {Texture("/huge.png"), {}, HttpResult::DataProcessingError, "The response body is larger than 200000 bytes"},
        {{}, Clip("/cut.mp3"), HttpResult::DataProcessingError, "MP3 cut short: "},
        {{}, Clip("/image.png"), HttpResult::DataProcessingError, "Not an MP3 file"},
        {{}, Clip("/closed.mp3"), HttpResult::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        // A finished download no longer says InProgress, so this tells which column was filled. It
        // relies on a default response having that result.
        const bool isTexture = c.texture.result != HttpResult::InProgress;
        const HttpResult result = isTexture ? c.texture.result : c.clip.result;
        const std::string& error = isTexture ? c.texture.error : c.clip.error;
        SCOPED_TRACE(error);
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(error.empty());
        // Searching backwards from position 0 can match nowhere but at the start, which makes this
        // a prefix test. The empty prefix in the last row always matches, leaving the check for a
        // non-empty error to do the work there.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u);
        EXPECT_EQ(c.texture.media, nullptr);
        EXPECT_EQ(c.clip.media, nullptr);
    }
}

TEST_F(HttpMediaDownloaderTest, ADownloadThatTakesLongerThanItsTimeOutFails) {
    // Shares the client of the fixture, so Run, which pumps that client, also drives this
    // download. The limit of one second replaces the default of 60 checked at the end.
    HttpMediaDownloader impatient(client, 1s);
    server.Stall("/slow.png");
    const auto started = std::chrono::steady_clock::now();
    const auto response =
        Run<engine::Texture2D>([&](auto done) { impatient.GetTexture(server.Url("/slow.png"), done); });
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_NE(response.error, "");
    // Tells the downloader's own time-out from an answer sent once the stall ends.
    EXPECT_LT(std::chrono::steady_clock::now() - started, LoopbackServer::kStallLimit);
    server.ReleaseStalled();
    EXPECT_EQ(HttpMediaDownloader::kTimeout, 60s);
}

}  // namespace
}  // namespace http
