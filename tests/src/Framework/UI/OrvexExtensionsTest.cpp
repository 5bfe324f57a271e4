/*
 * Checks small helpers on numbers, texts and scene objects. The number and text helpers are plain
 * functions of their input and need no engine. The sort order and shortcut tests share a fixture
 * with a running engine and a root object, and build their own tree below it. Sort orders are
 * changed in place, so each expectation in that test depends on the calls before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "Framework/UI/OrvexExtensions.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UserActions.h"

namespace ui_test {
namespace {

using engine::GameObject;
using OrvexGames::OrvexExtensions;

struct NumberCase {
    std::int32_t number;
    const char* grouped;
    const char* shortened;
};

// The short form reads as the grouped text with points for commas, the last two digits cut and
// each ".0" removed. So 1,050 becomes 1.0 and then 1K, and 1,000,000 becomes 1.000.0 and then
// 100K. Numbers below 1000 in size stay as they are. The smallest int32 has its own row because
// its absolute value does not fit the type.
TEST(OrvexExtensionsTest, NumberTexts) {
    const NumberCase cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {-999, "-999", "-999"},
        {1000, "1,000", "1K"},
        {1050, "1,050", "1K"},
        {1234, "1,234", "1.2K"},
        {9999, "9,999", "9.9K"},  // cut, not rounded
        {12345, "12,345", "12.3K"},
        {123456, "123,456", "123.4K"},
        {-1234, "-1,234", "-1.2K"},
        {1000000, "1,000,000", "100K"},  // every ".0" goes
        {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648", "-2.147.483.6K"},
        {std::numeric_limits<std::int32_t>::max(), "2,147,483,647", "2.147.483.6K"},
    };
    for (const NumberCase& one : cases) {
        EXPECT_EQ(OrvexExtensions::KFormat(one.number), one.grouped) << one.number;
        EXPECT_EQ(OrvexExtensions::KFormatShort(one.number), one.shortened) << one.number;
    }
}

TEST(OrvexExtensionsTest, EmptyTexts) {
    EXPECT_TRUE(OrvexExtensions::IsEmpty(std::nullopt));
    EXPECT_TRUE(OrvexExtensions::IsEmpty(""));
    // A blank counts as content: nothing is trimmed before the check.
    EXPECT_FALSE(OrvexExtensions::IsEmpty(" "));
    EXPECT_TRUE(OrvexExtensions::NotEmpty(std::string("a")));
    EXPECT_FALSE(OrvexExtensions::NotEmpty(std::nullopt));
}

class OrvexExtensionsScene : public ::testing::Test {
protected:
    engine::Engine engine;
    GameObject* root = GameObject::Create("Effect");
};

// One layer is worth 500 orders, subtracted from what the renderer has now: layer 2 takes 10 to 10
// - 1000 = -990 and -3 to -1003.
TEST_F(OrvexExtensionsScene, SortOrdersGoDownByLayerForEveryRendererInTheTree) {
    auto* own = root->AddComponent<engine::SpriteRenderer>();
    own->SetSortingOrder(10);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    // The mesh sits below an inactive object, so a search limited to active ones would miss it.
    hidden->SetActive(false);
    GameObject* deep = GameObject::Create("Deep");
    deep->transform()->SetParent(hidden->transform());
    auto* mesh = deep->AddComponent<engine::MeshRenderer>();
    mesh->SetSortingOrder(-3);

    // Layer 0 subtracts nothing, which also shows that the order is shifted and not replaced.
    OrvexExtensions::UpdateSpriteSortOrder(root, 0);
    EXPECT_EQ(own->sortingOrder(), 10);
    OrvexExtensions::UpdateSpriteSortOrder(root, 2);
    EXPECT_EQ(own->sortingOrder(), -990);
    EXPECT_EQ(mesh->sortingOrder(), -1003);
    // A negative layer raises the order: -990 + 500 = -490.
    OrvexExtensions::UpdateSpriteSortOrder(root, -1);  // calls add up
    EXPECT_EQ(own->sortingOrder(), -490);

    // Far layers saturate instead of wrapping round.
    OrvexExtensions::UpdateSpriteSortOrder(root, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(own->sortingOrder(), std::numeric_limits<std::int32_t>::min());
    // Both renderers are at the minimum now. 500 times this layer lifts them far beyond the int32
    // range, so the result stops at the maximum; 32-bit arithmetic could not hold the product.
    OrvexExtensions::UpdateSpriteSortOrder(root, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(mesh->sortingOrder(), std::numeric_limits<std::int32_t>::max());
    // A null root must be accepted and do nothing.
    OrvexExtensions::UpdateSpriteSortOrder(nullptr, 1);
}

TEST_F(OrvexExtensionsScene, ShortcutsToChildrenComponentsAndClicks) {
    // The tree is Effect, Panel, Icon, with the button on the root and the image on the icon, so a
    // lookup that strays to another level gives a different answer.
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(root->transform());
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetParent(panel->transform());
    auto* image = icon->AddComponent<engine::Image>();
    auto* button = root->AddComponent<engine::Button>();

    EXPECT_EQ(OrvexExtensions::F(button, "Panel/Icon"), icon);
    EXPECT_EQ(OrvexExtensions::F(button, "Icon"), nullptr);  // not a direct child
    EXPECT_EQ(OrvexExtensions::F(nullptr, "Panel"), nullptr);

    EXPECT_EQ(OrvexExtensions::G<engine::Image>(icon), image);
    EXPECT_EQ(OrvexExtensions::G<engine::Image>(icon->transform()), image);
    EXPECT_EQ(OrvexExtensions::G<engine::Button>(static_cast<engine::Component*>(image)), nullptr);
    EXPECT_EQ(OrvexExtensions::G<engine::Image>(static_cast<engine::Transform*>(nullptr)), nullptr);

    int clicks = 0;
    OrvexExtensions::C(*button, engine::UiAction([&clicks] { ++clicks; }));
    engine::UserActions::Click(*button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
