/*
 * Drives the colouring canvas with a simulated pointer and checks stroke stamping, undo,
 * flattening, input over UI and background loading. ColoringBookScene turns Press, DragTo and
 * Release into frames of input, and the canvas passes them on to a RecordingBrush, which logs its
 * events and emits real quads so that batches and triangle counts can be checked. The derived
 * fixtures add a UI button, or a stub downloader with a temporary data folder and a log capture.
 * Flatten tests set scene.realTime before a stroke, as the clock is read when the stroke ends.
 */
#include "Framework/Drawing/BaseDrawing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ColoringBookScene.h"
#include "Framework/Drawing/IBrushActivation.h"
#include "Framework/Drawing/IBrushMouseEvents.h"
#include "Framework/Drawing/IPlotBrush.h"
#include "Framework/Drawing/IntProp.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/gfx/ImageCodec.h"
#include "support/LogCapture.h"
#include "support/MediaFixtures.h"
#include "support/StubMediaDownloader.h"
#include "support/TemporaryFolder.h"

namespace drawing_test {
namespace {

using engine::Vector2;
using Game::Drawing::DynamicMesh;

// Six significant digits hide small float errors, so 9.999999 reads as "10". A tiny value that
// should be 0 would still show up as itself.
std::string Point(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

// A brush that writes down what it is told and stamps `quadsPerPlot` tiny quads per plot.
class RecordingBrush : public IBrush, public IBrushActivation, public IBrushMouseEvents, public IPlotBrush {
public:
    // The pointer is borrowed, and Plot follows it unchecked, so the brush needs its canvas before
    // the first plot.
    void SetCanvas(DynamicMesh* canvas) override {
        canvas_ = canvas;
        events.push_back("canvas");
    }
    void Activate() override { events.push_back("activate"); }
    void Deactivate() override { events.push_back("deactivate"); }
    void MouseDown(Vector2 pt) override { events.push_back("down " + Point(pt)); }
    void MouseDrag(Vector2 pt) override { events.push_back("drag " + Point(pt)); }
    void MouseUp(Vector2 pt) override { events.push_back("up " + Point(pt)); }
    int MinDistBetweenPlots() const override { return spacing; }
    void Plot(Vector2 pt) override {
        plots.push_back(Point(pt));
        canvas_->SwitchDrawingMode(shader_, properties_);
        for (int i = 0; i < quadsPerPlot; ++i) canvas_->EmitQuad(pt, pt + Vector2(0.5f, 0.5f));
    }

    int spacing = 10;
    int quadsPerPlot = 1;
    std::vector<std::string> events;
    std::vector<std::string> plots;

private:
    DynamicMesh* canvas_ = nullptr;
    std::shared_ptr<engine::Shader> shader_ = ColoringBookScene::Shader(gfx::ShaderLibrary::kFill);
    std::shared_ptr<const DynamicMesh::PropertyList> properties_ = std::make_shared<DynamicMesh::PropertyList>(
        DynamicMesh::PropertyList{std::make_shared<Game::Drawing::IntProp>("_Visible", 1)});
};

class BaseDrawingTest : public ::testing::Test {
protected:
    BaseDrawingTest() {
        scene.Enable();
        canvas.SetCurrentBrush(brush);
        // Making the brush current has already recorded "activate" and "canvas"; they are dropped
        // so that each test starts from an empty list.
        brush->events.clear();
    }

    ColoringBookScene scene;
    Game::Drawing::ColoringBook& canvas = *scene.book;
    std::shared_ptr<RecordingBrush> brush = std::make_shared<RecordingBrush>();
};

TEST_F(BaseDrawingTest, ABrushIsDeactivatedActivatedAndGivenTheCanvasInThatOrder) {
    auto next = std::make_shared<RecordingBrush>();
    canvas.SetCurrentBrush(next);
    EXPECT_EQ(brush->events, std::vector<std::string>{"deactivate"});
    // Activate runs before SetCanvas, so a brush can't count on having its canvas while it is
    // being activated.
    EXPECT_EQ(next->events, (std::vector<std::string>{"activate", "canvas"}));
    EXPECT_EQ(canvas.CurrentBrush(), next);
    EXPECT_THROW(canvas.SetCurrentBrush(nullptr), std::invalid_argument);
}

TEST_F(BaseDrawingTest, AStrokeIsStampedEverySpacingFromWhereItWasLastStamped) {
    scene.Press({0, 0});
    EXPECT_EQ(brush->plots, std::vector<std::string>{"0,0"});  // the press point
    scene.DragTo({25, 0});
    // The press point once more, then 10 along; 20 along waits for the pointer.
    EXPECT_EQ(brush->plots, (std::vector<std::string>{"0,0", "0,0", "10,0"}));
    scene.DragTo({28, 0});
    scene.DragTo({29.5f, 0});
    EXPECT_EQ(brush->plots.size(), 3u);  // still within 10 of 20
    // The walk stamps its waiting point once the pointer is more than a spacing beyond it. From
    // 20, the pointer at 29.5 is 9.5 away and 31 is 11 away, so 20 is stamped now and 30 becomes
    // the next to wait.
    scene.DragTo({31, 0});
    EXPECT_EQ(brush->plots.back(), "20,0");
    scene.Release();
    EXPECT_EQ(brush->events.front(), "down 0,0");
    EXPECT_EQ(brush->events.back(), "up 31,0");
    EXPECT_FALSE(canvas.isDragging());
}

TEST_F(BaseDrawingTest, AStepThatCannotMoveEndsTheWalkAndStampsPerFrameAreBounded) {
    // A step of zero length brings the walk no nearer to the pointer, so it has to give up instead
    // of repeating.
    brush->spacing = 0;
    scene.Press({0, 0});
    scene.DragTo({20, 0});  // no spacing: nothing but the press point, and no endless loop
    EXPECT_EQ(brush->plots.size(), 1u);
    scene.Release();

    brush->spacing = 1;
    brush->plots.clear();
    canvas.transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 1));  // 1 world unit: 1,000 canvas units
    scene.Press({-30, 0});
    scene.DragTo({30, 0});  // 60,000 canvas units
    EXPECT_EQ(brush->plots.size(), 1u + Game::Drawing::BaseDrawing::kMaxPlotsPerFrame);
    // The pointer has not moved, but the walk goes on from where the last frame's limit stopped it
    // and uses up a second full allowance. This needs the 60,000 units to exceed twice the limit.
    // The extra 1 in both counts is the press.
    scene.DragTo({30, 0});
    EXPECT_EQ(brush->plots.size(), 1u + 2 * Game::Drawing::BaseDrawing::kMaxPlotsPerFrame);
}

TEST_F(BaseDrawingTest, TheUndoBufferKeepsTheNewestSnapshotsAndUndoRemovesStrokesNewestFirst) {
    canvas.MaxUndoLevels = 3;
    // Each stroke is a single press, so one quad or two triangles. The snapshots are taken before
    // the strokes, at 0, 2, 4 and 6 triangles, and with three levels the one at 0 is dropped.
    for (int stroke = 0; stroke < 4; ++stroke) scene.Stroke({{0, static_cast<float>(stroke)}});
    ASSERT_EQ(canvas.undoBuffer().size(), 3u);
    EXPECT_EQ(canvas.undoBuffer().front().Triangles, 2);  // taken before stroke 2
    EXPECT_EQ(canvas.trianglesUploaded(), 8);
    // Three undos go back through 6, 4 and 2. The fourth finds the buffer empty and changes
    // nothing, so the first stroke can no longer be undone.
    for (const int left : {6, 4, 2, 2}) {
        canvas.Undo();
        EXPECT_EQ(canvas.trianglesUploaded(), left);
    }
    EXPECT_TRUE(canvas.IsUndoBufferEmpty());
}

TEST_F(BaseDrawingTest, ClearEmptiesTheUndoBufferAndADisableEndsTheStroke) {
    scene.Stroke({{0, 0}});
    canvas.Clear();
    EXPECT_TRUE(canvas.IsUndoBufferEmpty());
    EXPECT_EQ(canvas.trianglesUploaded(), 0);

    scene.Press({0, 0});
    EXPECT_TRUE(canvas.isDragging());
    scene.canvasObject->SetActive(false);
    EXPECT_FALSE(canvas.isDragging());
    scene.canvasObject->SetActive(true);
    // Makes the recorder current again after the re-enable, so that a stroke wrongly carried on
    // would show up in its events.
    canvas.SetCurrentBrush(brush);
    brush->events.clear();
    scene.DragTo({20, 0});  // the button is still held, but no stroke goes on
    scene.Release();
    EXPECT_TRUE(brush->events.empty());
}

// A flatten completes at the end of the frame that asked for it, leaving the
// background quad and the last stroke.
TEST_F(BaseDrawingTest, AStrokeEndAsksForAFlattenOnlyFiveSecondsAfterTheLastOne) {
    // At 600 triangles a stroke there is enough to bake; with very few triangles a flatten is
    // skipped, as the next test shows.
    brush->quadsPerPlot = 300;
    scene.realTime = 3;
    scene.Stroke({{0, 0}});
    scene.Stroke({{0, 1}});
    EXPECT_EQ(canvas.batches().size(), 2u);  // 3 s after start-up: not asked
    scene.realTime = 6;
    scene.Stroke({{0, 2}});
    EXPECT_EQ(canvas.batches().size(), 2u);  // flattened: the background and stroke 3
    EXPECT_EQ(canvas.batches().front()->DrawingMode.Shader, canvas.FlattenedShader);
    scene.realTime = 11;
    // Three batches: the background, stroke 3 and this stroke. The last flatten was at 6, and 11 -
    // 6 is not more than 5.
    scene.Stroke({{0, 3}});
    EXPECT_EQ(canvas.batches().size(), 3u);  // exactly 5 s later: not asked
    scene.realTime = 11.5;
    // Now 5.5 s have passed since the flatten at 6, so stroke 3 and stroke 4 are baked into the
    // background and this stroke alone stays separate.
    scene.Stroke({{0, 4}});
    EXPECT_EQ(canvas.batches().size(), 2u);
}

TEST_F(BaseDrawingTest, AFlattenSkippedForTooFewTrianglesDoesNotResetTheClock) {
    scene.realTime = 6;
    scene.Stroke({{0, 0}});  // asked, and skipped: nothing before this stroke
    brush->quadsPerPlot = 300;
    // One second after the skipped request. Had that one reset the clock, neither stroke here
    // could ask for a flatten and nothing would be baked.
    scene.realTime = 7;
    scene.Stroke({{0, 1}});
    scene.Stroke({{0, 2}});
    EXPECT_EQ(canvas.batches().size(), 2u);
    // Two triangles of the background quad and the 600 of the last stroke.
    EXPECT_EQ(canvas.trianglesUploaded(), 602);
}

TEST_F(BaseDrawingTest, AFlattenDropsTheSnapshotsOfBakedStatesAndUndoKeepsTheBackground) {
    brush->quadsPerPlot = 300;
    scene.realTime = 3;
    scene.Stroke({{0, 0}});
    scene.Stroke({{0, 1}});
    scene.realTime = 10;
    scene.Stroke({{0, 2}});  // the flatten at its end completes in the same frame
    ASSERT_EQ(canvas.batches().size(), 2u);
    ASSERT_EQ(canvas.undoBuffer().size(), 1u);  // only the state before stroke 3 is still there
    // Before the flatten this snapshot stood at 1,200 triangles, from two strokes of 600. Those
    // are now one background quad, so it has to be rewritten to 2 triangles and 4 vertices, or
    // Undo would cut at a place that no longer exists.
    EXPECT_EQ(canvas.undoBuffer().front().Triangles, 2);
    EXPECT_EQ(canvas.undoBuffer().front().Vertices, 4);
    canvas.Undo();
    ASSERT_EQ(canvas.batches().size(), 2u);  // the stroke's batch stays, emptied
    EXPECT_EQ(canvas.batches().back()->TrianglesCount, 0);
    EXPECT_EQ(canvas.trianglesUploaded(), 2);
    EXPECT_EQ(canvas.batches().front()->DrawingMode.Shader, canvas.FlattenedShader);
    EXPECT_TRUE(canvas.IsUndoBufferEmpty());
}

// An overlay canvas with one button in the lower left quarter of the screen.
class BaseDrawingOverUiTest : public BaseDrawingTest {
protected:
    BaseDrawingOverUiTest() {
        engine::GameObject* ui = engine::GameObject::Create("UI", engine::TransformKind::Rect);
        // Canvas point (0, 0) is pixel (32, 24), so the UI root sits at the middle of the screen.
        // The button's centre lands on pixel (16, 12), and its size makes it reach from (0, 0) to
        // (32, 24).
        ui->transform()->SetLocalPosition({32, 24, 0});
        ui->AddComponent<engine::Canvas>();
        engine::GameObject* button = engine::GameObject::Create("Button", engine::TransformKind::Rect);
        button->transform()->SetParent(ui->transform(), false);
        auto* rect = static_cast<engine::RectTransform*>(button->transform());
        rect->SetSizeDelta({32, 24});
        rect->SetAnchoredPosition({-16, -12});
        button->AddComponent<engine::Image>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
};

TEST_F(BaseDrawingOverUiTest, APressOverTheUiDrawsNothingAndAStrokeEndsOffIt) {
    scene.Press({-16, -12});
    EXPECT_TRUE(brush->plots.empty());
    EXPECT_TRUE(canvas.IsUndoBufferEmpty());
    scene.Release();

    scene.Press({16, 12});
    scene.DragTo({-16, -12});  // onto the button: the frame is skipped, release too
    scene.Release();
    EXPECT_TRUE(canvas.isDragging());
    // The first frame off the button finds the mouse button up and ends the stroke here, so the up
    // event carries this point and not the one where the release took place.
    scene.DragTo({16, -12});
    EXPECT_FALSE(canvas.isDragging());
    EXPECT_EQ(brush->events.back(), "up 16,-12");
}

TEST_F(BaseDrawingOverUiTest, ATouchBeginningOverTheUiIsIgnored) {
    engine::Touch touch;
    touch.position = {16, 12};  // the button, in pixels
    touch.phase = engine::TouchPhase::Began;
    // Without simulation the touch does not act as the mouse, so the mouse press below stays a
    // separate input off the button, and the touch is what has to stop the stroke.
    engine::Input::SetSimulateMouseWithTouches(false);
    engine::Input::SetTouches({touch});
    // The same numbers as the touch but in canvas units, which is pixel (48, 36).
    ColoringBookScene::PointAt({16, 12});  // the mouse is off the button
    engine::Input::SetMouseButton(0, true);
    scene.Frame();
    EXPECT_TRUE(brush->plots.empty());
    // The setting is static and would otherwise carry over into later tests.
    engine::Input::SetSimulateMouseWithTouches(true);
}

class BaseDrawingLoadTest : public BaseDrawingTest {
protected:
    // Files written to the temporary folder then count as lying in the application's own folders,
    // which Load demands of local paths.
    BaseDrawingLoadTest() { engine::Application::SetPersistentDataPath(data.Path().string()); }

    testing_support::StubMediaDownloader downloads;
    testing_support::TemporaryFolder data;
    testing_support::LogCapture log;
};

TEST_F(BaseDrawingLoadTest, ALoadedImageBecomesAnOwnedBackgroundQuad) {
    canvas.Load("https://example.org/page.png");
    canvas.Load("https://example.org/other.png");
    ASSERT_EQ(downloads.requested.size(), 2u);
    EXPECT_EQ(downloads.requested[0], "https://example.org/page.png");
    const auto page = ColoringBookScene::Solid(engine::Color::blue(), 8);
    // The downloads finish out of order: the second request is answered while the first is still
    // open, and its image is shown without waiting.
    downloads.Finish(downloads.requested[1], page);
    EXPECT_TRUE(canvas.batches().empty());  // the routine takes it on its next step
    scene.Frame();
    ASSERT_EQ(canvas.batches().size(), 1u);
    EXPECT_EQ(canvas.backgroundTexture(), page);

    // A failure after another image is already shown leaves that image in place and logs nothing,
    // as the empty log at the end confirms.
    downloads.Fail("https://example.org/page.png");
    scene.Frame();
    EXPECT_EQ(canvas.batches().size(), 1u);
    auto replacement = ColoringBookScene::Solid(engine::Color::red(), 8);
    canvas.Clear();
    canvas.SetBackgroundTexture(replacement, false);
    EXPECT_TRUE(page->isDestroyed());  // owned, as there is a flattened shader, and no longer shown
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BaseDrawingLoadTest, APathOutsideTheApplicationsFoldersIsLoggedAndNothingIsAsked) {
    for (const char* path : {"/etc/passwd", "file:///etc/passwd", "ftp://example.org/page.png"}) {
        canvas.Load(path);
        EXPECT_TRUE(downloads.requested.empty()) << path;
    }
    // One entry for each refused path; the last one belongs to the ftp address, whose scheme is
    // not accepted.
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_NE(log.Entries().back().text.find("Load: not a file or web address: ftp://example.org/page.png"),
              std::string::npos);
}

// Files are read without a download; the image's size is checked before it is decoded.
TEST_F(BaseDrawingLoadTest, ALoadedFileBecomesTheBackgroundUnlessItsImageIsTooLargeOrMissing) {
    const std::string fits = data.Write("fits.png", testing_support::ReadMediaFixture("red-over-blue.png"));
    const std::string huge = data.Write("huge.png", testing_support::PngClaimingSize(20000, 16));
    // The usable file is loaded between an oversized and a missing one, so a failure on either
    // side must not stop it. Both failures are silent.
    canvas.Load(huge);
    canvas.Load("file://" + fits);
    canvas.Load((data.Path() / "missing.png").string());
    // Reading a local file also waits for the next frame before the background changes.
    EXPECT_TRUE(canvas.batches().empty());
    scene.Frame();
    ASSERT_EQ(canvas.batches().size(), 1u);
    EXPECT_EQ(canvas.backgroundTexture()->width(), 16);
    EXPECT_TRUE(downloads.requested.empty());
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace drawing_test
