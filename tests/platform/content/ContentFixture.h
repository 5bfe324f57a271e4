#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/content/ContentSystem.h"
#include "platform/http/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace content {

void PrintTo(OperationStatus status, std::ostream* out);

// A content folder served on loopback, with the shell's catalog for the web and a built-in
// catalog for the folder, and a content system with a cache folder of its own.
//
//   shell/Android/catalog.json   shell/Lua/main.lua (text, 13 bytes), shell/Lua/missing.lua
//                                (text, no file), shell/Prefabs/Main.prefab (template, 2 bytes,
//                                depends on the logo), shell/Sprites/logo.png (sprite, 1000 bytes)
//   builtin/catalog.json         boot/workers.lua (text), boot/missing.lua (text, no file)
// Its members are public so that tables of cases can arrange them.
class ContentFixture : public ::testing::Test {
public:
    static constexpr const char* kMainScript = "print('main')";
    static constexpr const char* kMainScriptPath = "/shell/Lua/main.lua";
    static constexpr const char* kPrefabPath = "/shell/Prefabs/Main.json";
    static constexpr const char* kLogoPath = "/shell/Sprites/logo.png";

    ContentFixture();

    std::string ShellCatalogUrl() const { return server.Url("/shell/Android/catalog.json"); }
    std::string BuiltinCatalogPath() const { return (contentFolder.Path() / "builtin/catalog.json").string(); }

    // One frame of the engine: the HTTP pump, then the content system's update.
    void Frame();
    void RunUntilDone(const Operation& operation);
    void RunUntil(const std::function<bool()>& done);
    void RunFrames(int count);
    // Loads a catalog to the end; the test fails unless it loaded.
    std::shared_ptr<CatalogOperation> Loaded(const std::string& address);

    testing_support::TemporaryFolder contentFolder;
    testing_support::TemporaryFolder cacheRoot;
    testing_support::LoopbackServer server{contentFolder.Path()};
    http::HttpClient http;
    ContentSystem content{http, cacheRoot.Path() / "downloads"};
};

}  // namespace content
