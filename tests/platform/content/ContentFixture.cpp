/*
 * Fills the content folder with two catalogs and their files, and supplies the frame loop that
 * moves loads forward. Nothing completes on a background schedule of the tests' own: a test starts
 * an operation, then runs frames until it is done.
 */
#include "ContentFixture.h"

#include <chrono>

#include "support/FrameLoop.h"

namespace content {

void PrintTo(OperationStatus status, std::ostream* out) {
    // Indexed by the enum's value, so the names must keep the order of OperationStatus.
    constexpr const char* kNames[] = {"None", "Succeeded", "Failed"};
    *out << kNames[static_cast<int>(status)];
}

ContentFixture::ContentFixture() {
    // The "../" files resolve from shell/Android to shell/Lua and its neighbours. They are
    // accepted when this catalog comes over HTTP; a catalog read from a file may not leave its
    // folder.
    contentFolder.Write("shell/Android/catalog.json", R"({ "entries": [
        { "key": "shell/Lua/main.lua", "file": "../Lua/main.lua", "kind": "text", "size": 13 },
        { "key": "shell/Lua/missing.lua", "file": "../Lua/missing.lua", "kind": "text" },
        { "key": "shell/Prefabs/Main.prefab", "file": "../Prefabs/Main.json", "kind": "template",
          "size": 2, "dependencies": ["shell/Sprites/logo.png"] },
        { "key": "shell/Sprites/logo.png", "file": "../Sprites/logo.png", "kind": "sprite", "size": 1000 } ] })");
    contentFolder.Write("shell/Lua/main.lua", kMainScript);
    contentFolder.Write("shell/Prefabs/Main.json", "{}");
    // Exactly the 1000 bytes that the catalog states for the logo.
    contentFolder.Write("shell/Sprites/logo.png", std::string(1000, 'p'));
    contentFolder.Write("builtin/catalog.json", R"({ "entries": [
        { "key": "boot/workers.lua", "file": "boot/workers.lua", "kind": "text" },
        { "key": "boot/missing.lua", "file": "boot/missing.lua", "kind": "text" } ] })");
    contentFolder.Write("builtin/boot/workers.lua", "-- workers");
}

void ContentFixture::Frame() {
    http.WaitForActivity(std::chrono::milliseconds(20));
    http.Pump();
    content.Update();
}

void ContentFixture::RunUntilDone(const Operation& operation) {
    RunUntil([&] { return operation.IsDone(); });
}

void ContentFixture::RunUntil(const std::function<bool()>& done) {
    // A failed ASSERT leaves only this function; the calling test goes on to its next line.
    ASSERT_TRUE(testing_support::RunFramesUntil([&] { Frame(); }, done));
}

void ContentFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

std::shared_ptr<CatalogOperation> ContentFixture::Loaded(const std::string& address) {
    auto operation = content.LoadCatalog(address);
    RunUntilDone(*operation);
    EXPECT_EQ(operation->Status(), OperationStatus::Succeeded) << operation->Error();
    return operation;
}

}  // namespace content
