/*
 * Checks the comparison, cloning and material update of the two properties made of four floats.
 * Two properties count as equal if they are of the same class and their values differ by less than
 * a small squared distance; their ids play no part. Clones are what a later comparison or material
 * update works on, so they must keep class, id and value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/Drawing/ColorProp.h"
#include "Framework/Drawing/VectorProp.h"
#include "platform/engine/resources/Material.h"

namespace drawing_test {
namespace {

using engine::Color;
using engine::Vector4;
using Game::Drawing::ColorProp;
using Game::Drawing::VectorProp;

TEST(FourFloatPropTest, ValuesAreTheSameBelowASquaredDifferenceOf1e10AndOnlyWithinTheirOwnClass) {
    const ColorProp colour("_Color", Color(1, 0, 0, 1));
    const VectorProp vector("_Offset", Vector4(1, 0, 0, 1));
    struct Case {
        const char* what;
        float second;
        bool same;
    };
    const Case cases[] = {
        {"equal", 1, true},
        {"squared difference below 1e-10", 1 - 5e-6f, true},
        {"squared difference 1e-6", 0.999f, false},
    };
    for (const Case& c : cases) {
        // The id "other" differs on purpose, and only the fourth component varies, so that
        // component must be part of the comparison.
        EXPECT_EQ(colour.AreValuesTheSame(ColorProp("other", Color(1, 0, 0, c.second))), c.same) << c.what;
        EXPECT_EQ(vector.AreValuesTheSame(VectorProp("other", Vector4(1, 0, 0, c.second))), c.same) << c.what;
    }
    // Same id and same four numbers, yet unequal because the classes differ.
    EXPECT_FALSE(colour.AreValuesTheSame(VectorProp("_Color", Vector4(1, 0, 0, 1))));
    EXPECT_FALSE(vector.AreValuesTheSame(ColorProp("_Offset", Color(1, 0, 0, 1))));
}

TEST(FourFloatPropTest, ACloneIsOfTheSameClassAndItsValueGoesToTheMaterialUnderItsId) {
    const ColorProp colour("_Tint", Color(0.25f, 0.5f, 0.75f, 1));
    const VectorProp vector("_Offset", Vector4(1, 2, 3, 4));
    // Clone returns a base pointer; the cast gives null if the copy had lost its class.
    const auto colourCopy = std::dynamic_pointer_cast<ColorProp>(colour.Clone());
    const auto vectorCopy = std::dynamic_pointer_cast<VectorProp>(vector.Clone());
    ASSERT_TRUE(colourCopy && vectorCopy);
    EXPECT_EQ(colourCopy->Id(), "_Tint");
    EXPECT_EQ(vectorCopy->Id(), "_Offset");
    EXPECT_TRUE(colourCopy->AreValuesTheSame(colour));
    EXPECT_TRUE(vectorCopy->AreValuesTheSame(vector));

    // The material has no shader, and it still stores and returns values by id.
    engine::Material material(nullptr);
    colourCopy->UpdateMaterial(material);
    vectorCopy->UpdateMaterial(material);
    EXPECT_EQ(material.GetColor("_Tint"), colour.Value());
    EXPECT_EQ(material.GetVector("_Offset"), vector.Value());
}

}  // namespace
}  // namespace drawing_test
