/*
 * Fills a mesh's vertex and index buffers piece by piece and reads them back, then checks submesh
 * ranges and rejected calls. A buffer is first given its size, and for vertices its layout, by a
 * Params call; Data calls then copy ranges into it and never enlarge it. No Engine is needed.
 */
#include "platform/engine/resources/Mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine_test {
namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::VertexAttribute;
using engine::VertexAttributeDescriptor;

// Must match kLayout in member order and float count, since the mesh reads the data by that
// layout: three floats of position, then two of uv.
struct Vertex {
    Vector3 position;
    Vector2 uv;
};
constexpr VertexAttributeDescriptor kLayout[] = {{VertexAttribute::Position, 3}, {VertexAttribute::TexCoord0, 2}};

TEST(MeshTest, GrowingBuffersKeepTheirContentsAndRangesWriteInPlace) {
    Mesh mesh;
    const std::vector<Vertex> first = {{{1, 2, 3}, {0.5f, 0.25f}}, {{4, 5, 6}, {1, 0}}};
    mesh.SetVertexBufferParams(2, kLayout);
    mesh.SetVertexBufferData(std::span<const Vertex>(first), 0, 0, 2);
    const std::vector<std::int32_t> indices = {0, 1, 1};
    mesh.SetIndexBufferParams(3);
    mesh.SetIndexBufferData(indices, 0, 0, 3);

    const std::vector<Vertex> more = {{{9, 9, 9}, {9, 9}}, {{7, 8, 9}, {0.75f, 1}}};
    mesh.SetVertexBufferParams(3, kLayout);
    // The numbers are source start, destination start and count: this skips the first entry of
    // more and writes the second as vertex 2.
    mesh.SetVertexBufferData(std::span<const Vertex>(more), 1, 2, 1);
    mesh.SetIndexBufferParams(6);
    // Skips the 5 and writes 2, 1, 0 to index slots 3 to 5, behind the three kept from before.
    mesh.SetIndexBufferData(std::vector<std::int32_t>{5, 2, 1, 0}, 1, 3, 3);
    EXPECT_EQ(mesh.GetVertices(), (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    EXPECT_EQ(mesh.GetUVs(), (std::vector<Vector2>{{0.5f, 0.25f}, {1, 0}, {0.75f, 1}}));
    EXPECT_EQ(mesh.GetIndices(), (std::vector<std::int32_t>{0, 1, 1, 2, 1, 0}));
    // Shrinking drops the end only.
    mesh.SetVertexBufferParams(1, kLayout);
    EXPECT_EQ(mesh.GetVertices(), (std::vector<Vector3>{{1, 2, 3}}));
}

TEST(MeshTest, SubmeshesCoverIndexRanges) {
    Mesh mesh;
    mesh.SetSubMeshCount(2);
    mesh.SetSubMesh(1, {6, 12});
    // A submesh that hasn't been set covers an empty range.
    EXPECT_EQ(mesh.GetSubMesh(0), (engine::SubMeshDescriptor{0, 0}));
    EXPECT_EQ(mesh.GetSubMesh(1), (engine::SubMeshDescriptor{6, 12}));
    mesh.SetSubMeshCount(1);
    EXPECT_THROW(mesh.GetSubMesh(1), std::out_of_range);
}

TEST(MeshTest, WritesOutsideTheBuffersOrInAnotherFormatThrow) {
    Mesh mesh;
    mesh.SetVertexBufferParams(2, kLayout);
    const std::vector<Vertex> data(3);
    // Source and destination are checked separately. Here the three source items suffice, but 1 +
    // 2 = 3 exceeds the two-vertex buffer; in the next call the buffer fits, but 2 + 2 = 4 exceeds
    // the source.
    EXPECT_THROW(mesh.SetVertexBufferData(std::span<const Vertex>(data), 0, 1, 2), std::out_of_range);
    EXPECT_THROW(mesh.SetVertexBufferData(std::span<const Vertex>(data), 2, 0, 2), std::out_of_range);
    const std::vector<Vector3> positions(2);
    // Both ranges fit, so it is the element type, lacking the uv, that is refused.
    EXPECT_THROW(mesh.SetVertexBufferData(std::span<const Vector3>(positions), 0, 0, 2), std::invalid_argument);
    mesh.SetIndexBufferParams(3);
    EXPECT_THROW(mesh.SetIndexBufferData(std::vector<std::int32_t>{1, 2, 3}, 0, 1, 3), std::out_of_range);
    EXPECT_THROW(mesh.SetVertexBufferParams(-1, kLayout), std::invalid_argument);
    // A layout must include a position.
    const VertexAttributeDescriptor noPosition[] = {{VertexAttribute::TexCoord0, 2}};
    EXPECT_THROW(mesh.SetVertexBufferParams(1, noPosition), std::invalid_argument);
}

}  // namespace
}  // namespace engine_test
