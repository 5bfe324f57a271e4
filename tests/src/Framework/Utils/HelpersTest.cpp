/*
 * Checks a set of static helpers: reading a file or URL as text, weighted random choice, listing
 * files, folders and resources, and validating user names and e-mail addresses. Several tests run
 * through a table of cases and print the failing one's name or text. The fixture supplies an
 * engine, a temporary folder and a log capture, and a loopback server serves that folder where a
 * URL has to be read. The two validation tests need none of this and run without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Utils/Helpers.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace utils_test {
namespace {

using engine::RuntimePlatform;
using OrvexGames::Helpers;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class HelpersTest : public ::testing::Test {
protected:
    engine::Engine engine;
    testing_support::TemporaryFolder folder;
    testing_support::LogCapture log;
};

// The platform is part of the input: the same file URL is read on Android but counts as an absent
// file on IPhonePlayer, and a missing file is logged on the former alone.
struct OpenCase {
    const char* name;
    RuntimePlatform platform;
    std::string path;
    const char* text;
    std::vector<std::string> logged;
};

TEST_F(HelpersTest, OpenFileSyncReadsFilesAndUrlsOrGivesEmptyText) {
    const auto file = folder.Write("Localization.json", "{\"a\": 1}");
    testing_support::LoopbackServer server(folder.Path());
    const std::string missing = (folder.Path() / "missing.json").string();
    const OpenCase cases[] = {
        {"file", RuntimePlatform::IPhonePlayer, file.string(), "{\"a\": 1}", {}},
        {"missing file", RuntimePlatform::IPhonePlayer, missing, "", {}},
        {"missing on Android", RuntimePlatform::Android, missing, "", {"Could not find file '" + missing + "'."}},
        {"file URL on Android", RuntimePlatform::Android, "file://" + file.string(), "{\"a\": 1}", {}},
        {"URL elsewhere is no file", RuntimePlatform::IPhonePlayer, "file://" + file.string(), "", {}},
        {"served", RuntimePlatform::Android, server.Url("/Localization.json"), "{\"a\": 1}", {}},
        {"not served", RuntimePlatform::Android, server.Url("/missing.json"), "", {"HTTP 404"}},
        {"a folder", RuntimePlatform::IPhonePlayer, folder.Path().string(), "",
         {"Could not read file '" + folder.Path().string() + "'."}},
    };
    for (const OpenCase& one : cases) {
        log.Clear();
        engine::Application::SetPlatform(one.platform);
        EXPECT_EQ(Helpers::OpenFileSync(one.path), one.text) << one.name;
        EXPECT_EQ(log.Texts(), one.logged) << one.name;
    }
}

// Reads a served file inside a frame, where no HTTP pump runs.
class ReadsInAFrame final : public engine::Component {
public:
    std::string url;
    std::string text;
    void Update() override {
        if (text.empty()) text = Helpers::OpenFileSync(url);
    }
};

TEST_F(HelpersTest, OpenFileSyncWaitsForAUrlInsideAFrame) {
    folder.Write("pack.json", "{}");
    testing_support::LoopbackServer server(folder.Path());
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<ReadsInAFrame>();
    reader->url = server.Url("/pack.json");
    // The read has to block within this single tick, since the text is checked right after it.
    engine.Tick(0.1f);
    EXPECT_EQ(reader->text, "{}");
}

TEST_F(HelpersTest, WeightedRandomIndexDrawsByWeight) {
    std::array<int, 3> counts{};
    // The weights add up to 4, so 4000 draws should give about 1000, 0 and 3000. The standard
    // deviation is about 27, which makes the margin of 120 more than four of them.
    for (int draw = 0; draw < 4000; ++draw) ++counts[static_cast<std::size_t>(Helpers::WeightedRandomIndex({1, 0, 3}))];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[2], 3000, 120);

    // The draw against the running sums: 0 and a quarter still give the first.
    for (const auto& [draw, index] : {std::pair{0u, 0}, {1073741823u, 0}, {1200000000u, 2}, {4294967295u, 2}}) {
        // The running sums are 1, 1 and 4. 1200000000 is about 0.28 of the 32-bit range, or 1.12
        // out of 4, which is past the first two sums and gives index 2. Index 1 adds nothing to
        // the sum, so no draw lands on it.
        engine::Random::SetSource([draw = draw] { return draw; });
        EXPECT_EQ(Helpers::WeightedRandomIndex({1, 0, 3}), index) << draw;
    }
    EXPECT_EQ(Helpers::WeightedRandomIndex({}), -1);
}

TEST_F(HelpersTest, FilesAndFoldersDirectlyInAFolder) {
    for (const char* name : {"a.json", "b.txt", "c.json.meta", "d.meta", "sub/e.json", "x.y/f.json", "Main.prefab",
                             "Main.prefab.meta", "sub/Deep.prefab"}) {
        folder.Write(name, "");
    }
    const auto path = folder.Path();
    // Names come back without their extension and .meta files are left out; c.json.meta does not
    // count as a .json file either.
    EXPECT_THAT(Helpers::GetFiles(path, ""), UnorderedElementsAre("a", "b", "Main"));
    EXPECT_THAT(Helpers::GetFiles(path, ".json"), ElementsAre("a"));
    EXPECT_THAT(Helpers::GetFolders(path), ElementsAre("sub"));
    const auto prefabs = Helpers::GetPrefabsInFolder(path);
    ASSERT_TRUE(prefabs.has_value());
    ASSERT_EQ(prefabs->size(), 1u);
    EXPECT_EQ(prefabs->front().path().filename(), "Main.prefab");

    // A missing folder gives no value here, while the other two listings throw.
    EXPECT_EQ(Helpers::GetPrefabsInFolder(path / "none"), std::nullopt);
    EXPECT_THROW(Helpers::GetFiles(path / "none", ""), std::filesystem::filesystem_error);
    EXPECT_THROW(Helpers::GetFolders(path / "none"), std::filesystem::filesystem_error);
}

TEST_F(HelpersTest, ResourcesListedByFolderAndType) {
    folder.Write("Resources/Data/Levels/One.json", "1");
    folder.Write("Resources/Data/Levels/Two.txt", "2");
    engine::Resources::SetFolder((folder.Path() / "Resources").string());
    // The old entry shows that the list is emptied before it is filled.
    std::vector<std::string> list{"stale"};
    Helpers::GetResourcesListInFolder(list, "Data/Levels");
    EXPECT_THAT(list, ElementsAre("One", "Two"));
    Helpers::GetResourcesListInFolder<engine::TextAsset>(list, "Data/Nowhere");
    EXPECT_THAT(list, IsEmpty());
}

struct ValidCase {
    std::string text;
    bool valid;
};

TEST(HelpersValidationTest, UserNames) {
    // Accepted names begin with a letter, go on with letters, digits, underscores or hyphens, and
    // have 2 to 1024 characters. The last two cases sit on that limit: 1 + 1023 is accepted, 1 +
    // 1024 is not.
    const ValidCase cases[] = {
        {"ab", true},     {"Kim_2-b", true}, {"a", false},   {"2ab", false},  {"_ab", false},
        {"ab c", false},  {"ab\n", false},   {"ab.", false}, {"", false},     {"äb", false},
        {"a" + std::string(1023, 'b'), true}, {"a" + std::string(1024, 'b'), false},
    };
    for (const ValidCase& one : cases) EXPECT_EQ(Helpers::IsValidUsername(one.text), one.valid) << one.text;
}

TEST(HelpersValidationTest, EMailAddresses) {
    // Endings of two and three letters pass here, those of one and five do not, and an IPv4
    // address is accepted. The suffix @x.com has 6 characters, so 1018 before it reach the limit
    // of 1024 and 1019 exceed it. The last case, 1000 + 1 + 17 = 1018, is short enough and fails
    // for a domain without a dot.
    const ValidCase cases[] = {
        {"a@x.com", true},
        {"first.last+tag@mail.example.org", true},
        {"o'neil!#$%&*/=?^_`{|}~-@x.co", true},
        {"a@10.0.0.1", true},
        {"a@x.com\n", false},
        {"a@x.c", false},
        {"a@x.comma", false},
        {"a..b@x.com", false},
        {".a@x.com", false},
        {"a@x", false},
        {"a@@x.com", false},
        {"a b@x.com", false},
        {"", false},
        {std::string(1018, 'a') + "@x.com", true},  // 1,024 characters
        {std::string(1019, 'a') + "@x.com", false},
        {std::string(1000, 'a') + "@" + std::string(17, 'b'), false},
    };
    for (const ValidCase& one : cases) EXPECT_EQ(Helpers::IsValidEMail(one.text), one.valid) << one.text;
}

}  // namespace
}  // namespace utils_test
