/*
 * Checks the file functions that scripts are given against a temporary folder tree standing in for
 * the device. Reads may reach the persistent, cache and content folders, while deletion is refused
 * in the content; paths that lead elsewhere, directly, through ".." or through a link, are
 * refused. Most functions raise a script error on refusal, but FileCopy returns false and leaves a
 * report. Each test starts from the tree that the fixture's constructor builds, and the tables
 * often check the disk as well as the returned text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "Framework/EngineLua/device/DeviceLua.h"
#include "Framework/EngineLua/device/FileInfo.h"
#include "platform/services/CrashReporter.h"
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
        // The links come after the files because creating a link does not create the persistent
        // folder it sits in. One leads out at the last part of a path and the other in the middle
        // of one, as in persistent/outside-link/secret.txt.
        fs::create_symlink(Path("outside/secret.txt"), Path("persistent/secret-link"));
        fs::create_directory_symlink(Path("outside"), Path("persistent/outside-link"));
        LuaMap::RegisterFunction("FileDelete", &OrvexGames::FileDelete);
        LuaMap::RegisterFunction("FileExists", &OrvexGames::FileExists);
        LuaMap::RegisterFunction("PathExtension", &OrvexGames::PathExtension);
        LuaMap::RegisterFunction("PathFileName", &OrvexGames::PathFileName);
        LuaMap::RegisterFunction("PathFileNameWithoutExtension", &OrvexGames::PathFileNameWithoutExtension);
        LuaMap::RegisterFunction("CreateDirectory", &OrvexGames::CreateDirectory);
        LuaMap::RegisterFunction("DeleteDirectory", &OrvexGames::DeleteDirectory);
        LuaMap::RegisterFunction("FileCopy", &OrvexGames::FileCopy);
        LuaMap::RegisterType<OrvexGames::FileInfo>("FileInfo");
    }

    // The text is joined but not normalised, so a ".." in the argument reaches the function under
    // test. An argument starting with a slash would replace the folder instead of extending it.
    std::string Path(const std::string& relative) const { return (folder.Path() / relative).string(); }
    // The call with the path as a Lua string.
    static std::string Call(const std::string& function, const std::string& path) {
        // Lua's long brackets take no escapes, so a path passes through unchanged unless it
        // contains "]]".
        return "return " + function + "([[" + path + "]])";
    }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
};

// The message quotes the path as the script wrote it, with its ".." and links unresolved.
std::string Outside(const std::string& path) { return "Path outside the application's folders: " + path; }

TEST_F(FilesLua, FileExistsReadsTheDataFoldersAndTheContentAndNothingElse) {
    struct Case {
        std::string path;
        std::string result;  // or the error
    };
    // A folder gives false because the function answers for files. The "-twin" path shares its
    // leading characters with the persistent folder, so comparing plain string prefixes would let
    // it through. A relative path such as a.txt is refused as well.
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
        // This ErrorOf, unlike the one in EngineLuaTest, returns "no error" for a chunk that
        // succeeds. Such a chunk is then run a second time for its result, which does no harm
        // because FileExists changes nothing.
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
    // Deleting a missing file is not an error, so that row expects "no error" and a path that is
    // gone. A folder is refused even inside the persistent folder.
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
        // ErrorOf performs the deletion while it collects the message, so the disk check has to
        // come after it.
        EXPECT_EQ(ErrorOf(Call("FileDelete", c.path)), c.error) << c.path;
        // fs::exists follows links, so for secret-link this shows that the file it points to is
        // still there.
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
    // These functions work on the text alone, which is why relative paths to files that do not
    // exist are accepted. The extension starts at the last dot: "b.tar.gz" splits into "b.tar" and
    // ".gz". A leading dot belongs to the name, so ".bashrc" has no extension, and a path ending
    // in a slash has no file name.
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

TEST_F(FilesLua, FoldersAreMadeWithTheirParentsAndDeletedWithEverythingInThem) {
    Run(Call("CreateDirectory", Path("persistent/x/y/z")));
    EXPECT_TRUE(fs::is_directory(Path("persistent/x/y/z")));
    // Creating a folder that already exists must not raise an error, and neither must deleting one
    // that never existed, further down.
    Run(Call("CreateDirectory", Path("persistent/x/y/z")));
    // Puts a file beside the nested folder z, so the deletion has to remove both files and folders
    // below x.
    folder.Write("persistent/x/y/file.txt", "x");
    Run(Call("DeleteDirectory", Path("persistent/x")));
    EXPECT_FALSE(fs::exists(Path("persistent/x")));
    Run(Call("DeleteDirectory", Path("persistent/never")));
    EXPECT_EQ(ErrorOf(Call("CreateDirectory", Path("outside/new"))), Outside(Path("outside/new")));
    EXPECT_EQ(ErrorOf(Call("DeleteDirectory", Path("outside"))), Outside(Path("outside")));
    EXPECT_TRUE(fs::exists(Path("outside/secret.txt")));
}

TEST_F(FilesLua, AFolderThatCannotBeDeletedIsLoggedAndRaised) {
    // The permissions set below do not hold root back, so the deletion would succeed and there
    // would be no error to check.
    if (getuid() == 0) GTEST_SKIP() << "root deletes anything";
    folder.Write("persistent/locked/inner/f.txt", "x");
    // Removing f.txt needs write permission on the folder that holds it, so without it the
    // recursive deletion fails part of the way down.
    fs::permissions(Path("persistent/locked/inner"), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string error = ErrorOf(Call("DeleteDirectory", Path("persistent/locked")));
    // Access is restored before the checks, because the ASSERT below can leave the test early and
    // the folder would stay locked.
    fs::permissions(Path("persistent/locked/inner"), fs::perms::owner_all);
    // Only the start is compared, since the reason after the colon comes from the failure itself.
    // The log entry must then match the whole raised text.
    EXPECT_TRUE(error.starts_with("Could not delete " + Path("persistent/locked") + ": ")) << error;
    // Stops the test when nothing was logged, as calling back() on an empty container is
    // undefined.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries().back().text, error);
}

TEST_F(FilesLua, FileCopyReturnsWhetherItCopiedAndReportsWhyNot) {
    testing_support::TemporaryFolder reports;
    services::CrashReporter reporter(reports.Path(), {});
    // Install takes a pointer to a local object, so it has to be reset to null before the test
    // returns.
    services::CrashReporter::Install(&reporter);
    struct Case {
        std::string source;
        std::string destination;
        bool overwrite;
        const char* result;
    };
    // The first three rows depend on their order: the first creates copy.txt, the second fails
    // because it exists and overwrite is off, and the third replaces it.
    const Case cases[] = {
        {Path("persistent/a.txt"), Path("cache/copy.txt"), false, "true"},
        {Path("persistent/a.txt"), Path("cache/copy.txt"), false, "false"},
        {Path("persistent/a.txt"), Path("cache/copy.txt"), true, "true"},
        {Path("persistent/none.txt"), Path("cache/other.txt"), true, "false"},
        {Path("outside/secret.txt"), Path("cache/secret.txt"), true, "false"},
        {Path("persistent/a.txt"), Path("content/a.txt"), true, "false"},
    };
    int reported = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Run("return tostring(FileCopy([[" + c.source + "]], [[" + c.destination + "]], " +
                      (c.overwrite ? "true" : "false") + "))"),
                  c.result)
            << c.source << " " << c.destination;
        // Four rows expect false, so the count ends at 4 and the check below looks for
        // report-4.json, the report of the last failure.
        if (std::string(c.result) == "false") ++reported;
    }
    services::CrashReporter::Install(nullptr);
    EXPECT_TRUE(fs::exists(reports.Path() / ("report-" + std::to_string(reported) + ".json")));
    EXPECT_FALSE(fs::exists(Path("cache/secret.txt")));
}

TEST_F(FilesLua, FileInfoDescribesAFileScriptsMayRead) {
    folder.Write("persistent/sub/report.pdf", "12345");
    const std::string file = Path("persistent/sub/report.pdf");
    EXPECT_EQ(Run("local f = FileInfo([[" + file + "]])\n"
                  "return f.Name .. ' ' .. f.Extension .. ' ' .. tostring(f.Exists) .. ' ' .. f.Length"),
              "report.pdf .pdf true 5");
    // The expected folder is resolved because DirectoryName gives the resolved path, which differs
    // from the fixture's text if the temporary folder is itself reached through a link.
    EXPECT_EQ(Run("return FileInfo([[" + file + "]]).DirectoryName"), fs::weakly_canonical(Path("persistent/sub")).string());
    EXPECT_EQ(Run("return tostring(FileInfo([[" + Path("persistent/none") + "]]).Exists)"), "false");
    // Existence can be asked of a missing file, but its Length raises an error. weakly_canonical
    // is used because it accepts a path whose last part does not exist.
    EXPECT_EQ(ErrorOf("return FileInfo([[" + Path("persistent/none") + "]]).Length"),
              "Could not find file " + fs::weakly_canonical(Path("persistent/none")).string());
    // The refusal comes from the constructor, before a member is read.
    EXPECT_EQ(ErrorOf("return FileInfo('/etc/passwd')"), Outside("/etc/passwd"));
}

}  // namespace
