/*
 * Puts a drawing canvas through flattening, screenshots and background textures, and checks the
 * resulting counts, indices, camera states and pixels. Flattens and screenshots share a two-step
 * pattern: the call on the canvas marks the work as pending and enables a camera, then
 * scene.Frame() finishes it and leaves the camera idle. Tests therefore draw, request, run a
 * frame, and only then read results. A flatten bakes the strokes before the last one into a
 * background texture and keeps the last as geometry, which is why a short stroke follows the long
 * ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "DrawingScene.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "platform/gfx/ImageCodec.h"
#include "support/MediaFixtures.h"

namespace drawing_test {
namespace {

using engine::Color;
using engine::Vector2;
using Game::Drawing::ScreenshotRequest;

class DynamicMeshFlattenTest : public ::testing::Test {
protected:
    // `count` quads of 0.1 × 0.1 along a diagonal band, each its own colour, half see-through.
    void Stroke(int count, Color colour, float offset) {
        // Forcing a batch gives each stroke its own one even in an unchanged mode; on an empty
        // canvas the call adds nothing.
        canvas.ForceNewDrawingBatch();
        brush.colour->SetValue(colour);
        brush.Use(canvas);
        for (int i = 0; i < count; ++i) {
            // Left edges start at -1 and stay below 0.9, so no quad passes x = 1; with 10 quads
            // the last starts at 0.71.
            const float x = -1.0f + 1.9f * static_cast<float>(i) / static_cast<float>(count);
            const float y = offset + 0.3f * std::sin(static_cast<float>(i));
            canvas.EmitQuad(Vector2(x, y), Vector2(x + 0.1f, y + 0.1f));
        }
        canvas.UploadMesh();
    }

    // Runs the one frame that completes the request. A request that does not complete fails the
    // expectation and yields null, so callers assert the result before using it.
    std::shared_ptr<engine::RenderTexture> Screenshot() {
        std::shared_ptr<ScreenshotRequest> completed;
        EXPECT_TRUE(canvas.TakeScreenshot([&](const std::shared_ptr<ScreenshotRequest>& request) { completed = request; }));
        scene.Frame();
        EXPECT_TRUE(completed && completed->IsReady());
        return completed ? completed->Texture() : nullptr;
    }

    // Both textures must have the same size, because the loop runs over a's bytes and uses the
    // same index for b.
    static int LargestDifference(const engine::RenderTexture& a, const engine::RenderTexture& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.colour().size(); ++i) {
            largest = std::max(largest, std::abs(a.colour()[i] - b.colour()[i]));
        }
        return largest;
    }

    DrawingScene scene;
    // Bound to an object inside scene, so scene has to stay declared before it.
    TestCanvas& canvas = *scene.canvas;
    Brush brush;
};

// Flatten returns true even with nothing to bake; only the pending flag tells that no bake
// started. The last stroke's 20 triangles are not candidates, which leaves 498.
TEST_F(DynamicMeshFlattenTest, TooFewTrianglesBeforeTheLastStrokeFlattenNothing) {
    Stroke(249, Color::red(), 0);  // 498 triangles
    Stroke(10, Color::blue(), 0.5f);
    EXPECT_TRUE(canvas.Flatten(canvas.CaptureSnapshot()));
    EXPECT_FALSE(canvas.isFlattenPending());
    scene.Frame();
    EXPECT_EQ(canvas.batches().size(), 2u);
    EXPECT_EQ(canvas.trianglesUploaded(), 518);
    EXPECT_TRUE(canvas.flattened.empty());
    EXPECT_FALSE(scene.flattenCamera->enabled());
}

TEST_F(DynamicMeshFlattenTest, AFlattenKeepsTheLastStrokeAndLowersItsIndices) {
    canvas.ForceNewDrawingBatch();
    Stroke(150, Color::red(), -0.5f);
    Stroke(150, Color(0, 0, 1, 0.5f), 0);  // 600 triangles and 1,200 vertices to bake
    Stroke(20, Color(0, 0.6f, 0, 0.7f), 0.5f);  // kept: 40 triangles, 80 vertices
    // 20 quads of 6 indices make the last 120. They are copied because the flatten rewrites the
    // index buffer.
    const auto keptBefore = std::vector<std::int32_t>(canvas.mesh()->GetIndices().end() - 120, canvas.mesh()->GetIndices().end());
    const auto keptBatch = canvas.batches().back();
    EXPECT_TRUE(canvas.Flatten(canvas.CaptureSnapshot()));
    EXPECT_TRUE(canvas.isFlattenPending());
    // A second flatten is refused while the first waits for its frame.
    EXPECT_FALSE(canvas.Flatten(canvas.CaptureSnapshot()));
    EXPECT_TRUE(scene.flattenCamera->enabled());
    EXPECT_TRUE(scene.flattenObject->activeSelf());
    scene.Frame();

    EXPECT_FALSE(canvas.isFlattenPending());
    ASSERT_EQ(canvas.batches().size(), 2u);
    EXPECT_EQ(canvas.batches()[1], keptBatch);
    // The background quad adds 2 triangles and 4 vertices to the kept stroke: 2 + 40 = 42 and 4 +
    // 80 = 84.
    EXPECT_EQ(canvas.trianglesUploaded(), 42);
    EXPECT_EQ(canvas.verticesUploaded(), 84);
    const auto& indices = canvas.mesh()->GetIndices();
    ASSERT_EQ(indices.size(), 126u);
    // 1,200 vertices leave and the background's 4 come in, so the stroke's first index goes from
    // 1200 to 4. The 6 indices skipped here are the background quad's.
    for (std::size_t i = 0; i < 120; ++i) EXPECT_EQ(indices[6 + i], keptBefore[i] - 1196);
    ASSERT_EQ(canvas.flattened.size(), 1u);
    EXPECT_EQ(canvas.flattened[0].firstTriangle, 2);
    EXPECT_EQ(canvas.flattened[0].triangles, 600);
    EXPECT_EQ(canvas.flattened[0].firstVertex, 4);
    EXPECT_EQ(canvas.flattened[0].vertices, 1200);
    // The cameras are idle again and the background is the baked texture.
    EXPECT_FALSE(scene.flattenCamera->enabled());
    EXPECT_EQ(scene.flattenCamera->targetTexture(), nullptr);
    EXPECT_FALSE(scene.flattenObject->activeSelf());
    EXPECT_EQ(canvas.mesh()->GetSubMesh(0), (engine::SubMeshDescriptor{0, 6}));
    EXPECT_EQ(canvas.mesh()->GetSubMesh(1), (engine::SubMeshDescriptor{6, 120}));
    EXPECT_NE(dynamic_cast<engine::RenderTexture*>(canvas.backgroundTexture().get()), nullptr);
}

TEST_F(DynamicMeshFlattenTest, ScreenshotsBeforeAndAfterAFlattenAgree) {
    // Strokes confined to a part survive the flatten because its stencil marks come first.
    scene.AddPart(Vector2(-1.4f, -1), Vector2(0, 1), 4);
    Stroke(160, Color(1, 0, 0, 0.6f), -0.4f);
    brush.stencil->SetValue(4);
    Stroke(160, Color(0, 0, 1, 0.5f), 0);
    // Each batch holds its own copy of the property values, so resetting the stencil does not
    // release the stroke already drawn.
    brush.stencil->SetValue(0);
    Stroke(20, Color(0, 0.6f, 0, 0.7f), 0.4f);
    const auto before = Screenshot();
    ASSERT_TRUE(canvas.Flatten(canvas.CaptureSnapshot()));
    scene.Frame();
    ASSERT_EQ(canvas.batches().size(), 2u);
    const auto after = Screenshot();
    ASSERT_TRUE(before && after);
    // Baking to 8-bit channels may round differently from drawing directly, so one step per
    // channel is accepted.
    EXPECT_LE(LargestDifference(*before, *after), 1);
    // The confined stroke is blue on the part (left) and absent right of it.
    int bluish = 0;
    for (std::size_t pixel = 0; pixel < after->colour().size(); pixel += 4) {
        const auto* p = &after->colour()[pixel];
        const int column = static_cast<int>(pixel / 4 % DrawingScene::kWidth);
        // Half-transparent blue over white gives about (128, 128, 255) and passes; the red stroke
        // over white stays far below 200 in blue.
        if (p[2] > 200 && p[0] < 160 && p[1] < 160) {
            ++bluish;
            // The part ends at x = 0, the middle of the view; the + 1 tolerates one column on the
            // edge.
            EXPECT_LT(column, DrawingScene::kWidth / 2 + 1);
        }
    }
    // Without a minimum the loop would also pass if the stroke had vanished.
    EXPECT_GT(bluish, 20);
}

TEST_F(DynamicMeshFlattenTest, ChangesBetweenTheTwoStepsAbortTheFlatten) {
    Stroke(150, Color::red(), 0);
    Stroke(150, Color::blue(), 0);
    Stroke(5, Color::green(), 0);
    ASSERT_TRUE(canvas.Flatten(canvas.CaptureSnapshot()));
    // Clearing removes the quads the pending flatten was to bake, so the frame must drop it,
    // record nothing and still return the camera and object to idle.
    canvas.Clear();
    scene.Frame();
    EXPECT_FALSE(canvas.isFlattenPending());
    EXPECT_TRUE(canvas.batches().empty());
    EXPECT_TRUE(canvas.flattened.empty());
    EXPECT_FALSE(scene.flattenCamera->enabled());
    EXPECT_FALSE(scene.flattenObject->activeSelf());
    // The next flatten runs.
    Stroke(150, Color::red(), 0);
    Stroke(150, Color::blue(), 0);
    Stroke(5, Color::green(), 0);
    ASSERT_TRUE(canvas.Flatten(canvas.CaptureSnapshot()));
    scene.Frame();
    EXPECT_EQ(canvas.flattened.size(), 1u);
}

TEST_F(DynamicMeshFlattenTest, DisablingWhilePendingClearsBothAndRestoresTheCameras) {
    Stroke(150, Color::red(), 0);
    Stroke(150, Color::blue(), 0);
    Stroke(5, Color::green(), 0);
    bool called = false;
    ASSERT_TRUE(canvas.Flatten(canvas.CaptureSnapshot()));
    ASSERT_TRUE(canvas.TakeScreenshot([&](const auto&) { called = true; }));
    // Disabling cancels both requests at once, without a frame, and the screenshot's function is
    // not called later either.
    canvas.SetEnabled(false);
    EXPECT_FALSE(canvas.isFlattenPending());
    EXPECT_FALSE(canvas.isScreenshotPending());
    for (const engine::Camera* camera : {scene.flattenCamera, scene.screenshotCamera}) {
        EXPECT_FALSE(camera->enabled());
        EXPECT_EQ(camera->targetTexture(), nullptr);
    }
    EXPECT_FALSE(scene.flattenObject->activeSelf());
    scene.Frame();
    EXPECT_FALSE(called);
    canvas.SetEnabled(true);
    EXPECT_TRUE(canvas.TakeScreenshot([&](const auto&) { called = true; }));
    scene.Frame();
    EXPECT_TRUE(called);
}

TEST_F(DynamicMeshFlattenTest, AScreenshotCompletesAtTheEndOfTheFrameNoLongerPending) {
    std::shared_ptr<ScreenshotRequest> seen;
    bool againInside = false;
    ASSERT_TRUE(canvas.TakeScreenshot([&](const std::shared_ptr<ScreenshotRequest>& request) {
        seen = request;
        againInside = canvas.TakeScreenshot([](const auto&) {});
        // The frame must survive this exception, or the checks after scene.Frame() would not be
        // reached.
        throw std::runtime_error("raised by the script");
    }));
    EXPECT_FALSE(canvas.TakeScreenshot([](const auto&) {}));
    EXPECT_TRUE(scene.screenshotCamera->enabled());
    scene.Frame();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->IsReady());
    EXPECT_EQ(seen->Texture()->width(), DrawingScene::kWidth);
    EXPECT_EQ(seen->Texture()->height(), DrawingScene::kHeight);
    // The capture shows the white background.
    EXPECT_EQ(seen->Texture()->colour()[0], 255);
    // Pending was cleared before the function ran, so it could ask again.
    EXPECT_TRUE(againInside);
    // Completes the request made inside the callback, whose own function asks for nothing more.
    scene.Frame();
    EXPECT_FALSE(canvas.isScreenshotPending());
    EXPECT_THROW(canvas.TakeScreenshot(nullptr), std::invalid_argument);
}

TEST_F(DynamicMeshFlattenTest, ABackgroundQuadFitsTheTextureToTheCamerasAspect) {
    // 2:1 texture on a 64 × 48 view: a = 2 / (4 / 3) = 1.5 (canvas units; the canvas
    // object's scale makes ±1 the view's edges).
    auto wide = std::make_shared<engine::Texture2D>(8, 4);
    canvas.SetBackgroundTexture(wide, true);
    const auto positions = canvas.mesh()->GetVertices();
    EXPECT_EQ(positions, (std::vector<engine::Vector3>{{-1.5f, -1}, {1.5f, -1}, {-1.5f, 1}, {1.5f, 1}}));
    // v is 1 at the lower vertices and 0 at the upper ones, which puts the texture's row 0 at the
    // top.
    EXPECT_EQ(canvas.mesh()->GetUVs(), (std::vector<Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(canvas.batches()[0]->Material->mainTexture(), wide);
    EXPECT_EQ(canvas.batches()[0]->Material->GetFloat("_Visible"), 1.0f);
    // Replacing an owned background destroys it only once no batch shows it.
    canvas.SetBackgroundTexture(std::make_shared<engine::Texture2D>(4, 4), true);
    EXPECT_FALSE(wide->isDestroyed());
    canvas.Clear();
    const auto second = canvas.backgroundTexture();
    canvas.SetBackgroundTexture(std::make_shared<engine::Texture2D>(4, 4), false);
    // Clear had removed the batch showing this texture, so replacing it destroys it at once.
    EXPECT_TRUE(second->isDestroyed());
}

TEST_F(DynamicMeshFlattenTest, AnUprightPngBackgroundAppearsUpright) {
    // Top half red, bottom half blue, as a file would hold it.
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < 48; ++row) {
        for (int column = 0; column < 64; ++column) {
            const bool top = row < 24;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(top ? 255 : 0), 0, static_cast<std::uint8_t>(top ? 0 : 255), 255});
        }
    }
    std::string error;
    const auto decoded = gfx::ImageCodec::Decode(gfx::ImageCodec::EncodePng(engine::Texture2D(64, 48, pixels)), error);
    ASSERT_TRUE(decoded) << error;
    canvas.SetBackgroundTexture(decoded, true);
    const auto shot = Screenshot();

    ASSERT_TRUE(shot);
    // PNG is lossless and the image has the view's exact size, so each texel covers one pixel and
    // equality can be exact.
    EXPECT_EQ(shot->colour(), pixels);
}

}  // namespace
}  // namespace drawing_test
