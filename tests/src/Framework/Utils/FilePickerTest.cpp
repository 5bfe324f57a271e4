/*
 * Drives the file picker from Lua scripts and checks what the script hears back, which file is
 * copied and what is logged. The tests set the document picker's answers, run SelectFile with a
 * select and a cancel function, and read the noted calls as one string. Picked files lie in one
 * temporary folder and the copies land in another, so both sides can be inspected on disk.
 */
#include "Framework/Utils/FilePicker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/DocumentPicker.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using OrvexGames::FilePicker;
using OrvexGames::LuaMap;
using services::DocumentPicker;
using services::PickerPermission;

// Reads in binary so that line ends arrive unchanged; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picker for scripts, the user picking from the "picked" folder and the
// copies going to the "persistent" folder.
class FilePickerTest : public testing_support::ShellEngine {
protected:
    FilePickerTest() {
        LuaMap::RegisterType<FilePicker>("FilePicker");
        engine::Application::SetPersistentDataPath((folder.Path() / "persistent").string());
        fs::create_directories(folder.Path() / "persistent");
        // In note, select('#', ...) counts nil arguments too, and the extra brackets around
        // select(i, ...) cut its results down to one value. A call note('select', p, n) thus
        // becomes the entry select|p|n.
        Run("seen = {}\n"
            "function note(...) local parts = {}\n"
            "  for i = 1, select('#', ...) do parts[i] = tostring((select(i, ...))) end\n"
            "  seen[#seen + 1] = table.concat(parts, '|') end");
    }

    // What the script's two functions received, one call after the other.
    std::string Select() {
        Run("FilePicker.SelectFile(function(...) note('select', ...) end, function(...) note('cancel', ...) end)");
        // Clearing seen after reading it makes the result cover this pick alone; two callbacks in
        // one pick would show up joined by a semicolon.
        return Run("local text = table.concat(seen, ';') seen = {} return text");
    }
    std::string Picked(const std::string& name, const std::string& content) {
        const std::string path = folder.Write("picked/" + name, content).string();
        DocumentPicker::Answers().pick = path;
        return path;
    }
    std::string Copy(const std::string& name) const { return (folder.Path() / "persistent" / name).string(); }

    testing_support::TemporaryFolder folder;
};

TEST_F(FilePickerTest, APickedFileIsCopiedUnderItsExtensionAndTheScriptGetsTheCopyAndTheName) {
    const std::string first = Picked("report.PDF", "first");
    // The copy has a fixed base name and takes over the extension as written, capitals included,
    // while the script gets the original name as a second value.
    EXPECT_EQ(Select(), "select|" + Copy("user_file.PDF") + "|report.PDF");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Pick File Permission result: Granted", "Picked file: " + first}));
    Picked("report.PDF", "second");
    // The same extension means the same target, so the second pick replaces the first copy.
    EXPECT_EQ(Select(), "select|" + Copy("user_file.PDF") + "|report.PDF");
    EXPECT_EQ(ReadFile(Copy("user_file.PDF")), "second");

    Picked("notes", "plain");
    EXPECT_EQ(Select(), "select|" + Copy("user_file") + "|notes");
    EXPECT_EQ(ReadFile(Copy("user_file")), "plain");
    EXPECT_TRUE(fs::exists(Copy("user_file.PDF"))) << "a copy of another extension stays";
}

TEST_F(FilePickerTest, PickingTheCopyItselfKeepsIt) {
    Picked("photo.png", "pixels");
    Select();
    // Source and target are now one file, where a copy that emptied its target first would lose
    // the content.
    DocumentPicker::Answers().pick = Copy("user_file.png");
    EXPECT_EQ(Select(), "select|" + Copy("user_file.png") + "|user_file.png");
    EXPECT_EQ(ReadFile(Copy("user_file.png")), "pixels");
}

TEST_F(FilePickerTest, AFailedCopyKeepsThePreviousCopyAndIsReported) {
    testing_support::TemporaryFolder reports;
    services::CrashReporter reporter(reports.Path(), {});
    // The reporter is local to this test, so it is uninstalled below before the object goes out of
    // scope.
    services::CrashReporter::Install(&reporter);
    Picked("photo.png", "kept");
    Select();
    // No file was written at this path, so the copy has no source to read.
    DocumentPicker::Answers().pick = (folder.Path() / "picked" / "gone.png").string();
    const std::string seen = Select();
    services::CrashReporter::Install(nullptr);

    EXPECT_TRUE(seen.starts_with("cancel|")) << seen;
    EXPECT_NE(seen.find("gone.png"), std::string::npos) << "the error's message: " << seen;
    EXPECT_EQ(ReadFile(Copy("user_file.png")), "kept");
    EXPECT_FALSE(fs::exists(Copy("user_file.png.part")));
    EXPECT_TRUE(fs::exists(reports.Path() / "report-1.json"));
}

TEST_F(FilePickerTest, EachWayThePickEndsWithoutAFile) {
    struct Case {
        const char* name;
        bool busy;
        PickerPermission permission;
        // Used where the permission is ShouldAsk. The "denied for good" case would be granted on
        // request, yet no request is made and the settings are opened instead.
        PickerPermission requestAnswer;
        const char* seen;
        std::vector<std::string> log;
        int requests;
        int settings;
        int picks;
    };
    const Case cases[] = {
        {"cancelled", false, PickerPermission::Granted, PickerPermission::Granted, "cancel",
         {"Pick File Permission result: Granted", "Operation cancelled"}, 0, 0, 1},
        {"busy", true, PickerPermission::Granted, PickerPermission::Granted, "cancel|The file picker is busy", {}, 0,
         0, 0},
        {"refused when asked", false, PickerPermission::ShouldAsk, PickerPermission::Denied,
         "cancel|No Permissions Granted", {"Requesting permission"}, 1, 0, 0},
        {"denied for good", false, PickerPermission::Denied, PickerPermission::Granted,
         "cancel|No Permissions Granted", {"Opening Permission Settings"}, 0, 1, 0},
        {"granted when asked", false, PickerPermission::ShouldAsk, PickerPermission::Granted, "cancel",
         {"Requesting permission", "Pick File Permission result: Granted", "Operation cancelled"}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The counters run on across the cases, so a copy taken first gives the difference this
        // case makes.
        const DocumentPicker::Record before = DocumentPicker::Asked();
        // No path is given as the pick, so even a granted permission ends in cancel, there without
        // a message because the user simply backed out.
        DocumentPicker::Answers() = {c.busy, c.permission, c.requestAnswer, std::nullopt};
        EXPECT_EQ(Select(), c.seen) << c.name;
        EXPECT_EQ(log.Texts(), c.log) << c.name;
        EXPECT_EQ(DocumentPicker::Asked().permissionRequests - before.permissionRequests, c.requests) << c.name;
        EXPECT_EQ(DocumentPicker::Asked().settingsOpened - before.settingsOpened, c.settings) << c.name;
        EXPECT_EQ(DocumentPicker::Asked().picks - before.picks, c.picks) << c.name;
    }
}

TEST_F(FilePickerTest, TheSupportedTypesAreReplacedByEachCall) {
    Run("FilePicker.SetSupportedFileTypes({ 'pdf', 'png' })");
    Select();
    // Extensions are turned into MIME types in the order given.
    EXPECT_EQ(DocumentPicker::Asked().offeredTypes, (std::vector<std::string>{"application/pdf", "image/png"}));
    Run("FilePicker.SetSupportedFileTypes({ 'jpg' })");
    Select();
    EXPECT_EQ(DocumentPicker::Asked().offeredTypes, (std::vector<std::string>{"image/jpeg"}));
}

}  // namespace
