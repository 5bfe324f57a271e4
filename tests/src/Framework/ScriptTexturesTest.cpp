#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/LuaExports.h"
#include "Framework/ScriptTextures.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/http/MediaDownloader.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// The shell's Lua API over a persistent folder holding a 400 × 200 PNG, "wide.png", and
// a file that is no image, "broken.png".
class ScriptTexturesTest : public testing_support::ShellEngine {
protected:
    ScriptTexturesTest() {
        engine::Application::SetPersistentDataPath(Path("persistent"));
        engine::Application::SetTemporaryCachePath(Path("cache"));
        engine::Application::SetDataPath(Path("content"));
        folder.Write("persistent/wide.png", gfx::ImageCodec::EncodePng(engine::Texture2D(400, 200)));
        folder.Write("persistent/broken.png", "not an image");
        // The empty files make the cache and content folders exist on disk alongside the
        // persistent one.
        folder.Write("cache/.keep", "");
        folder.Write("content/.keep", "");
        LuaExports::Export();
        // This needs the image written and the API exported. dir ends in a slash, so tests append
        // a bare file name to it.
        Run("dir = Application.persistentDataPath .. '/' wide = LoadTexture(dir .. 'wide.png')");
    }

    // Joins the path only; nothing is created on disk.
    std::string Path(const std::string& relative) const { return (folder.Path() / relative).string(); }

    testing_support::TemporaryFolder folder;
};

// Prefixed to a chunk to define a local helper there. A local does not survive the chunk, so each
// chunk that uses it needs the prefix, and the trailing space separates it from the code that
// follows.
constexpr const char* kSize = "local function size(t) return t.width .. 'x' .. t.height end ";

TEST_F(ScriptTexturesTest, LoadTextureGivesTheImageOrNilWhenThereIsNone) {
    EXPECT_EQ(Run(std::string(kSize) + R"(
        return size(wide) .. ' ' .. tostring(LoadTexture(dir .. 'nothing.png')) .. ' ' ..
               tostring(LoadTexture(dir .. 'broken.png')))"),
              "400x200 nil nil");
    // A path outside the application's folders is an error, unlike a missing or unreadable image
    // inside them, which gives nil. "no error" is what ErrorOf returns when the chunk succeeds.
    EXPECT_NE(ErrorOf("LoadTexture('/etc/passwd')"), "no error");
}

TEST_F(ScriptTexturesTest, ResizeTextureInPlaceOrIntoANewTexture) {
    // A bare number scales the given texture in place. A table makes a new one unless inplace is
    // true in Lua's sense, which includes 1. Fractions are cut off: 100.9 becomes 100 and 40.7
    // becomes 40. A height alone keeps the proportions, 400 * 100 / 200 = 200 wide. A scale wins
    // over a width: 0.25 gives 100x50 although width is 1.
    const struct {
        const char* argument;
        const char* result;  // the result's size, then whether it is the texture given, then its size
    } cases[] = {
        {"0.5", "200x100 true 200x100"},
        {"{height = 100}", "200x100 false 400x200"},
        {"{height = 100.9, inplace = false}", "200x100 false 400x200"},
        {"{width = 40.7, height = 30, inplace = true}", "40x30 true 40x30"},
        {"{scale = 0.25, width = 1}", "100x50 false 400x200"},
        {"{scale = 2, inplace = 1}", "800x400 true 800x400"},
    };
    // The file is loaded afresh for each case, because the in-place ones change their texture.
    for (const auto& one : cases) {
        EXPECT_EQ(Run(std::string(kSize) + "local t = LoadTexture(dir .. 'wide.png') local r = ResizeTexture(t, " +
                      one.argument + ") return size(r) .. ' ' .. tostring(r == t) .. ' ' .. size(t)"),
                  one.result)
            << one.argument;
    }
}

TEST_F(ScriptTexturesTest, ResizeTextureChecksItsArgumentsBeforeAllocating) {
    // The global keeps its Lua value after the release, which lets the cases below pass a texture
    // that no longer exists.
    Run("released = LoadTexture(dir .. 'wide.png') ReleaseTexture(released)");
    // The limits apply to the computed size: a scale of 100 gives 400 * 100 = 40000. Each side may
    // be 16384, but both together are refused by the pixel count, 16384 * 16384 = 268435456.
    // Strings are quoted in the messages, so "a" can be told from a bare word.
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"ResizeTexture(wide, {})", "width or height number fields expected in param #2 of ResizeTexture, got nil and nil"},
        {"ResizeTexture(wide, {width = 'a', height = true})",
         "width or height number fields expected in param #2 of ResizeTexture, got \"a\" and true"},
        {"ResizeTexture(wide, {width = 10})", "ResizeTexture: the height must be from 1 to 16384; value: 0"},
        {"ResizeTexture(wide, 0)", "ResizeTexture: the width must be from 1 to 16384; value: 0"},
        {"ResizeTexture(wide, 100)", "ResizeTexture: the width must be from 1 to 16384; value: 40000"},
        {"ResizeTexture(wide, 1/0)", "ResizeTexture: the width must be from 1 to 16384; value: inf"},
        {"ResizeTexture(wide, {width = 16384, height = 16384})",
         "ResizeTexture: the texture would be too large; pixels: 268435456"},
        {"ResizeTexture(wide, {scale = 'x'})", "scale number field expected in param #2 of ResizeTexture, got \"x\""},
        {"ResizeTexture(wide, 'x')", "test:1: bad argument #2 to 'ResizeTexture' (table expected, got string)"},
        {"ResizeTexture(nil, 1)", "bad argument #1 to 'ResizeTexture' (a texture that exists expected)"},
        {"ResizeTexture(released, 1)", "bad argument #1 to 'ResizeTexture' (a texture that exists expected)"},
        {"SaveTextureAsPNG(released, dir .. 'x.png')",
         "bad argument #1 to 'SaveTextureAsPNG' (a texture that exists expected)"},
    };
    for (const auto& one : cases) EXPECT_EQ(ErrorOf(one.call), one.message) << one.call;
    // The texture keeps its size, so a refused call, even of the in-place form, leaves it
    // untouched.
    EXPECT_EQ(Run("return wide.width .. 'x' .. wide.height"), "400x200");
    // Releasing nil or an already released texture is allowed, unlike resizing or saving one.
    EXPECT_EQ(ErrorOf("ReleaseTexture(nil) ReleaseTexture(released)"), "no error");
}

TEST_F(ScriptTexturesTest, SaveTextureAsPngReplacesTheFileInsideTheDataFoldersOnly) {
    // An older file of the same name, which is no image, must give way to the new one.
    folder.Write("persistent/saved.png", "old");
    // The scale of 0.1 works in place, so wide itself is 40x20 when it is saved.
    Run("ResizeTexture(wide, 0.1) SaveTextureAsPNG(wide, dir .. 'saved.png')");
    EXPECT_EQ(Run(std::string(kSize) + "return size(LoadTexture(dir .. 'saved.png'))"), "40x20");
    // No partial file remains next to the finished one.
    EXPECT_FALSE(fs::exists(Path("persistent/saved.png.partial")));
    // Scripts may not write to the data path, and the check below makes sure that the refusal came
    // before a file was created.
    EXPECT_NE(ErrorOf("SaveTextureAsPNG(wide, Application.dataPath .. '/x.png')"), "no error");
    EXPECT_FALSE(fs::exists(Path("content/x.png")));
    // Missing folders are not created on the way; the save fails.
    EXPECT_NE(ErrorOf("SaveTextureAsPNG(wide, dir .. 'no/such/folder/x.png')"), "no error");
}

// Keeps the texture requests for the test to end.
class HeldDownloads final : public http::MediaDownloader {
public:
    // Installs itself as the downloader in use, so the code under test reaches it without being
    // handed it.
    HeldDownloads() { Install(this); }
    // Uninstalls before the object goes, so that no pointer to it is left behind.
    ~HeldDownloads() override { Install(nullptr); }
    void GetTexture(const std::string& url, TextureCompletion onCompleted) override {
        // The address and its completion are stored at the same index, which is how a test pairs
        // them.
        urls.push_back(url);
        completions.push_back(std::move(onCompleted));
    }
    // Audio requests are dropped and their completion is never called.
    void GetAudioClip(const std::string&, AudioClipCompletion) override {}

    std::vector<std::string> urls;
    std::vector<TextureCompletion> completions;
};

TEST_F(ScriptTexturesTest, TheDownloadingFormCallsBackInAWorkerWithTheTextureOrNil) {
    HeldDownloads downloads;
    // Publishes the downloading form under a name of its own, next to the LoadTexture already
    // exported.
    OrvexGames::LuaMap::RegisterFunction("LoadTextureByDownload", &ScriptTextures::LoadTextureAsync);
    // keep notes the texture's width, or nil, and whether it runs inside a worker. The requests
    // end after this chunk has returned, so got has to be a global.
    Run(R"(
        got = {}
        local function keep(t) got[#got + 1] = tostring(t and t.width) .. ' ' .. tostring(currentRunningWorker() ~= nil) end
        LoadTextureByDownload(dir .. 'wide.png', keep) LoadTextureByDownload(dir .. 'nothing.png', keep))");
    // Both requests went out, even the one for a file that does not exist; its absence shows up
    // only in the completion.
    ASSERT_EQ(downloads.urls.size(), 2u);
    EXPECT_TRUE(downloads.urls[0].starts_with("file:///")) << downloads.urls[0];
    EXPECT_TRUE(downloads.urls[0].ends_with("/persistent/wide.png")) << downloads.urls[0];
    // The 3 by 4 texture differs from the 400 wide file, so a 3 in the result proves that the
    // callback got what the download delivered.
    downloads.completions[0]({http::HttpResult::Success, "", std::make_shared<engine::Texture2D>(3, 4)});
    // A failed request reaches the callback as nil, not as a script error.
    downloads.completions[1]({http::HttpResult::ConnectionError, "refused", nullptr});
    EXPECT_EQ(Run("return table.concat(got, ', ')"), "3 true, nil true");
    // A path outside the folders fails at the call itself, without waiting for a download.
    EXPECT_NE(ErrorOf("LoadTextureByDownload('/etc/passwd', print)"), "no error");
}

}  // namespace
