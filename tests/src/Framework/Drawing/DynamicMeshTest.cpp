/*
 * Checks how a canvas turns quads into batches, staged geometry and mesh data. A brush selects the
 * drawing mode, EmitQuad adds to the last batch or starts a new one if the mode differs from it,
 * and the quads wait in staging buffers until these are full or UploadMesh is called. Counts are
 * therefore split into pending and uploaded, and tests upload before they read the mesh. Snapshots
 * are pairs of triangle and vertex counts to which the canvas can be cut back.
 */
#include "Framework/Drawing/DynamicMesh.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Framework/Drawing/FloatProp.h"
#include "Framework/Drawing/VectorProp.h"
#include "DrawingScene.h"
#include "support/LogCapture.h"

namespace drawing_test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Game::Drawing::ColorProp;
using Game::Drawing::DynamicMesh;

class DynamicMeshTest : public ::testing::Test {
protected:
    // Emits unit squares side by side, starting at x = 0 on each call. Nothing is uploaded here,
    // so the quads stay pending unless the staging buffers fill up.
    void Quads(int count) {
        for (int i = 0; i < count; ++i) canvas.EmitQuad(Vector2(i, 0), Vector2(i + 1, 1));
    }
    // at() throws for a missing batch instead of reading past the end.
    int BatchTriangles(std::size_t batch) const { return canvas.batches().at(batch)->TrianglesCount; }

    DrawingScene scene;
    TestCanvas& canvas = *scene.canvas;
    Brush brush;
};

TEST_F(DynamicMeshTest, AQuadWritesFourCornersAndTwoTrianglesIntoTheLastBatch) {
    brush.Use(canvas);
    canvas.EmitQuad(Vector2(1, 2), Vector2(3, 5));
    canvas.EmitQuad(Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(0, 1, 1), Vector3(1, 1, 1), Vector3(0.5f, 0.5f, 9),
                    Vector3(1, 0.5f), Vector3(0.5f, 1), Vector3(1, 1));
    canvas.UploadMesh();
    const engine::Mesh& mesh = *canvas.mesh();
    // The two-corner form writes the larger y first: (1, 2) and (3, 5) become (1, 5), (3, 5), (1,
    // 2), (3, 2). The eight-argument form keeps the given order.
    EXPECT_EQ(mesh.GetVertices(), (std::vector<Vector3>{{1, 5}, {3, 5}, {1, 2}, {3, 2}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}));
    // Texture coordinates passed as Vector3 lose their z, here the 9.
    EXPECT_EQ(mesh.GetUVs(), (std::vector<Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}, {1, 0.5f}, {0.5f, 1}, {1, 1}}));
    // Both triangles share the edge between corners 1 and 2; the second quad repeats the pattern
    // with 4 added.
    EXPECT_EQ(mesh.GetIndices(), (std::vector<std::int32_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    ASSERT_EQ(canvas.batches().size(), 1u);
    EXPECT_EQ(BatchTriangles(0), 4);
    EXPECT_EQ(canvas.batches()[0]->VerticesCount, 8);
    // The flatten object and the canvas show one and the same mesh, so an upload reaches both.
    EXPECT_EQ(canvas.mesh(), scene.flattenObject->GetComponent<engine::MeshFilter>()->sharedMesh());
    EXPECT_EQ(canvas.mesh(), canvas.GetComponent<engine::MeshFilter>()->sharedMesh());
}

TEST_F(DynamicMeshTest, TheStagingBuffersUploadOnceBeforeThe128thQuad) {
    brush.Use(canvas);
    // 127 quads are 508 vertices and still fit. The next quad triggers the upload before it is
    // staged, so it alone stays pending with 4 vertices and 2 triangles.
    Quads(127);
    EXPECT_EQ(canvas.verticesPending(), 508);
    EXPECT_EQ(canvas.verticesUploaded(), 0);
    Quads(1);
    EXPECT_EQ(canvas.verticesUploaded(), 508);
    EXPECT_EQ(canvas.trianglesUploaded(), 254);
    EXPECT_EQ(canvas.verticesPending(), 4);
    EXPECT_EQ(canvas.trianglesPending(), 2);
    canvas.UploadMesh();
    const auto& indices = canvas.mesh()->GetIndices();
    ASSERT_EQ(indices.size(), 768u);
    // The 128th quad's indices count from the mesh's first vertex.
    EXPECT_EQ(std::vector<std::int32_t>(indices.end() - 6, indices.end()),
              (std::vector<std::int32_t>{508, 509, 510, 510, 509, 511}));
    // The last quad came from a new Quads call, so it begins at x = 0 again and its first vertex
    // is (0, 1).
    EXPECT_EQ(canvas.mesh()->GetVertices()[508], Vector3(0, 1));
}

TEST_F(DynamicMeshTest, BatchesFollowTheModeAndEachHasItsSubmeshAndMaterial) {
    // With no batch to close, forcing a new one has no effect.
    canvas.ForceNewDrawingBatch();
    EXPECT_TRUE(canvas.batches().empty());
    brush.Use(canvas);
    Quads(2);
    Brush fill;
    fill.shader = ShaderNamed(gfx::ShaderLibrary::kFill);
    fill.Use(canvas);
    Quads(3);
    canvas.UploadMesh();
    ASSERT_EQ(canvas.batches().size(), 2u);
    const engine::Mesh& mesh = *canvas.mesh();
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.GetSubMesh(0), (engine::SubMeshDescriptor{0, 12}));
    // Submeshes lie end to end in the index buffer: 2 quads take indices 0 to 11, and the 3 filled
    // ones take the next 18.
    EXPECT_EQ(mesh.GetSubMesh(1), (engine::SubMeshDescriptor{12, 18}));
    const auto& materials = canvas.GetComponent<engine::MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0], canvas.batches()[0]->Material);
    EXPECT_EQ(materials[1]->shader(), fill.shader);
    EXPECT_EQ(materials[0]->color(), Color::red());
    EXPECT_EQ(materials[0]->GetFloat("_Visible"), 1.0f);
    EXPECT_EQ(materials[0]->mainTexture(), engine::Texture2D::whiteTexture());
}

TEST_F(DynamicMeshTest, EqualModesShareABatchPositionByPosition) {
    struct Case {
        const char* what;
        Color second;
        bool shared;
    };
    // The limit applies to the squared difference: 0.001 squared is 1e-6 and separates the modes,
    // while 5e-6 squared is 2.5e-11 and does not.
    const Case cases[] = {
        {"equal values in other objects", Color::red(), true},
        {"squared difference 1e-6", Color(0.999f, 0, 0, 1), false},
        {"squared difference below 1e-10", Color(1 - 5e-6f, 0, 0, 1), true},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        brush.Use(canvas);
        Quads(1);
        Brush other;
        // Sharing the shader leaves the colour as the only difference, although the property
        // objects are distinct.
        other.shader = brush.shader;
        other.colour->SetValue(c.second);
        other.Use(canvas);
        Quads(1);
        EXPECT_EQ(canvas.batches().size(), c.shared ? 1u : 2u) << c.what;
    }
    // A different shader, or a list of another length, never shares.
    canvas.Clear();
    brush.Use(canvas);
    Quads(1);
    canvas.SwitchDrawingMode(ShaderNamed(gfx::ShaderLibrary::kSolidBrush), brush.properties);
    Quads(1);
    // The copy is a list of its own holding the same property objects, so appending to it leaves
    // the brush's list at its length.
    auto longer = std::make_shared<DynamicMesh::PropertyList>(*brush.properties);
    longer->push_back(std::make_shared<Game::Drawing::FloatProp>("_Size", 1));
    canvas.SwitchDrawingMode(brush.shader, longer);
    Quads(1);
    EXPECT_EQ(canvas.batches().size(), 3u);
}

TEST_F(DynamicMeshTest, ALiveChangeOfTheCurrentPropertiesStartsABatchWithItsOwnCopy) {
    brush.Use(canvas);
    Quads(2);
    // Use is not called again: the canvas keeps referring to the brush's properties and compares
    // them with the last batch's copy when the next quad arrives.
    brush.colour->SetValue(Color::blue());
    Quads(1);
    ASSERT_EQ(canvas.batches().size(), 2u);
    EXPECT_EQ(canvas.batches()[0]->Material->color(), Color::red());
    EXPECT_EQ(canvas.batches()[1]->Material->color(), Color::blue());
    // The batches hold clones: changing the brush again touches neither.
    brush.colour->SetValue(Color::green());
    const auto& copy = *canvas.batches()[1]->DrawingMode.Props;
    EXPECT_NE(copy[1], brush.colour);
    EXPECT_EQ(static_cast<const ColorProp&>(*copy[1]).Value(), Color::blue());
    // Back to an earlier value is still a change from the last batch.
    brush.colour->SetValue(Color::red());
    Quads(1);
    // Green was never drawn, so the last batch is still blue. The first batch is red too, but only
    // the last one can be joined.
    EXPECT_EQ(canvas.batches().size(), 3u);
}

TEST_F(DynamicMeshTest, AForcedEmptyBatchIsReplacedByTheNextModesBatch) {
    brush.Use(canvas);
    Quads(1);
    canvas.ForceNewDrawingBatch();
    // The forced batch exists at once, with no triangles. Being empty, it can be replaced by blue
    // without leaving a gap, so the count stays at 2.
    EXPECT_EQ(canvas.batches().size(), 2u);
    brush.colour->SetValue(Color::blue());
    Quads(1);
    ASSERT_EQ(canvas.batches().size(), 2u);
    EXPECT_EQ(canvas.batches()[1]->Material->color(), Color::blue());
    // In the same mode the next quad joins the forced batch.
    canvas.ForceNewDrawingBatch();
    Quads(1);
    ASSERT_EQ(canvas.batches().size(), 3u);
    EXPECT_EQ(BatchTriangles(2), 2);
}

TEST_F(DynamicMeshTest, RestoringASnapshotRemovesExactlyTheLaterQuads) {
    brush.Use(canvas);
    Quads(3);
    // The snapshot stands for 6 triangles and 12 vertices. The batches then grow to 6, 4 and 4
    // triangles, and restoring has to take 8 off the end.
    const auto before = canvas.CaptureSnapshot();
    canvas.ForceNewDrawingBatch();
    Quads(2);
    brush.colour->SetValue(Color::blue());
    Quads(2);
    ASSERT_EQ(canvas.batches().size(), 3u);
    EXPECT_TRUE(canvas.RestoreSnapshot(*before));
    // The blue batch went whole; the forced one, emptied exactly, stays with 0 triangles.
    ASSERT_EQ(canvas.batches().size(), 2u);
    EXPECT_EQ(BatchTriangles(0), 6);
    EXPECT_EQ(BatchTriangles(1), 0);
    EXPECT_EQ(canvas.trianglesUploaded(), 6);
    EXPECT_EQ(canvas.verticesUploaded(), 12);
    // An emptied batch keeps its submesh, which starts behind the 18 indices of the first three
    // quads and has length 0.
    EXPECT_EQ(canvas.mesh()->GetSubMesh(1), (engine::SubMeshDescriptor{18, 0}));

    // Quads in another mode replace the empty batch.
    const auto middle = canvas.CaptureSnapshot();
    brush.colour->SetValue(Color::green());
    Quads(2);
    ASSERT_EQ(canvas.batches().size(), 2u);
    EXPECT_EQ(canvas.batches()[1]->Material->color(), Color::green());
    EXPECT_TRUE(canvas.RestoreSnapshot(*middle));
    EXPECT_EQ(BatchTriangles(1), 0);

    // Staged quads are dropped; the next upload overwrites from the restored counts.
    Quads(1);
    EXPECT_TRUE(canvas.RestoreSnapshot(*middle));
    EXPECT_EQ(canvas.verticesPending(), 0);
    canvas.EmitQuad(Vector2(7, 7), Vector2(8, 8));
    canvas.UploadMesh();
    // Vertex 12 is the first one after the restored count, so the new quad has overwritten what
    // the dropped ones left there.
    EXPECT_EQ(canvas.mesh()->GetVertices()[12], Vector3(7, 8));
}

TEST_F(DynamicMeshTest, SnapshotsBeyondTheCanvasAreRefused) {
    brush.Use(canvas);
    EXPECT_FALSE(canvas.RestoreSnapshot({0, 0}));  // no batch
    Quads(2);
    // The canvas holds 4 triangles and 8 vertices. The pairs exceed both counts, exceed the
    // vertices by one, are negative, or have a valid triangle count with too many vertices, so
    // each count must be checked by itself.
    const DynamicMesh::Snapshot refused[] = {{6, 12}, {4, 9}, {-2, -4}, {2, 20}};
    for (const auto& snapshot : refused) {
        EXPECT_FALSE(canvas.RestoreSnapshot(snapshot)) << snapshot.Triangles << ", " << snapshot.Vertices;
        EXPECT_EQ(canvas.trianglesPending() + canvas.trianglesUploaded(), 4);
        EXPECT_EQ(BatchTriangles(0), 4);
    }
}

TEST_F(DynamicMeshTest, ClearEmptiesTheBatchesAndKeepsTheMeshBuffers) {
    brush.Use(canvas);
    Quads(3);
    canvas.UploadMesh();
    canvas.Clear();
    EXPECT_TRUE(canvas.batches().empty());
    EXPECT_EQ(canvas.trianglesUploaded() + canvas.verticesUploaded(), 0);
    EXPECT_EQ(canvas.mesh()->subMeshCount(), 0);
    // The 12 vertices remain in the buffer although the canvas counts none; without submeshes they
    // are not drawn.
    EXPECT_EQ(canvas.mesh()->vertexCount(), 12);
    EXPECT_TRUE(canvas.GetComponent<engine::MeshRenderer>()->sharedMaterials().empty());
}

TEST_F(DynamicMeshTest, CheckConsistencyCountsPendingQuadsAsInconsistent) {
    testing_support::LogCapture log;
    brush.Use(canvas);
    Quads(1);
    canvas.CheckConsistency();
    // One staged quad produces two messages; once it is uploaded the same check is silent.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Inconsistency", "Inconsistency"}));
    log.Clear();
    canvas.UploadMesh();
    canvas.CheckConsistency();
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(DynamicMeshTest, SwitchingToANullShaderOrPropertyListThrows) {
    EXPECT_THROW(canvas.SwitchDrawingMode(nullptr, brush.properties), std::invalid_argument);
    EXPECT_THROW(canvas.SwitchDrawingMode(brush.shader, nullptr), std::invalid_argument);
}

TEST_F(DynamicMeshTest, ADisabledCanvasIgnoresDrawingAndEnablingStartsAnEmptyCanvasWithANewMesh) {
    brush.Use(canvas);
    Quads(2);
    const auto oldMesh = canvas.mesh();
    canvas.SetEnabled(false);
    Quads(2);
    canvas.ForceNewDrawingBatch();
    canvas.UploadMesh();
    canvas.Clear();
    canvas.SetBackgroundTexture(engine::Texture2D::whiteTexture(), false);
    EXPECT_FALSE(canvas.TakeScreenshot([](const auto&) {}));
    // The 4 pending triangles are those from before disabling: the disabled canvas neither added
    // to them, uploaded them nor cleared them. Enabling is what discards them.
    EXPECT_EQ(canvas.trianglesPending(), 4);
    EXPECT_EQ(canvas.batches().size(), 1u);
    canvas.SetEnabled(true);
    EXPECT_NE(canvas.mesh(), oldMesh);
    EXPECT_TRUE(canvas.batches().empty());
    EXPECT_EQ(canvas.trianglesPending(), 0);
}

}  // namespace
}  // namespace drawing_test
