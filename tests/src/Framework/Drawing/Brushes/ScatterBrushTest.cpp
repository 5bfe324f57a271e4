#include "Framework/Drawing/Brushes/ScatterBrush.h"

#include <gtest/gtest.h>

#include "BrushStamps.h"

namespace drawing_test {
namespace {

using engine::Vector3;

TEST(ScatterBrushTest, APlotIsFiveStampsOfFiveDrawsEach) {
    ColoringBookScene scene;
    scene.Enable();
    Game::Drawing::ColoringBook& book = *scene.book;
    // Offset, direction, turn, size and depth: half a radius away straight to the
    // right, turned a quarter, at the largest size and the nearest depth.
    FixedValues values{{0.5, 0.25, 0.25, 1.0, 0.0}};
    book.ScatterBrush->SetRandom(values.Source());
    book.SwitchToScatterBrush();
    book.SetRadius(10);
    scene.Press({0, 0});
    EXPECT_EQ(values.draws, 25);
    // Centre (5, 0); size 2 R = 20, turned a quarter: A = 0, B = 20.
    const std::vector<Vector3> stamp{{25, 0, 0.3f}, {5, -20, 0.3f}, {5, 20, 0.3f}, {-15, 0, 0.3f}};
    std::vector<Vector3> five;
    for (int quad = 0; quad < 5; ++quad) five.insert(five.end(), stamp.begin(), stamp.end());
    ExpectCorners(CornersFrom(book, 0), five);
}

TEST(ScatterBrushTest, SizesSpanTheirRangeOfRadii) {
    ColoringBookScene scene;
    scene.Enable();
    Game::Drawing::ColoringBook& book = *scene.book;
    book.ScatterBrush->MinPlotPerc = 1;
    book.ScatterBrush->MaxPlotPerc = 3;
    FixedValues values{{0, 0, 0, 0.5, 0}};  // on the point, unturned, halfway between the sizes
    book.ScatterBrush->SetRandom(values.Source());
    book.SwitchToScatterBrush();
    book.SetRadius(4);
    scene.Press({0, 0});
    ExpectCorners({CornersFrom(book, 0)[0]}, {{0, 8, 0.3f}});  // S = 4 × (1 + 2 × 0.5)
}

}  // namespace
}  // namespace drawing_test
