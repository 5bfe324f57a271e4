#pragma once

#include <functional>
#include <string>

#include "platform/http/HttpMediaDownloader.h"
#include "platform/http/HttpVideoUrlOpener.h"
#include "support/LoopbackServer.h"
#include "tests/src/Framework/Views/ViewFixture.h"

namespace media_test {

// The media view of kMediaTemplate shown as the Lua global "view", with the URL caches and
// the video players reaching a loopback server that serves "/photo.png" (16 × 16),
// "/wide.png" (101 × 50), "/tone.mp3" and "/clip.mp4".
class UrlMediaFixture : public views_test::ViewFixture {
protected:
    UrlMediaFixture();
    ~UrlMediaFixture() override;

    // Frames of 0.25 s until `done`, each waiting a little for the server; false when it never held.
    bool Settle(const std::function<bool()>& done);
    bool Settle(const std::string& condition);
    std::string Url(const std::string& path) const { return server.Url(path); }

    testing_support::TemporaryFolder served;
    testing_support::LoopbackServer server{served.Path()};
    // Its own client, ended before the server so that no kept connection holds the server up.
    http::HttpClient media;
    http::HttpMediaDownloader downloader{media};
    http::HttpVideoUrlOpener videos{media};

private:
    int pump_ = 0;
};

extern const char* const kMediaTemplate;

}  // namespace media_test
