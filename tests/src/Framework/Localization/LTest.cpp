/*
 * Covers the static localization store L: where its packs come from, how terms and tags are looked
 * up, and how packs are edited, saved and reloaded. Init copies the built-in resources to a
 * working folder under the persistent data path and loads them from there, guided by an index,
 * Localization.json, that maps language names to versions. L keeps its state in static members
 * that outlive a test, so the fixture resets them and points the paths at a fresh temporary
 * folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Framework/Localization/L.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::SystemLanguage;
using OrvexGames::L;
using OrvexGames::Language;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace fs = std::filesystem;

constexpr const char* kEnglish =
    R"({"id": "English", "version": 3, "terms": [{"id": "hello", "text": "Hello {name}"}, {"id": "bye", "text": "Bye"}]})";
// The version is a string here and a number in the English pack, so both forms get loaded. "bye"
// is left out on purpose of the lookups that need a term without a French text.
constexpr const char* kFrench = R"({"id": "French", "version": "2", "terms": [{"id": "hello", "text": "Bonjour {name}"}]})";

// A file that cannot be opened reads as "", the same as an empty one.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A device whose built-in resources hold the English and French packs.
class LTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so `folder` can already be used. Without the
    // resets, Init could take the store for loaded and terms of an earlier test could show
    // through.
    LTest() {
        engine::Application::SetPersistentDataPath((folder.Path() / "persistent").string());
        engine::Resources::SetFolder((folder.Path() / "resources").string());
        L::IsInitialized = false;
        L::LanguagePack.reset();
        L::CurrentLanguage = SystemLanguage::English;
    }

    // Both packs are written whatever the index lists, so a test controls what gets loaded through
    // `index` alone.
    void BuiltIn(const std::string& index) {
        folder.Write("resources/Data/Localization/Localization.json", index);
        folder.Write("resources/Data/Localization/English.json", kEnglish);
        folder.Write("resources/Data/Localization/French.json", kFrench);
    }
    fs::path Working(const std::string& file) const { return folder.Path() / "persistent" / "Localization" / file; }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
    testing_support::LogCapture log;
};

TEST_F(LTest, TheFirstRunCopiesTheBuiltInPacksAndReadsThemFromTheWorkingFolder) {
    BuiltIn(R"({"French": 2, "English": 3})");
    L::Init();
    ASSERT_TRUE(L::IsInitialized);
    EXPECT_EQ(L::LOCALIZATION_DATA_PATH, (folder.Path() / "persistent" / "Localization/").generic_string());
    EXPECT_EQ(Read(Working("French.json")), kFrench);
    // The index named French first, yet English comes first here: the order is that of the packs,
    // not of the file.
    EXPECT_THAT(L::GetVersions(), ElementsAre(Pair(SystemLanguage::English, 3), Pair(SystemLanguage::French, 2)));
    // The index is written again in the packs' order, compact.
    EXPECT_EQ(Read(Working("Localization.json")), R"({"English":3,"French":2})");
    EXPECT_EQ(L::T("bye", ""), "Bye");
    L::SetLanguage("French");
    // French has no "bye", so the caller's default is returned and not the English text.
    EXPECT_EQ(L::T("bye", "Au revoir"), "Au revoir");

    // Later starts read the working copy, which edits have changed.
    L::AddTerm(SystemLanguage::French, "bye", "Salut");
    // The edit must reach the disk before the flag is cleared to imitate a new start. That start
    // must then leave the filled working copy alone, or "Salut" would give way to the built-in
    // pack.
    L::SyncLocal(true);
    L::IsInitialized = false;
    L::Init();
    EXPECT_EQ(L::T("bye", ""), "Salut");
}

TEST_F(LTest, AnIndexThatIsMissingOrEmptyIsCopiedAgainAtTheNextStart) {
    BuiltIn("");
    L::Init();
    EXPECT_EQ(Read(Working("Localization.json")), "{}");  // the copy wrote no empty file; the refresh lists no pack
    EXPECT_TRUE(L::LanguagePack->empty());

    // The working index now holds "{}", which names no pack. "Bye" can only come out below if the
    // next start treats that as empty and copies the built-in files again.
    BuiltIn(R"({"English": 3})");
    engine::Resources::SetFolder((folder.Path() / "resources").string());  // an update of the application
    L::IsInitialized = false;
    L::Init();
    EXPECT_EQ(L::T("bye", ""), "Bye");

    // Now the working index is empty and there is no built-in one to copy either, so Init can only
    // log that no configuration is available.
    folder.Write("persistent/Localization/Localization.json", "");
    fs::remove(folder.Path() / "resources/Data/Localization/Localization.json");
    engine::Resources::SetFolder((folder.Path() / "resources").string());
    L::IsInitialized = false;
    L::Init();
    EXPECT_THAT(log.Texts(), Contains("Configuration localziation is not available"));
}

TEST_F(LTest, APackFileThatIsMissingStopsTheRefreshBeforeTheIndexIsWritten) {
    BuiltIn(R"({"English": 3, "French": 2})");
    L::Init();
    folder.Write("persistent/Localization/Localization.json", R"({"German": 1, "English": 3})");
    fs::remove(Working("English.json"));
    L::IsInitialized = false;
    L::Init();
    EXPECT_THAT(log.Entries(), Contains(testing_support::LogEntry{engine::LogLevel::Error, "No language file: English"}));
    // A written index would be compact, as in the first test. The spaces and the order still being
    // there show that the refresh stopped before the write.
    EXPECT_EQ(Read(Working("Localization.json")), R"({"German": 1, "English": 3})");
}

TEST_F(LTest, ResourcesAloneCanFillTheStore) {
    // No resource files exist yet, so the call must leave the store marked as not initialized.
    L::InitFromResources();
    EXPECT_FALSE(L::IsInitialized);

    folder.Write("resources/Data/Localization/Localization.json", R"({"English": 3, "French": 2, "German": 1})");
    // An empty pack file is logged like a missing one, but here it does not stop the load: French
    // is still filled in. German, listed without a file, gets a pack with no terms.
    folder.Write("resources/Data/Localization/English.json", "");
    folder.Write("resources/Data/Localization/French.json", kFrench);
    engine::Resources::SetFolder((folder.Path() / "resources").string());
    L::InitFromResources();
    ASSERT_TRUE(L::IsInitialized);
    EXPECT_THAT(log.Entries(), Contains(testing_support::LogEntry{engine::LogLevel::Error, "No language file: English"}));
    EXPECT_EQ(L::T("hello", SystemLanguage::French, ""), "Bonjour {name}");
    EXPECT_EQ(L::LanguagePack->at(SystemLanguage::German).terms.size(), 0u);
    EXPECT_FALSE(fs::exists(folder.Path() / "persistent" / "Localization"));
}

TEST_F(LTest, TermsAreLookedUpWithTheirTagsReplaced) {
    // Without packs the term's ID comes back even though a default is given.
    EXPECT_EQ(L::T("hello", "Hi"), "hello");  // no packs yet
    L::InitLanguage(SystemLanguage::English);
    L::AddTerm(SystemLanguage::English, "hello", "Hello {name}, {name}!");
    L::AddTerm(SystemLanguage::English, "two", "{name} meets {friend} at {place}");
    // Braces around a line break do not form a tag, so that part stays as it is while {name} after
    // it is replaced.
    L::AddTerm(SystemLanguage::English, "multi", "{na\nme} {name}");
    // A text of this length is returned with its tag untouched.
    L::AddTerm(SystemLanguage::English, "long", std::string(1100, 'x') + "{name}");
    // An empty result means the parser does not know the tag, and the next parser is asked. For
    // {friend}, "people" gives "" and "echo" then gives "Bob".
    L::AddTagParser("people", [](const std::string& tag) { return tag == "name" ? "Ada" : ""; });
    // A second parser under a name already taken is dropped; had it replaced the first, {name}
    // would become "ignored".
    L::AddTagParser("people", [](const std::string&) { return std::string("ignored"); });
    // Returning the tag itself counts as no replacement: {place} yields "place" and the text keeps
    // "{place}".
    L::AddTagParser("echo", [](const std::string& tag) { return tag == "friend" ? "Bob" : tag; });
    struct Case {
        const char* term;
        const char* defaultText;
        std::string expected;
    } cases[] = {
        {"hello", "", "Hello Ada, Ada!"},
        {"two", "", "Ada meets Bob at {place}"},
        {"multi", "", "{na\nme} Ada"},
        {"missing", "", "missing"},
        {"missing", "Fallback {name}", "Fallback Ada"},
        {"long", "", std::string(1100, 'x') + "{name}"},
    };
    // The cases also show that a default text gets its tags replaced, "Fallback {name}" becoming
    // "Fallback Ada", and that an empty default gives way to the term's ID.
    for (const Case& c : cases) EXPECT_EQ(L::T(c.term, c.defaultText), c.expected) << c.term;
    // French has no pack, so the ID wins over the default "x", just as with no packs at all.
    EXPECT_EQ(L::T("hello", SystemLanguage::French, "x"), "hello");
    L::RemoveTagParser("people");
    // With "people" gone only "echo" is left, and it returns "name" unchanged, so the braces stay.
    EXPECT_EQ(L::T("hello", ""), "Hello {name}, {name}!");
    EXPECT_EQ(L::LookupTag("friend"), "Bob");
}

TEST_F(LTest, PacksSurviveASaveAndAReload) {
    // Init is not called here, so the path, with the trailing slash Init would give it, and the
    // folder have to be prepared by hand.
    L::LOCALIZATION_DATA_PATH = (folder.Path() / "persistent").generic_string() + "/";
    fs::create_directories(L::LOCALIZATION_DATA_PATH);
    struct Case {
        bool minify;
        std::vector<std::pair<std::string, std::string>> terms;
    } cases[] = {
        {false, {}},
        {true, {{"a", "plain"}, {"b", ""}}},
        {false, {{"z", "first"}, {"a", "second"}, {"m", "quote \" and \\ slash"}}},
        {true, {{"line", "two\\nlines"}, {"unicode", "caf\xC3\xA9 \xE2\x9C\x93"}}},
    };
    for (const Case& c : cases) {
        L::LanguagePack.emplace();
        L::InitLanguage(SystemLanguage::Dutch);
        Language& pack = L::LanguagePack->at(SystemLanguage::Dutch);
        pack.version = 7;
        for (const auto& [id, text] : c.terms) pack.UpdateTerm(id, text);
        // The first case updates no term, so the pack is marked as changed by hand before it is
        // saved; saving must clear the mark.
        pack.hasUnsavedLocalChanges = true;
        L::SyncLocal(c.minify);
        EXPECT_FALSE(pack.hasUnsavedLocalChanges);
        const std::string saved = Read(L::LanguagePath("Dutch"));
        // A minified file holds no line break, and one that is not minified holds at least one,
        // even for a pack without terms.
        EXPECT_EQ(saved.find('\n') == std::string::npos, c.minify) << saved;
        // A copy, because the refresh reloads the store that `pack` refers into.
        const Language written = pack;
        L::RefreshLanguagePacks();
        const Language& read = L::LanguagePack->at(SystemLanguage::Dutch);
        EXPECT_EQ(read.version, 7);
        EXPECT_EQ(read.ID, SystemLanguage::Dutch);
        EXPECT_EQ(read.terms, written.terms) << saved;
        EXPECT_EQ(Read(L::LanguagePath("Localization")), R"({"Dutch":7})");
    }
    // The last case stored a backslash followed by an "n"; the lookup gives a real line break.
    EXPECT_EQ(L::LanguagePack->at(SystemLanguage::Dutch).FindText("line", ""), "two\nlines");
}

TEST_F(LTest, PackFilesThatCannotBeReadAreRefusedAndLeaveThePackAsItWas) {
    struct Case {
        const char* json;
        bool valid;
    } cases[] = {
        {R"({"id": "French", "terms": []})", true},
        {R"({"id": "French", "terms": {}})", true},
        {R"({"id": "French", "version": "12", "terms": []})", true},
        {R"({"terms": []})", false},
        {R"({"id": "French"})", false},
        {R"({"id": "Klingon", "terms": []})", false},
        {R"({"id": "French", "version": "twelve", "terms": []})", false},
        {R"({"id": "French", "version": 99999999999, "terms": []})", false},
        {R"({"id": "French", "terms": [{"id": "a", "text": "1"}, {"id": "a", "text": "2"}]})", false},
        {R"(not json)", false},
    };
    for (const Case& c : cases) {
        Language pack;
        // A pack that already has a term shows both outcomes: a valid file replaces the terms, so
        // "kept" disappears, while a refused one must leave them. The file with "a" twice turns
        // out bad only at its second entry, so nothing may be taken over before the whole file is
        // accepted.
        pack.UpdateTerm("kept", "yes");
        if (c.valid) {
            EXPECT_NO_THROW(pack.Load(c.json)) << c.json;
            EXPECT_TRUE(pack.terms.empty()) << c.json;
        } else {
            EXPECT_ANY_THROW(pack.Load(c.json)) << c.json;
            EXPECT_EQ(pack.FindText("kept", ""), "yes") << c.json;
        }
    }
    // The language passed in is English, but the ID in the JSON decides.
    EXPECT_EQ(Language::FromJSON(SystemLanguage::English, R"({"id": "French", "version": "12", "terms": []})").ID,
              SystemLanguage::French);
}

TEST_F(LTest, TermsAreEditedInOneOrEveryPack) {
    L::InitLanguage(SystemLanguage::English);
    L::InitLanguage(SystemLanguage::French);
    Language& english = L::LanguagePack->at(SystemLanguage::English);
    Language& french = L::LanguagePack->at(SystemLanguage::French);
    L::AddTerm("title", "Title");
    // "title" already has a text, and adding does not overwrite it.
    english.AddTerm("title", "Ignored");
    english.AddTerm("new");
    L::AddTerm(SystemLanguage::German, "title", "Titel");  // no pack: nothing
    EXPECT_EQ(english.FindText("title", ""), "Title");
    // "title" has a text and "new" has none, so 1 of 2 terms is 50 percent.
    EXPECT_EQ(english.TranslationProgress(), 50);
    L::AddTerm("title");
    // A term that exists with an empty text returns "", not the default, which is kept for absent
    // terms.
    EXPECT_EQ(french.FindText("title", "none"), "");

    log.Clear();
    // Three terms meet two strings: the pairs a/A and b/B are stored, the mismatch is logged, and
    // "c" is not added at all.
    L::LoadLanguageData(SystemLanguage::French, {"a", "b", "c"}, {"A", "B"});
    EXPECT_THAT(log.Texts(), ElementsAre("Terms and Strings are out of sync for : French"));
    EXPECT_EQ(french.FindText("b", ""), "B");
    EXPECT_EQ(french.FindText("c", "none"), "none");
    // French holds "a", "b" and the empty "title": 2 of 3 filled, cut down to 66.
    EXPECT_EQ(french.TranslationProgress(), 66);
    L::RemoveTerm("a");
    EXPECT_EQ(french.FindText("a", "gone"), "gone");
    EXPECT_EQ(Language::UNKNOWN.ID, SystemLanguage::Unknown);
    EXPECT_EQ(Language::UNKNOWN.TranslationProgress(), 0);
}

TEST_F(LTest, LanguagesAreChosenSavedFromJSONAndDeleted) {
    BuiltIn(R"({"English": 3, "French": 2})");
    L::Init();
    // An empty name and "Unknown" are ignored and keep the current language, whereas a name that
    // is no language at all throws.
    L::SetLanguage("");
    L::SetLanguage("Unknown");
    EXPECT_EQ(L::CurrentLanguage, SystemLanguage::English);
    EXPECT_THROW(L::SetLanguage("Elvish"), std::invalid_argument);
    // A language without a pack can still be chosen; callers of GetLanguage must then expect null.
    L::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(L::GetLanguage(), nullptr);
    L::SetLanguage("French");
    EXPECT_EQ(L::GetLanguage()->ID, SystemLanguage::French);

    // The French entry replaces the pack and raises its version to 5. The German one has an empty
    // source and does not reach the index. Files and index are written by this call, without a
    // separate SyncLocal.
    L::LanguagesFromJSON(R"([{"language": "French", "source": {"id": "French", "version": 5, "terms": [{"id": "x", "text": "X"}]}},
                             {"language": "German", "source": {}}])");
    EXPECT_EQ(L::T("x", ""), "X");
    EXPECT_EQ(Read(Working("Localization.json")), R"({"English":3,"French":5})");
    EXPECT_THAT(Read(Working("French.json")), ::testing::HasSubstr(R"("version":5)"));

    folder.Write("persistent/Localization/French.json.meta", "meta");
    L::DeleteLanguage(SystemLanguage::French);
    EXPECT_FALSE(fs::exists(Working("French.json")));
    EXPECT_FALSE(fs::exists(Working("French.json.meta")));
    EXPECT_EQ(Read(Working("Localization.json")), R"({"English":3})");
    // French is still the chosen language, but its pack is gone.
    EXPECT_EQ(L::GetLanguage(), nullptr);
}

TEST_F(LTest, InTheEditorThePacksAreTheSourceFolderAndReloadEachTime) {
    const fs::path previous = fs::current_path();
    // The source path is relative, so the process's working directory is moved into the temporary
    // folder. It has to be put back at the end because other tests run in the same process.
    fs::current_path(folder.Path());
    engine::Application::SetEditor(true);
    engine::Application::SetStreamingAssetsPath((folder.Path() / "StreamingAssets").string());
    L::Init();
    EXPECT_TRUE(fs::is_directory(folder.Path() / "StreamingAssets"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / L::LOCALIZATION_SOURCE_DATA_PATH));
    EXPECT_EQ(L::LOCALIZATION_DATA_PATH, L::LOCALIZATION_SOURCE_DATA_PATH);
    folder.Write(std::string(L::LOCALIZATION_SOURCE_DATA_PATH) + "Localization.json", R"({"English": 3})");
    folder.Write(std::string(L::LOCALIZATION_SOURCE_DATA_PATH) + "English.json", kEnglish);
    // IsInitialized is not cleared before this second call: in the editor Init loads again
    // regardless.
    L::Init();
    EXPECT_EQ(L::T("bye", ""), "Bye");
    fs::current_path(previous);
}

}  // namespace
