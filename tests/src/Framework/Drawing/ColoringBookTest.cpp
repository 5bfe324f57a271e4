/*
 * Drives a ColoringBook through a headless page and checks its tools, part numbers, log messages
 * and painted pixels. The plain tests build their own scene, so they can change children or
 * components before Enable creates the tools and numbers the parts. The pixel tests share a
 * fixture that is already enabled: they choose a tool, send strokes through the pointer frame by
 * frame, then read a screenshot back by world position. Part numbers are multiples of 4, and the
 * same number links a part's mask material to the stencil mask a brush takes at the press.
 */
#include "Framework/Drawing/ColoringBook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ColoringBookScene.h"
#include "support/LogCapture.h"

namespace drawing_test {
namespace {

using engine::Color;
using engine::Vector2;
using Game::Drawing::ColoringBook;
using Game::Drawing::Brushes::BaseColouringBookBrush;

// Reads the number from the part's shared material. A part without a material gives -1, which
// can't be mistaken for a number, since those are 4 and up. The part must have a SpriteRenderer,
// so the outline child can't be passed.
int StencilOf(const engine::GameObject* part) {
    const auto material = part->GetComponent<engine::SpriteRenderer>()->sharedMaterial();
    return material ? static_cast<int>(material->GetFloat("_StencilMask")) : -1;
}

// Gathers the tools as plain pointers that the book keeps owning. Callers enable the scene first
// and single out the fill tool, whose radius stays 0.
std::vector<BaseColouringBookBrush*> Tools(const ColoringBook& book) {
    return {book.SolidBrush.get(), book.TextureBrush.get(), book.SprayBrush.get(), book.ScatterBrush.get(),
            book.FillTool.get()};
}

TEST(ColoringBookTest, EnablingNumbersThePartsAndStartsWithTheSolidBrush) {
    ColoringBookScene scene;
    scene.Enable();
    const ColoringBook& book = *scene.book;
    EXPECT_EQ(book.CurrentBrush(), book.SolidBrush);
    for (const auto* tool : Tools(book)) EXPECT_EQ(tool->Color(), Color(0.7f, 0.2f, 0.2f, 1));
    EXPECT_EQ(book.Radius(), 50);
    EXPECT_EQ(book.ScatterBrush->Radius(), 50);
    // The number is the part's place after the outline times 4: A is 1 × 4, B is 2 × 4 and C is 3
    // × 4.
    EXPECT_EQ(StencilOf(scene.Part("A")), 4);
    EXPECT_EQ(StencilOf(scene.Part("B")), 8);
    EXPECT_EQ(StencilOf(scene.Part("C")), 12);
    EXPECT_EQ(scene.Part("A")->GetComponent<engine::SpriteRenderer>()->sharedMaterial()->shader(), book.MaskShader);
    EXPECT_EQ(scene.Part("lines")->layer(), ColoringBookScene::kOutlineLayer);

    scene.book->SetRadius(20);
    // The book passes a new radius on to the four brushes but not to the fill tool, which has no
    // use for one and reports 0.
    for (const auto* tool : Tools(book)) EXPECT_EQ(tool->Radius(), tool == book.FillTool.get() ? 0 : 20);
}

// Two separate counts must agree: enabling numbers the parts while skipping the outline, but a
// touch uses the child's index times 4. They match only for parts that come after the outline.
TEST(ColoringBookTest, PartsAreNumberedInChildOrderAndTouchesFindTheirChildIndex) {
    // The stencil fields hold the numbers written to the materials, the touch fields the masks a
    // press on the same part yields.
    struct Case {
        std::vector<PartBox> children;
        int stencilA, stencilB, touchA, touchB;
        bool warned;
    };
    const PartBox lines{"lines", {}, {}};
    const PartBox a{"A", {-30, -20}, {-2, 20}};
    const PartBox b{"B", {2, -20}, {30, 20}};
    // With A, lines, B the outline has index 1. A is still numbered 4 but a touch on it gives 0 ×
    // 4 = 0, while B is numbered 2 × 4 = 8 and its index 2 gives 8 as well.
    for (const Case& c : {Case{{lines, a, b}, 4, 8, 4, 8, false}, Case{{a, lines, b}, 4, 8, 0, 8, true}}) {
        testing_support::LogCapture log;
        ColoringBookScene scene(c.children);
        scene.Enable();
        EXPECT_EQ(StencilOf(scene.Part("A")), c.stencilA);
        EXPECT_EQ(StencilOf(scene.Part("B")), c.stencilB);
        BaseColouringBookBrush& brush = *scene.book->SolidBrush;
        // The brush is called directly with a world point, so neither the pointer nor a frame is
        // involved. The points -16 and 16 are the middles of the two boxes.
        brush.MouseDown({-16, 0});
        EXPECT_EQ(brush.StencilMask(), c.touchA);
        brush.MouseDown({16, 0});
        EXPECT_EQ(brush.StencilMask(), c.touchB);
        brush.MouseDown({0, 0});  // between the parts
        EXPECT_EQ(brush.StencilMask(), 0);
        // The whole log is compared, so a surplus message fails the case as much as a missing one.
        EXPECT_EQ(log.Texts(), c.warned ? std::vector<std::string>{"Drawing: \"lines\" is not the first child of 'Picture', "
                                                                   "so touches on the parts before it find the wrong part"}
                                        : std::vector<std::string>{});
    }
}

TEST(ColoringBookTest, PartsBeyondTheStencilsNumbersAreRefusedWithAWarning) {
    std::vector<PartBox> children{{"lines", {}, {}}};
    for (int i = 1; i <= ColoringBook::kMaxParts + 1; ++i) {
        // Boxes half a unit wide stand one unit apart, so they never overlap: P1 starts at -30.5
        // and P63 at 31.5. For i = 64 the remainder is 0, which puts P64 at -31.5.
        const float x = -31.5f + static_cast<float>(i % 64);
        children.push_back({"P" + std::to_string(i), {x, -1}, {x + 0.5f, 1}});
    }
    testing_support::LogCapture log;
    ColoringBookScene scene(children);
    scene.Enable();
    // 63 × 4 = 252 is the largest multiple of 4 that fits in eight bits; the next, 256, would not.
    EXPECT_EQ(StencilOf(scene.Part("P63")), 252);
    // A refused part is given no mask material, hence the -1.
    EXPECT_EQ(StencilOf(scene.Part("P64")), -1);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Drawing: 'Picture' has more than 63 parts; 'P64' and the parts "
                                                    "after it get no stencil number"});
    BaseColouringBookBrush& brush = *scene.book->SolidBrush;
    brush.MouseDown({-31.25f + 64, 0});  // on P64, which is not a part
    EXPECT_EQ(brush.StencilMask(), 0);
}

// The tools come into being with the first enable, so using them earlier is a logic_error, while a
// bad radius is an invalid_argument.
TEST(ColoringBookTest, ToolsNeedAFirstEnableAndARadiusMustBeFiniteAndNotNegative) {
    ColoringBookScene scene;
    ColoringBook& book = *scene.book;
    EXPECT_THROW(book.SetColor(Color::red()), std::logic_error);
    EXPECT_THROW(book.SetRadius(3), std::logic_error);
    EXPECT_THROW(book.SwitchToFillMode(), std::logic_error);
    EXPECT_THROW(book.SwitchToTextureBrush(), std::logic_error);
    scene.Enable();
    // NaN needs its own case because every ordered comparison with it is false, so a bare test for
    // radius < 0 would let it through.
    for (const float radius : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(book.SetRadius(radius), std::invalid_argument) << radius;
        EXPECT_THROW(book.SprayBrush->SetRadius(radius), std::invalid_argument) << radius;
    }
    // A refused radius must leave no trace, neither in the book nor in a brush that was set before
    // the throw.
    EXPECT_EQ(book.Radius(), 50);
    for (const auto* tool : Tools(book)) EXPECT_EQ(tool->Radius(), tool == book.FillTool.get() ? 0 : 50);
}

// A colour given with a switch reaches every tool, and a switch without one keeps the colour. The
// texture brush likewise keeps its last pattern when it is chosen again without one.
TEST(ColoringBookTest, SwitchingToAToolWithAColourPaintsEveryToolInIt) {
    ColoringBookScene scene;
    scene.Enable();
    ColoringBook& book = *scene.book;
    book.SwitchToSprayBrush(Color::blue());
    EXPECT_EQ(book.CurrentBrush(), book.SprayBrush);
    for (const auto* tool : Tools(book)) EXPECT_EQ(tool->Color(), Color::blue());
    book.SwitchToFillMode();
    EXPECT_EQ(book.CurrentBrush(), book.FillTool);
    EXPECT_EQ(book.FillTool->Color(), Color::blue());
    const auto pattern = ColoringBookScene::Solid(Color::green());
    book.SwitchToTextureBrush(pattern);
    EXPECT_EQ(book.TextureBrush->FillTexture(), pattern);
    book.SwitchToScatterBrush();
    book.SwitchToTextureBrush();
    EXPECT_EQ(book.CurrentBrush(), book.TextureBrush);
    EXPECT_EQ(book.TextureBrush->FillTexture(), pattern);
}

// The two faults surface differently: a missing collider throws at a press, while a missing
// SpriteRenderer is logged as the page is enabled.
TEST(ColoringBookTest, APartWithoutItsColliderOrSpriteRendererIsAnError) {
    {
        ColoringBookScene scene;
        engine::Object::Destroy(scene.Part("B")->GetComponent<engine::BoxCollider2D>());
        scene.Enable();
        // A frame passes between Destroy and the step that needs the component: here before the
        // press, below before Enable.
        scene.Frame();
        scene.book->SwitchToFillMode();
        // The press lies on C, which spans x from 14 to 30 and still has its collider, so the
        // fault in B also stops presses elsewhere.
        EXPECT_THROW(scene.book->FillTool->MouseDown({20, 0}), std::runtime_error);
    }
    testing_support::LogCapture log;
    ColoringBookScene bare({{"lines", {}, {}}, {"A", {-30, -20}, {-12, 20}}});
    engine::Object::Destroy(bare.Part("A")->GetComponent<engine::SpriteRenderer>());
    bare.Frame();
    bare.Enable();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"The picture part 'A' has no SpriteRenderer"});
}

// The pictures the pointer paints, read back pixel by pixel.
class ColoringBookPixelTest : public ::testing::Test {
protected:
    // Enable must come first, since SetRadius throws without tools. The starting radius of 50
    // would cover the whole 64 × 48 page, so 3 keeps marks inside a part.
    ColoringBookPixelTest() {
        scene.Enable();
        book.SetRadius(3);
    }

    // Whether every pixel centre inside the box, and none outside it, has the colour.
    static void ExpectOnlyInside(const engine::RenderTexture& picture, Vector2 min, Vector2 max, Color colour) {
        for (int row = 0; row < ColoringBookScene::kHeight; ++row) {
            for (int column = 0; column < ColoringBookScene::kWidth; ++column) {
                // Row 0 is the top row, so the first centre is (-31.5, 23.5). Centres fall on
                // halves and the box edges used here on whole units, so no centre lies on an edge.
                const Vector2 centre(column - 31.5f, 23.5f - row);
                const bool inside = centre.x > min.x && centre.x < max.x && centre.y > min.y && centre.y < max.y;
                EXPECT_EQ(ColoringBookScene::ColourAt(picture, centre), inside ? colour : Color::white())
                    << centre.x << "," << centre.y;
            }
        }
    }

    // Must stay above book, whose initialiser reads scene.book; members are initialised in the
    // order they are declared.
    ColoringBookScene scene;
    ColoringBook& book = *scene.book;
};

TEST_F(ColoringBookPixelTest, AFillColoursExactlyTheTouchedPart) {
    book.SwitchToFillMode(Color::blue());
    scene.Stroke({{0, 0}});  // on B
    const auto picture = scene.Screenshot();
    ASSERT_TRUE(picture);
    ExpectOnlyInside(*picture, {-8, -20}, {10, 20}, Color::blue());
}

TEST_F(ColoringBookPixelTest, AFillOutsideThePartsColoursEverythingButThem) {
    book.SwitchToFillMode(Color::black());
    // The point is above the boxes, which end at y = 20, so the press meets no part.
    scene.Stroke({{-11, 22}});
    const auto picture = scene.Screenshot();
    ASSERT_TRUE(picture);
    for (const Vector2 at : {Vector2(-31.5f, 23.5f), Vector2(-10.5f, 0.5f), Vector2(31.5f, -23.5f)}) {
        EXPECT_EQ(ColoringBookScene::ColourAt(*picture, at), Color::black());
    }
    for (const Vector2 at : {Vector2(-20.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(20.5f, 0.5f)}) {
        EXPECT_EQ(ColoringBookScene::ColourAt(*picture, at), Color::white());
    }
}

TEST_F(ColoringBookPixelTest, AStrokeStartingOnOnePartNeverColoursAnother) {
    book.SwitchToSolidBrush(Color::red());
    // From A across B and C, and back.
    scene.Stroke({{-21, 0}, {-1, 0}, {22, 0}, {22, 10}, {-21, 10}});
    const auto picture = scene.Screenshot();
    ASSERT_TRUE(picture);
    int painted = 0;
    for (int row = 0; row < ColoringBookScene::kHeight; ++row) {
        for (int column = 0; column < ColoringBookScene::kWidth; ++column) {
            const Vector2 centre(column - 31.5f, 23.5f - row);
            const bool inA = centre.x > -30 && centre.x < -12 && centre.y > -20 && centre.y < 20;
            const Color colour = ColoringBookScene::ColourAt(*picture, centre);
            // Pixels inside A are only counted, because the stroke need not fill the part; outside
            // A every pixel must stay white.
            if (inA && colour == Color::red()) ++painted;
            if (!inA) {
                EXPECT_EQ(colour, Color::white()) << centre.x << "," << centre.y;
            }
        }
    }
    // A stamp of radius 3 is a square of 6 × 6 = 36 pixels, so a larger count shows that the drags
    // painted too.
    EXPECT_GT(painted, 36);  // more than the press's own stamp
    EXPECT_EQ(ColoringBookScene::ColourAt(*picture, {-20.5f, 0.5f}), Color::red());
}

TEST_F(ColoringBookPixelTest, UndoRestoresThePixelsOfTheSnapshot) {
    book.SwitchToSolidBrush(Color::red());
    scene.Stroke({{-21, 0}, {-21, 10}});
    const auto before = scene.Screenshot();
    book.SwitchToFillMode(Color::green());
    scene.Stroke({{-21, -10}});
    book.SwitchToSolidBrush(Color::blue());
    scene.Stroke({{0, 0}, {5, 5}});
    // Two undos match the two strokes made since the first screenshot: the blue one goes first,
    // then the green fill.
    book.Undo();
    book.Undo();
    const auto after = scene.Screenshot();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->colour(), before->colour());
    EXPECT_EQ(ColoringBookScene::ColourAt(*after, {-20.5f, 0.5f}), Color::red());
}

// One press in the middle of B with each brush; a source of fixed values stands for
// the random brushes' generators: no turn, the smallest scatter size.
TEST_F(ColoringBookPixelTest, EachBrushLeavesItsMark) {
    struct Case {
        const char* name;
        void (*use)(ColoringBook&);
        // With radius 3 the solid square reaches 3, the spray diamond 1.5 × 3 = 4.5 and the
        // scatter diamond 0.5 × 3 = 1.5.
        float halfWidth;  // of the square (or diamond) painted around the press
        bool diamond;
    };
    const Case cases[] = {
        {"solid", [](ColoringBook& b) { b.SwitchToSolidBrush(Color::red()); }, 3, false},
        {"spray", [](ColoringBook& b) { b.SwitchToSprayBrush(Color::red()); }, 4.5f, true},  // corners 1.5 R away
        {"scatter", [](ColoringBook& b) { b.SwitchToScatterBrush(Color::red()); }, 1.5f, true},  // five stamps of 0.5 R
    };
    book.SprayBrush->SetRandom(Game::Drawing::Brushes::BrushRandom([] { return 0.0; }));
    book.ScatterBrush->SetRandom(Game::Drawing::Brushes::BrushRandom([] { return 0.0; }));
    for (const Case& c : cases) {
        // Without this the solid square would still show around the smaller scatter mark.
        book.Clear();
        c.use(book);
        scene.Stroke({{1, 0}});
        const auto picture = scene.Screenshot();
        ASSERT_TRUE(picture) << c.name;
        // Steps of one from -6.5 around x = 1 hit pixel centres from -5.5 to 7.5, all within B, so
        // the stencil cuts nothing off.
        for (float dx = -6.5f; dx <= 6.5f; dx += 1) {
            for (float dy = -6.5f; dy <= 6.5f; dy += 1) {
                // A diamond's edge has a constant sum of distances, a square's a constant maximum.
                const float reach = c.diamond ? std::abs(dx) + std::abs(dy) : std::max(std::abs(dx), std::abs(dy));
                // For the solid square, reaches 2.5 and 3.5 are half a pixel from the edge at 3
                // and are skipped; 1.5 must be red and 4.5 white.
                if (std::abs(reach - c.halfWidth) < 0.75f) continue;  // pixels on the edge
                EXPECT_EQ(ColoringBookScene::ColourAt(*picture, {1 + dx, dy}),
                          reach < c.halfWidth ? Color::red() : Color::white())
                    << c.name << " " << dx << "," << dy;
            }
        }
    }
}

TEST_F(ColoringBookPixelTest, TheTextureBrushPaintsItsPatternFixedToTheScreen) {
    // Two green texels, then two blue, repeated 5 × 64 / 48 times across (9.6 pixels each).
    auto pattern = std::make_shared<engine::Texture2D>(4, 1);
    pattern->Reinitialize(4, 1, {0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    book.SwitchToTextureBrush(pattern);
    book.SetColor(Color::white());
    // Radius 8 around x = 1 covers -7 to 9, which takes in both sampled points and stays within B.
    book.SetRadius(8);
    scene.Stroke({{1, 0}});
    const auto picture = scene.Screenshot();
    ASSERT_TRUE(picture);
    // Column 30 samples the pattern between its green texels, column 35 between its blue ones.
    EXPECT_EQ(ColoringBookScene::ColourAt(*picture, {-1.5f, 0.5f}), Color::green());
    // Column 35 has its centre at 35.5, and 35.5 / 9.6 = 3.70 repeats. The 0.70 left over is 2.8
    // texels, between the blue centres at 2.5 and 3.5.
    EXPECT_EQ(ColoringBookScene::ColourAt(*picture, {3.5f, 0.5f}), Color::blue());
    EXPECT_FLOAT_EQ(book.TextureBrush->UVFactor().x, 5.0f * 64 / 48);
    // Five repeats down 48 pixels are 9.6 pixels each, the same as across, so the pattern keeps
    // its proportions.
    EXPECT_FLOAT_EQ(book.TextureBrush->UVFactor().y, 5);
}

}  // namespace
}  // namespace drawing_test
