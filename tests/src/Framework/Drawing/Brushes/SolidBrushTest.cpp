/*
 * Checks the stamp geometry, shader properties and batching of the solid brush, and of the texture
 * brush where the two share behaviour. Strokes go through the scene's pointer, and the results are
 * read from the canvas mesh and its batches.
 */
#include "Framework/Drawing/Brushes/SolidBrush.h"

#include <gtest/gtest.h>

#include "BrushStamps.h"

namespace drawing_test {
namespace {

using engine::Vector3;

// The solid and the texture brush stamp the same square; only their modes differ.
TEST(SolidBrushTest, AStampIsTheSquareOfTheRadiusAroundThePointAtDepthZero) {
    ColoringBookScene scene;
    scene.Enable();
    Game::Drawing::ColoringBook& book = *scene.book;
    for (const bool texture : {false, true}) {
        // Empties the mesh so that quad 0 belongs to the brush of this pass and not to the one
        // before.
        book.Clear();
        texture ? book.SwitchToTextureBrush() : book.SwitchToSolidBrush();
        scene.Press({100, 200});
        scene.Release();
        // With the default radius of 50, the point (100, 200) gives x from 50 to 150 and y from
        // 150 to 250.
        ExpectCorners(CornersFrom(book, 0), {{50, 250, 0}, {150, 250, 0}, {50, 150, 0}, {150, 150, 0}});
        const auto& mode = book.batches().back()->DrawingMode;
        EXPECT_EQ(mode.Shader, texture ? book.TextureBrushShader : book.SolidBrushShader);
        std::vector<std::string> ids;
        for (const auto& prop : *mode.Props) ids.push_back(prop->Id());
        const std::vector<std::string> textureIds{"_MainTex", "_FillText", "_Color", "_UVFactor", "_StencilMask", "_Visible"};
        const std::vector<std::string> solidIds{"_MainTex", "_Color", "_StencilMask", "_Visible"};
        EXPECT_EQ(ids, texture ? textureIds : solidIds);
    }
}

TEST(SolidBrushTest, AChangedColourStartsANewBatchAndTheStencilHoldsForTheStroke) {
    ColoringBookScene scene;
    scene.Enable();
    Game::Drawing::ColoringBook& book = *scene.book;
    book.SetRadius(1);
    scene.Press({-21, 0});  // on A
    // The stencil is chosen at the press, so crossing into another part keeps A's 4 and the stroke
    // stays inside A.
    scene.DragTo({0, 0});   // over B: still A's stencil
    EXPECT_EQ(book.SolidBrush->StencilMask(), 4);
    // Changed in mid-stroke: stamps already made keep the old colour in the first batch, and the
    // later ones need a second batch.
    book.SetColor(engine::Color::blue());
    scene.DragTo({20, 0});
    scene.Release();
    ASSERT_EQ(book.batches().size(), 2u);
    EXPECT_EQ(book.batches()[0]->Material->GetFloat("_StencilMask"), 4);
    EXPECT_EQ(book.batches()[1]->Material->color(), engine::Color::blue());
}

}  // namespace
}  // namespace drawing_test
