/*
 * Checks the spray brush's random stamps, first with fixed draws that make the corners
 * predictable, then with seeded generators to show that a stroke can be repeated.
 */
#include "Framework/Drawing/Brushes/SprayBrush.h"

#include <gtest/gtest.h>

#include "BrushStamps.h"

namespace drawing_test {
namespace {

using engine::Vector3;

TEST(SprayBrushTest, AStampIsTheShapeTurnedByTheFirstDrawAtTheDepthOfTheSecond) {
    ColoringBookScene scene;
    scene.Enable();
    Game::Drawing::ColoringBook& book = *scene.book;
    // The first draw of 0 leaves the shape unturned; the second, 0.5, puts it halfway through the
    // depth range, at 0.3 + 0.35 = 0.65.
    FixedValues values{{0, 0.5}};
    book.SprayBrush->SetRandom(values.Source());
    book.SwitchToSprayBrush();
    book.SetRadius(10);
    scene.Press({4, 2});
    EXPECT_EQ(values.draws, 2);
    const float z = 0.3f + 0.7f * 0.5f;
    // The unturned shape stands on a corner: at radius 10 its corners lie 15 straight above,
    // right, left and below (4, 2).
    ExpectCorners(CornersFrom(book, 0), {{4, 17, z}, {19, 2, z}, {-11, 2, z}, {4, -13, z}});
    EXPECT_EQ(book.mesh()->GetUVs(),
              (std::vector<engine::Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
}

TEST(SprayBrushTest, TheSameSeedSpraysTheSameStrokeAndAnotherSeedAnother) {
    std::vector<std::vector<Vector3>> strokes;
    for (const std::uint64_t seed : {7u, 7u, 8u}) {
        ColoringBookScene scene;
        scene.Enable();
        scene.book->SprayBrush->SetRandom(Game::Drawing::Brushes::BrushRandom(seed));
        scene.book->SwitchToSprayBrush();
        scene.Stroke({{0, 0}, {60, 0}});
        strokes.push_back(CornersFrom(*scene.book, 0));
    }
    // Stamps fall at 0 for the press, then at 0, 15 and 30. The point at 45 is no more than a
    // spacing from the end at 60, so it still waits. Four stamps have 16 corners.
    EXPECT_EQ(strokes[0].size(), 4u * 4);  // the press, then from it every 15 units short of the end
    EXPECT_EQ(strokes[0], strokes[1]);
    EXPECT_NE(strokes[0], strokes[2]);
    for (const Vector3& corner : strokes[0]) {
        EXPECT_GE(corner.z, 0.3f);
        EXPECT_LT(corner.z, 1.0f);
    }
}

}  // namespace
}  // namespace drawing_test
