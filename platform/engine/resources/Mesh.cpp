/*
 * Keeps vertices as raw bytes whose meaning comes from the layout: SetVertexBufferParams turns the
 * layout into a stride and offsets, WriteVertices copies whole vertices in, and FloatAt uses the
 * same numbers to read components back. Counts must be set before data, since writes are checked
 * against the current counts. Indices and submeshes are held separately and do not depend on the
 * vertex layout.
 */
#include "platform/engine/resources/Mesh.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {
// Order counts: the same attributes in another order give other offsets, so they are a different
// layout. The four-iterator form of equal also makes layouts of unequal length differ.
bool SameLayout(std::span<const VertexAttributeDescriptor> a, const std::vector<VertexAttributeDescriptor>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.attribute == y.attribute && x.dimension == y.dimension;
    });
}
}  // namespace

void Mesh::ThrowOutOfRange(const char* what) { throw std::out_of_range(std::string("Mesh ") + what + " out of range"); }

void Mesh::SetVertexBufferParams(int count, std::span<const VertexAttributeDescriptor> layout) {
    if (count < 0) throw std::invalid_argument("A mesh cannot hold a negative number of vertices");
    if (!SameLayout(layout, layout_)) {
        // Offsets are worked out in locals and stored after the whole layout has passed, so a
        // rejected layout leaves the mesh unchanged. With a 3-component position and then a
        // 2-component texture coordinate, position is 0, uv is 12 and the stride is 20.
        int offset = 0;
        int position = -1;
        int uv = -1;
        for (const auto& attribute : layout) {
            if (attribute.dimension < 1 || attribute.dimension > 4) {
                throw std::invalid_argument("A vertex attribute has 1 to 4 components");
            }
            if (attribute.attribute == VertexAttribute::Position) {
                if (attribute.dimension != 3) throw std::invalid_argument("A vertex position has 3 components");
                position = offset;
            }
            if (attribute.attribute == VertexAttribute::TexCoord0) {
                if (attribute.dimension < 2) throw std::invalid_argument("A texture coordinate has 2 components or more");
                uv = offset;
            }
            offset += attribute.dimension * static_cast<int>(sizeof(float));
        }
        if (position < 0) throw std::invalid_argument("A vertex layout needs a position");
        layout_.assign(layout.begin(), layout.end());
        stride_ = offset;
        positionOffset_ = position;
        uvOffset_ = uv;
        // Old bytes mean nothing under the new stride; clearing them makes the resize below fill
        // with zeros.
        vertices_.clear();
    }
    // The bytes only grow: vertices past the count keep whatever was written there.
    const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(stride_);
    // Doubling keeps repeated small growth cheap: with 2000 bytes held, a request for 2400 gives
    // 4000, and requests up to that size then need no resize.
    if (bytes > vertices_.size()) vertices_.resize(std::max(bytes, vertices_.size() * 2));
    vertexCount_ = count;
}

void Mesh::WriteVertices(const std::byte* source, std::size_t sourceStride, int meshStart, int count) {
    if (sourceStride != static_cast<std::size_t>(stride_)) {
        throw std::invalid_argument("Vertex data does not match the mesh's vertex format");
    }
    // The count is already known not to be negative, as SetVertexBufferData checks it before
    // calling.
    if (meshStart < 0 || meshStart + count > vertexCount_) ThrowOutOfRange("vertex range");
    std::memcpy(vertices_.data() + static_cast<std::size_t>(meshStart) * sourceStride, source,
                static_cast<std::size_t>(count) * sourceStride);
}

void Mesh::SetIndexBufferParams(int count) {
    if (count < 0) throw std::invalid_argument("A mesh cannot hold a negative number of indices");
    // A shrink drops the tail, so growing again brings zeros there, unlike the vertex bytes.
    indices_.resize(static_cast<std::size_t>(count));
}

void Mesh::SetIndexBufferData(std::span<const std::int32_t> data, int dataStart, int meshStart, int count) {
    if (dataStart < 0 || count < 0 || static_cast<std::size_t>(dataStart) + static_cast<std::size_t>(count) > data.size()) {
        ThrowOutOfRange("index data");
    }
    if (meshStart < 0 || meshStart + count > indexCount()) ThrowOutOfRange("index range");
    std::copy_n(data.begin() + dataStart, count, indices_.begin() + meshStart);
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("A mesh cannot hold a negative number of submeshes");
    subMeshes_.resize(static_cast<std::size_t>(count));
}

// The range is stored without being compared with the indices, so submeshes can be described
// before the indices are there.
void Mesh::SetSubMesh(int index, SubMeshDescriptor descriptor) {
    if (index < 0 || index >= subMeshCount()) ThrowOutOfRange("submesh");
    subMeshes_[static_cast<std::size_t>(index)] = descriptor;
}

SubMeshDescriptor Mesh::GetSubMesh(int index) const {
    if (index < 0 || index >= subMeshCount()) ThrowOutOfRange("submesh");
    return subMeshes_[static_cast<std::size_t>(index)];
}

float Mesh::FloatAt(int vertex, int offset, int component) const {
    float value;
    // Copying the bytes out avoids reading a float through a pointer into byte storage, which the
    // aliasing rules do not allow.
    std::memcpy(&value,
                vertices_.data() + static_cast<std::size_t>(vertex) * static_cast<std::size_t>(stride_) +
                    static_cast<std::size_t>(offset) + static_cast<std::size_t>(component) * sizeof(float),
                sizeof(float));
    return value;
}

Vector3 Mesh::PositionAt(int vertex) const {
    return {FloatAt(vertex, positionOffset_, 0), FloatAt(vertex, positionOffset_, 1), FloatAt(vertex, positionOffset_, 2)};
}

Vector2 Mesh::UvAt(int vertex) const {
    if (uvOffset_ < 0) return Vector2::zero();
    return {FloatAt(vertex, uvOffset_, 0), FloatAt(vertex, uvOffset_, 1)};
}

std::vector<Vector3> Mesh::GetVertices() const {
    std::vector<Vector3> positions(static_cast<std::size_t>(vertexCount_));
    for (int i = 0; i < vertexCount_; ++i) positions[static_cast<std::size_t>(i)] = PositionAt(i);
    return positions;
}

std::vector<Vector2> Mesh::GetUVs() const {
    std::vector<Vector2> uvs(static_cast<std::size_t>(vertexCount_));
    for (int i = 0; i < vertexCount_; ++i) uvs[static_cast<std::size_t>(i)] = UvAt(i);
    return uvs;
}

}  // namespace engine
