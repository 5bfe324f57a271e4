/*
 * Checks how text assets are loaded by path from a temporary folder tree. The fixture writes the
 * files and then points Resources at the tree's Resources subfolder, so each test begins with the
 * same content. Single loads are compared by pointer and by text, folder listings by name and
 * order. Secret.txt lies beside that subfolder, so the paths that climb out of it have a real file
 * to miss.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/TextAsset.h"
#include "support/TemporaryFolder.h"

namespace engine_test {
namespace {

using engine::Resources;
using engine::TextAsset;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class T>
std::vector<std::string> Names(const std::vector<std::shared_ptr<const T>>& assets) {
    std::vector<std::string> names;
    for (const auto& asset : assets) names.push_back(asset->name());
    return names;
}

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        folder.Write("Resources/Data/Localization/Localization.json", R"({"languages": ["English"]})");
        folder.Write("Resources/Data/Localization/English.json", "{}");
        folder.Write("Resources/Data/Localization/Old/German.txt", "alt");
        folder.Write("Resources/Data/Localization/logo.png", "not text");
        folder.Write("Resources/Data/AssetPoolMap.bytes", "map");
        folder.Write("Secret.txt", "outside");
        Resources::SetFolder((folder.Path() / "Resources").string());
    }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
};

TEST_F(ResourcesTest, ATextAssetLoadsByItsPathWithoutExtensionOnce) {
    const auto index = Resources::Load<TextAsset>("Data/Localization/Localization");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->name(), "Localization");
    EXPECT_EQ(index->text(), R"({"languages": ["English"]})");
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Localization/Localization"), index);  // shared
    EXPECT_EQ(Resources::Load<TextAsset>("Data/AssetPoolMap")->text(), "map");

    // A file that is no text asset, a missing file, a folder, two paths that climb out, an empty
    // path and one with a leading slash all have to give null rather than throw.
    const char* nothing[] = {"Data/Localization/logo", "Data/Localization/Missing", "Data/Localization",
                             "../Secret", "Data/../../Secret", "", "/Secret"};
    for (const char* path : nothing) EXPECT_EQ(Resources::Load(path), nullptr) << path;
}

TEST_F(ResourcesTest, AFolderListsItsResourcesAndThoseBelowInPathOrder) {
    // The order follows the whole path, not the bare name: German lies in Old/, and "Old" sorts
    // after "Localization".
    EXPECT_THAT(Names(Resources::LoadAll("Data/Localization")), ElementsAre("English", "Localization", "German"));
    EXPECT_THAT(Names(Resources::LoadAll<TextAsset>("Data")),
                ElementsAre("AssetPoolMap", "English", "Localization", "German"));
    // A path that names a file instead of a folder lists just that asset.
    EXPECT_THAT(Names(Resources::LoadAll("Data/AssetPoolMap")), ElementsAre("AssetPoolMap"));
    EXPECT_THAT(Resources::LoadAll("Nowhere"), IsEmpty());
    EXPECT_THAT(Resources::LoadAll(".."), IsEmpty());

    Resources::SetFolder("");
    EXPECT_THAT(Resources::LoadAll(""), IsEmpty());
}

}  // namespace
}  // namespace engine_test
