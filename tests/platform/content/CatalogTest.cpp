/*
 * Checks how catalog JSON becomes a Catalog, without reading a file: the text is given directly
 * and a fixed location stands for where it came from. Good text has to yield entries with resolved
 * addresses, kinds, sizes and dependencies. Bad text has to yield a null catalog and an error
 * naming the catalog and the reason. The bad inputs form a table run through one parameterised
 * test, so a new rejection rule needs only a new row.
 */
#include "platform/content/Catalog.h"

#include <gtest/gtest.h>

namespace content {
namespace {

// The folder of this address is the base for the entries' files: "boot/a.lua" becomes
// "/content/builtin/boot/a.lua". The full address also opens each expected error text.
const Location kWhere{Location::Source::File, "/content/builtin/catalog.json"};

TEST(CatalogTest, ReadsEntriesAndIgnoresUnknownFields) {
    std::string error;
    // "format" and "note" are the fields to be ignored. The logo's key appears twice on purpose,
    // with different files.
    const auto catalog = Catalog::Parse(R"({
        "format": 2,
        "entries": [
            { "key": "boot/a.lua", "file": "boot/a.lua", "kind": "text", "note": "hand-written" },
            { "key": "shell/Prefabs/Main.prefab", "file": "Prefabs/Main.json", "kind": "template",
              "size": 900, "dependencies": ["shell/Sprites/logo.png"] },
            { "key": "shell/Sprites/logo.png", "file": "Sprites/old.png", "kind": "sprite" },
            { "key": "shell/Sprites/logo.png", "file": "Sprites/logo.png", "kind": "sprite", "size": 0 }
        ] })",
                                        kWhere, error);
    ASSERT_NE(catalog, nullptr) << error;

    // Four entries give three keys, since the repeated key is listed once.
    EXPECT_EQ(catalog->Keys(), (std::vector<std::string>{"boot/a.lua", "shell/Prefabs/Main.prefab",
                                                         "shell/Sprites/logo.png"}));
    const CatalogEntry* text = catalog->Find("boot/a.lua");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, AssetKind::Text);
    EXPECT_EQ(text->location.address, "/content/builtin/boot/a.lua");
    // The entry has neither a size nor dependencies; they read as 0 and an empty list instead of
    // failing the parse.
    EXPECT_EQ(text->size, 0u);
    EXPECT_TRUE(text->dependencies.empty());

    const CatalogEntry* prefab = catalog->Find("shell/Prefabs/Main.prefab");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->kind, AssetKind::Template);
    EXPECT_EQ(prefab->size, 900u);
    EXPECT_EQ(prefab->dependencies, std::vector<std::string>{"shell/Sprites/logo.png"});

    // The later entry for a key replaces the earlier one, so the address ends in logo.png and not
    // in old.png.
    EXPECT_EQ(catalog->Find("shell/Sprites/logo.png")->location.address, "/content/builtin/Sprites/logo.png");
    EXPECT_EQ(catalog->Find("boot/b.lua"), nullptr);
}

// One entry per kind name, with its key as the message, so that a failure tells which name was
// mapped wrongly.
TEST(CatalogTest, ReadsEveryKind) {
    std::string error;
    const auto catalog = Catalog::Parse(R"({ "entries": [
        { "key": "a", "file": "a", "kind": "text" }, { "key": "b", "file": "b", "kind": "template" },
        { "key": "c", "file": "c", "kind": "sprite" }, { "key": "d", "file": "d", "kind": "soundList" },
        { "key": "e", "file": "e", "kind": "mixer" }, { "key": "f", "file": "f", "kind": "scene" },
        { "key": "g", "file": "g", "kind": "audioClip" } ] })",
                                        kWhere, error);
    ASSERT_NE(catalog, nullptr) << error;
    const std::vector<std::pair<std::string, AssetKind>> expected{
        {"a", AssetKind::Text},      {"b", AssetKind::Template}, {"c", AssetKind::Sprite},
        {"d", AssetKind::SoundList}, {"e", AssetKind::Mixer},    {"f", AssetKind::Scene},
        {"g", AssetKind::AudioClip}};
    for (const auto& [key, kind] : expected) EXPECT_EQ(catalog->Find(key)->kind, kind) << key;
}

// One row of the table: `name` becomes the test's name, so it has to be unique and made of letters
// and digits; `error` is the reason without the common prefix.
struct InvalidCase {
    std::string name;
    std::string text;
    std::string error;
};

// GoogleTest finds this by argument lookup and prints the short name in place of the raw bytes of
// the struct.
void PrintTo(const InvalidCase& invalid, std::ostream* out) { *out << invalid.name; }

class CatalogInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(CatalogInvalidTest, IsRejectedWithTheReason) {
    std::string error;
    EXPECT_EQ(Catalog::Parse(GetParam().text, kWhere, error), nullptr);
    // Compares the whole message, so a change of wording in the parser has to be made in the table
    // too.
    EXPECT_EQ(error, "Catalog /content/builtin/catalog.json: " + GetParam().error);
}

// Entries are counted from 0 in the messages. FileClimbsOut puts a good entry first, so its error
// names entry 1 and shows that a single bad entry rejects the whole catalog.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogInvalidTest,
    ::testing::Values(
        InvalidCase{"NotJson", "<html>", "not JSON"},
        InvalidCase{"NoEntries", R"({ "items": [] })", R"(no "entries" list)"},
        InvalidCase{"EntriesNotAList", R"({ "entries": {} })", R"(no "entries" list)"},
        InvalidCase{"EntryNotAnObject", R"({ "entries": [ "a" ] })", "entry 0 is not an object"},
        InvalidCase{"MissingKey", R"({ "entries": [ { "file": "a", "kind": "text" } ] })", R"(entry 0 has no "key" text)"},
        InvalidCase{"MissingFile", R"({ "entries": [ { "key": "a", "kind": "text" } ] })", R"(entry 0 has no "file" text)"},
        InvalidCase{"UnknownKind", R"({ "entries": [ { "key": "a", "file": "a", "kind": "font" } ] })",
                    R"(entry 0 'a' has the unknown kind "font")"},
        InvalidCase{"NegativeSize", R"({ "entries": [ { "key": "a", "file": "a", "kind": "text", "size": -1 } ] })",
                    R"(entry 0 'a' has a "size" that is not a byte count)"},
        InvalidCase{"DependenciesNotKeys",
                    R"({ "entries": [ { "key": "a", "file": "a", "kind": "text", "dependencies": [1] } ] })",
                    "entry 0 'a' has a dependency that is not a key"},
        InvalidCase{"FileClimbsOut",
                    R"({ "entries": [ { "key": "a", "file": "a", "kind": "text" },
                                      { "key": "b", "file": "../../etc/passwd", "kind": "text" } ] })",
                    R"(entry 1 'b' has the file "../../etc/passwd" outside the catalog's folder)"},
        InvalidCase{"FileIsAbsolute", R"({ "entries": [ { "key": "a", "file": "/etc/passwd", "kind": "text" } ] })",
                    R"(entry 0 'a' has the file "/etc/passwd" outside the catalog's folder)"}),
    [](const ::testing::TestParamInfo<InvalidCase>& invalid) { return invalid.param.name; });

}  // namespace
}  // namespace content
