#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Framework/EngineLua/device/DeviceLua.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "support/ShellLua.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using OrvexGames::LuaMap;

// The device's data folders and the application's content, each with a file,
// beside a folder of the machine's that scripts must not reach, and links
// from the persistent folder into it.
class FilesLua : public testing_support::ShellLua {
protected:
    FilesLua() {
        engine::Application::SetPersistentDataPath(Path("persistent"));
        engine::Application::SetTemporaryCachePath(Path("cache"));
        engine::Application::SetDataPath(Path("content"));
        for (const char* file : {"persistent/a.txt", "persistent/sub/b.txt", "cache/c.txt", "content/d.txt",
                                 "outside/secret.txt"}) {
            folder.Write(file, "x");
        }
        fs::create_symlink(Path("outside/secret.txt"), Path("persistent/secret-link"));
        fs::create_directory_symlink(Path("outside"), Path("persistent/outside-link"));
        LuaMap::RegisterFunction("FileDelete", &OrvexGames::FileDelete);
        LuaMap::RegisterFunction("FileExists", &OrvexGames::FileExists);
        LuaMap::RegisterFunction("PathExtension", &OrvexGames::PathExtension);
        LuaMap::RegisterFunction("PathFileName", &OrvexGames::PathFileName);
        LuaMap::RegisterFunction("PathFileNameWithoutExtension", &OrvexGames::PathFileNameWithoutExtension);
    }

    std::string Path(const std::string& relative) const { return (folder.Path() / relative).string(); }
    // The call with the path as a Lua string.
    static std::string Call(const std::string& function, const std::string& path) {
        return "return " + function + "([[" + path + "]])";
    }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
};

std::string Outside(const std::string& path) { return "Path outside the application's folders: " + path; }

TEST_F(FilesLua, FileExistsReadsTheDataFoldersAndTheContentAndNothingElse) {
    struct Case {
        std::string path;
        std::string result;  // or the error
    };
    const Case cases[] = {
        {Path("persistent/a.txt"), "true"},
        {Path("persistent/sub/../a.txt"), "true"},
        {Path("persistent/missing.txt"), "false"},
        {Path("persistent/sub"), "false"},
        {Path("cache/c.txt"), "true"},
        {Path("content/d.txt"), "true"},
        {Path("outside/secret.txt"), Outside(Path("outside/secret.txt"))},
        {Path("persistent/../outside/secret.txt"), Outside(Path("persistent/../outside/secret.txt"))},
        {Path("persistent/secret-link"), Outside(Path("persistent/secret-link"))},
        {Path("persistent/outside-link/secret.txt"), Outside(Path("persistent/outside-link/secret.txt"))},
        {Path("persistent") + "-twin/a.txt", Outside(Path("persistent") + "-twin/a.txt")},
        {"/etc/passwd", Outside("/etc/passwd")},
        {"a.txt", Outside("a.txt")},
    };
    for (const Case& c : cases) {
        const std::string code = Call("FileExists", c.path);
        const std::string error = ErrorOf(code);
        EXPECT_EQ(error == "no error" ? Run(code) : error, c.result) << c.path;
    }
}

TEST_F(FilesLua, FileDeleteDeletesFilesOfTheDataFoldersOnly) {
    struct Case {
        std::string path;
        std::string error;  // "no error" when it deletes
        bool goneAfter;
    };
    const Case cases[] = {
        {Path("persistent/a.txt"), "no error", true},
        {Path("cache/c.txt"), "no error", true},
        {Path("persistent/missing.txt"), "no error", true},
        {Path("persistent/sub"), "Not a file: " + Path("persistent/sub"), false},
        {Path("content/d.txt"), "Path in the application's read-only content: " + Path("content/d.txt"),
         false},
        {Path("outside/secret.txt"), Outside(Path("outside/secret.txt")), false},
        {Path("persistent/sub/../../outside/secret.txt"),
         Outside(Path("persistent/sub/../../outside/secret.txt")), false},
        {Path("persistent/secret-link"), Outside(Path("persistent/secret-link")), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(Call("FileDelete", c.path)), c.error) << c.path;
        EXPECT_EQ(!fs::exists(c.path), c.goneAfter) << c.path;
    }
    EXPECT_TRUE(fs::exists(Path("persistent/sub/b.txt")));
}

TEST_F(FilesLua, PathTextsFollowTheUsualRules) {
    struct Case {
        const char* function;
        const char* path;
        const char* result;
    };
    const Case cases[] = {
        {"PathExtension", "a/b.tar.gz", ".gz"},
        {"PathExtension", "a/b", ""},
        {"PathExtension", "file.", ""},
        {"PathExtension", ".bashrc", ""},
        {"PathFileName", "a/b.txt", "b.txt"},
        {"PathFileName", "a/b/", ""},
        {"PathFileNameWithoutExtension", "a/b.tar.gz", "b.tar"},
        {"PathFileNameWithoutExtension", ".bashrc", ".bashrc"},
        {"PathFileNameWithoutExtension", "file.", "file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(Call(c.function, c.path)), c.result) << c.function << " " << c.path;
    }
}

}  // namespace
