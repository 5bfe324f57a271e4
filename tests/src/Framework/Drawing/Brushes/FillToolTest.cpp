/*
 * Checks that a press in fill mode emits a single quad over the touched part, or over a huge area
 * when no part is hit, with the matching stencil. Each case builds its own scene with the canvas
 * moved off the origin, to tell world from canvas coordinates.
 */
#include "Framework/Drawing/Brushes/FillTool.h"

#include <gtest/gtest.h>

#include "BrushStamps.h"

namespace drawing_test {
namespace {

using engine::Vector3;

TEST(FillToolTest, AFillCoversThePartsBoundsGrownByFiveOrEverythingOutsideTheParts) {
    struct Case {
        engine::Vector2 touch;
        int stencil;
        Vector3 min, max;
    };
    // Bounds are in world units and already grown by 5: part C itself spans 14 to 30 across and
    // -20 to 20 up.
    const Case cases[] = {
        {{22, 0}, 12, {9, -25, 0}, {35, 25, 0}},                   // part C, the third child
        {{-11, 22}, 0, {-3000, -3000, 0}, {3000, 3000, 0}},         // no part
    };
    for (const Case& c : cases) {
        ColoringBookScene scene;
        scene.canvasObject->transform()->SetPosition({1, 2, 0});  // canvas space is the canvas object's
        scene.Enable();
        Game::Drawing::ColoringBook& book = *scene.book;
        book.SwitchToFillMode();
        scene.Press(c.touch + engine::Vector2(1, 2));
        // Dragging must add nothing: the corner check below expects exactly one quad.
        scene.DragTo({0, 0});
        scene.Release();
        EXPECT_EQ(book.FillTool->StencilMask(), c.stencil);
        // Moving the canvas leaves the parts where they are, so their bounds shift the other way
        // in canvas space: 9 to 35 becomes 8 to 34.
        const Vector3 min = c.min - Vector3(1, 2, 0);
        const Vector3 max = c.max - Vector3(1, 2, 0);
        ExpectCorners(CornersFrom(book, 0), {{min.x, max.y, 0}, {max.x, max.y, 0}, {min.x, min.y, 0},
                                                              {max.x, min.y, 0}});
        std::vector<std::string> ids;
        for (const auto& prop : *book.batches().back()->DrawingMode.Props) ids.push_back(prop->Id());
        EXPECT_EQ(ids, (std::vector<std::string>{"_Color", "_StencilMask", "_Visible"}));
        EXPECT_EQ(book.batches().back()->DrawingMode.Shader, book.FillShader);
    }
}

}  // namespace
}  // namespace drawing_test
