/*
 * Checks how preferences live in memory and in PlayerPrefs.json in the persistent data folder:
 * read at the first access, written by Save or when the application quits. The preferences are
 * reached through static calls, so an Engine stands for one run of the program, and the tests of
 * the round trip end one engine and create another to read the values back. The order is engine,
 * then path, then first access, because the path decides which file is read. The folder is
 * declared before the engine and so is removed after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/engine/device/Application.h"
#include "platform/engine/device/PlayerPrefs.h"
#include "platform/engine/frame/Engine.h"
#include "support/LogCapture.h"

namespace engine_test {
namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::Engine;
using engine::PlayerPrefs;

// A fresh folder, removed at the end.
class TempFolder {
public:
    // mkdtemp writes the final name over the six X characters, so it needs a string it may change,
    // with the X characters at the end.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "engine-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // The error code overload is used because an exception leaving a destructor would end the
    // program.
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened gives an empty text, which then fails the comparison or the parsing
// in the test.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EnginePlayerPrefs, ValuesMakeTheRoundTripThroughTheFile) {
    TempFolder folder;
    // Only the folder above this one exists, so this one has to be made before the file can be
    // written.
    const fs::path persistent = folder.path() / "persistent";
    {
        // The first run. The block ends it, so that the getters below ask a new engine.
        Engine engine;
        Application::SetPersistentDataPath(persistent.string());
        PlayerPrefs::SetString("AppleUserId", "user.123");
        PlayerPrefs::SetInt("launches", 7);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("gone", "x");
        PlayerPrefs::DeleteKey("gone");
        // Setting and deleting change the values in memory; nothing is on disk before Save.
        EXPECT_FALSE(fs::exists(persistent / "PlayerPrefs.json"));
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::FilePath(), (persistent / "PlayerPrefs.json").string());
    }
    auto json = nlohmann::json::parse(ReadFile(persistent / "PlayerPrefs.json"));
    // Comparing the whole object also shows that the deleted key is absent. 0.25 is a power of
    // two, so the float and the double are the same number and compare equal.
    EXPECT_EQ(json, (nlohmann::json{{"AppleUserId", "user.123"}, {"launches", 7}, {"volume", 0.25}}));

    Engine engine;
    Application::SetPersistentDataPath(persistent.string());
    EXPECT_EQ(PlayerPrefs::GetString("AppleUserId"), "user.123");
    EXPECT_EQ(PlayerPrefs::GetInt("launches"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_TRUE(PlayerPrefs::HasKey("launches"));
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST(EnginePlayerPrefs, AGetterOfAnotherTypeOrAMissingKeyGivesTheDefault) {
    TempFolder folder;
    Engine engine;
    Application::SetPersistentDataPath(folder.path().string());
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("ratio", 1.0f);
    // A value of another type counts as missing, even between numbers: the int 3 is not turned
    // into a float, nor 1.0 into a text. No stored value is -1, so it can come only from the
    // default.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("ratio", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST(EnginePlayerPrefs, TheFileIsReadAtTheFirstAccessAndWrittenWhenTheApplicationQuits) {
    TempFolder folder;
    Engine engine;
    Application::SetPersistentDataPath(folder.path().string());
    { std::ofstream(folder.path() / "PlayerPrefs.json") << R"({"GoogleUserId": "g-1"})"; }
    // This is the first access, so it finds the file written just above; an access before that
    // would have found an empty folder.
    EXPECT_EQ(PlayerPrefs::GetString("GoogleUserId"), "g-1");
    PlayerPrefs::SetInt("score", 42);
    bool quitting = false;
    Application::quitting().Add([&] { quitting = true; });
    // Quit calls the handlers and writes the file before it returns, so both can be checked right
    // after it, with no call to Save.
    Application::Quit();
    EXPECT_TRUE(quitting);
    EXPECT_TRUE(Application::isQuitRequested());
    auto json = nlohmann::json::parse(ReadFile(folder.path() / "PlayerPrefs.json"));
    // Saving rewrites the whole file, so the entry that was read from it must still be there
    // beside the new one.
    EXPECT_EQ(json, (nlohmann::json{{"GoogleUserId", "g-1"}, {"score", 42}}));
}

// Lua strings are bytes: texts that are no UTF-8 keep every byte, in keys and
// values, and the others stay as they were.
TEST(EnginePlayerPrefs, ByteStringsMakeTheRoundTripBesideTheTexts) {
    TempFolder folder;
    // In UTF-8 the byte E9 begins a sequence of three bytes. Here it ends the text, so a JSON
    // string cannot hold it as it is.
    const std::string cafe = "caf\xE9";
    const std::string broken = "\xC3(\xFF\x80 \xED\xA0\x80";  // a cut sequence, stray bytes, a surrogate
    {
        Engine engine;
        Application::SetPersistentDataPath(folder.path().string());
        PlayerPrefs::SetString("name", cafe);
        PlayerPrefs::SetString(cafe, "x");
        // 636166e9 is the hex form of cafe's four bytes. This ordinary text key therefore has the
        // very name under which the byte key cafe is stored, and each of them must come back with
        // its own value.
        PlayerPrefs::SetString("bytes:636166e9", "a text key of the name a byte key is stored under");
        PlayerPrefs::SetString(broken, broken);
        PlayerPrefs::SetString("city", "K\xC3\xB6ln");
        PlayerPrefs::SetInt("score", 3);
        Application::Quit();
    }
    auto json = nlohmann::json::parse(ReadFile(folder.path() / "PlayerPrefs.json"));
    EXPECT_EQ(json["city"], "K\xC3\xB6ln");
    EXPECT_EQ(json["score"], 3);
    // A byte value is stored as an object with its hex digits, a shape that no plain text or
    // number has, so the reader can tell them apart.
    EXPECT_EQ(json["name"], (nlohmann::json{{"bytes", "636166e9"}}));

    Engine engine;
    Application::SetPersistentDataPath(folder.path().string());
    EXPECT_EQ(PlayerPrefs::GetString("name"), cafe);
    EXPECT_EQ(PlayerPrefs::GetString(cafe), "x");
    EXPECT_EQ(PlayerPrefs::GetString("bytes:636166e9"), "a text key of the name a byte key is stored under");
    EXPECT_EQ(PlayerPrefs::GetString(broken), broken);
    EXPECT_EQ(PlayerPrefs::GetString("city"), "K\xC3\xB6ln");
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 3);
    // A byte string is still a string to the getters: asked for as an int, it gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
}

// An unreadable file is kept beside the new one, whatever made it unreadable.
TEST(EnginePlayerPrefs, AnUnreadableFileIsKeptAsBadWhenThePreferencesAreSaved) {
    // Well-formed JSON, but nested 100,000 levels deep: a reader that calls itself for each level
    // could run out of stack.
    const std::string deep = "{\"a\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Three ways to be unreadable: no JSON at all, JSON with an array at the top where an object
    // is needed, and nesting that is too deep.
    for (const std::string& text : {std::string("{ not json"), std::string("[1, 2]"), deep}) {
        SCOPED_TRACE(text.substr(0, 20));
        TempFolder folder;
        testing_support::LogCapture log;
        Engine engine;
        Application::SetPersistentDataPath(folder.path().string());
        { std::ofstream(folder.path() / "PlayerPrefs.json") << text; }
        // This access reads the file and finds it unreadable. The preferences start out empty from
        // here, while the old file waits for Save.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        PlayerPrefs::SetString("kept", "yes");
        PlayerPrefs::Save();
        // The old content is kept byte for byte under the .bad name, and the new file holds
        // nothing but the key set since.
        EXPECT_EQ(ReadFile(folder.path() / "PlayerPrefs.json.bad"), text);
        EXPECT_EQ(nlohmann::json::parse(ReadFile(folder.path() / "PlayerPrefs.json")),
                  (nlohmann::json{{"kept", "yes"}}));
        ASSERT_FALSE(log.Entries().empty());
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    }
}

TEST(EnginePlayerPrefs, AnUnreadableFileIsIgnoredWithAWarning) {
    TempFolder folder;
    testing_support::LogCapture log;
    Engine engine;
    Application::SetPersistentDataPath(folder.path().string());
    { std::ofstream(folder.path() / "PlayerPrefs.json") << "{ not json"; }
    // One access that meets the bad file gives exactly one warning and acts as if there were no
    // preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
}

}  // namespace
}  // namespace engine_test
