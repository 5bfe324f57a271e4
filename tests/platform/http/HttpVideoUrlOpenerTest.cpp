/*
 * Opens a served file and a missing one through the video opener and checks that the error is
 * empty for the first and filled for the second. The opener answers by callback, so a small helper
 * pumps the client until the answer is in.
 */
#include "platform/http/HttpVideoUrlOpener.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace http {
namespace {

using namespace std::chrono_literals;

TEST(HttpVideoUrlOpener, AVideoOpensWhenItsGetSucceedsAndOtherwiseNamesTheError) {
    testing_support::TemporaryFolder served;
    // The content is not a playable video: opening has to succeed on the strength of the GET
    // alone.
    served.Write("clip.mp4", "frames");
    testing_support::LoopbackServer server{served.Path()};
    HttpClient client;
    HttpVideoUrlOpener opener{client};
    const auto open = [&](const std::string& path) {
        std::optional<engine::VideoOpening> opened;
        opener.Open(server.Url(path), [&](engine::VideoOpening opening) { opened = std::move(opening); });
        EXPECT_TRUE(testing_support::RunFramesUntil(
            [&] {
                client.WaitForActivity(20ms);
                client.Pump();
            },
            [&] { return opened.has_value(); }));
        return opened.value_or(engine::VideoOpening{.error = "never answered"});
    };
    EXPECT_EQ(open("/clip.mp4").error, "");
    EXPECT_NE(open("/missing.mp4").error, "");
}

}  // namespace
}  // namespace http
