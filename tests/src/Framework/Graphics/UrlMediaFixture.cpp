/*
 * Sets up what the media tests share: served files, a downloader, a video opener, the texture and
 * audio caches, and a prefab shown through Lua. The constructor leaves the global view in Lua, by
 * which tests reach the prefab's children. Downloads progress as frames run, so tests wait with
 * Settle, which ticks until a condition holds or its frames run out.
 */
#include "tests/src/Framework/Graphics/UrlMediaFixture.h"

#include "Framework/Audio/UrlAudioCache.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/gfx/ImageCodec.h"
#include "support/MediaFixtures.h"

namespace media_test {

// Some values matter to tests: uvRect covers half of Photo's texture, and "Body" appears twice
// among the fonts.
const char* const kMediaTemplate = R"json({
  "name": "Media", "active": false, "rect": {},
  "children": [
    {"name": "Photo", "rect": {"sizeDelta": [40, 20]},
     "components": [{"kind": "UrlImage", "uvRect": [0, 0, 0.5, 1]}, {"kind": "BoxCollider2D"}]},
    {"name": "Clip", "rect": {}, "components": [{"kind": "UrlVideo"}]},
    {"name": "Sound", "components": [{"kind": "AudioSource"}, {"kind": "UrlAudio"}]},
    {"name": "Mute", "components": [{"kind": "UrlAudio", "AutoPlay": false}]},
    {"name": "Fonts", "components": [{"kind": "FontList", "Fonts": ["Body", "Title", "Body"]}]}
  ]})json";

UrlMediaFixture::UrlMediaFixture() {
    // Ties the media work to the engine's frames, so ticking moves it along.
    pump_ = engine.AddPump([this] { media.Pump(); });
    served.Write("photo.png", testing_support::ReadMediaFixture("red-over-blue.png"));
    served.Write("wide.png", gfx::ImageCodec::EncodePng(engine::Texture2D(101, 50)));
    served.Write("tone.mp3", testing_support::ReadMediaFixture("tone-22050hz-stereo-1s.mp3"));
    // Plain text is enough, as this file's content is not decoded.
    served.Write("clip.mp4", "not decoded");
    http::MediaDownloader::Install(&downloader);
    engine::VideoUrlOpener::Install(&videos);
    orvex::Framework::Graphics::UrlTextureCache::Init();
    orvex::Framework::Graphics::UrlAudioCache::Init();
    Template("shell/Prefabs/Media.prefab", kMediaTemplate);
    LoadCatalog();
    InWorker("view = V.Show('shell/Prefabs/Media.prefab')");
    Tick(2);
    // Throws away what the setup logged, so a test sees its own messages.
    TakeLog();
}

UrlMediaFixture::~UrlMediaFixture() {
    // The pump captures this fixture and the installed objects are its members, so all are
    // detached before they are destroyed.
    engine.RemovePump(pump_);
    engine::VideoUrlOpener::Install(nullptr);
    http::MediaDownloader::Install(nullptr);
}

bool UrlMediaFixture::Settle(const std::function<bool()>& done) {
    // The condition is checked before the first frame, so one that already holds costs nothing.
    // Otherwise the waits add up to about 400 × 10 ms = 4 seconds at most.
    for (int frame = 0; frame < 400 && !done(); ++frame) {
        media.WaitForActivity(std::chrono::milliseconds(10));
        Tick();
    }
    return done();
}

bool UrlMediaFixture::Settle(const std::string& condition) {
    // The condition is a Lua expression, evaluated anew on each check. It must come out as true
    // itself, since tostring of another truthy value would not match.
    return Settle([this, condition] { return Run("return tostring(" + condition + ")") == "true"; });
}

}  // namespace media_test
