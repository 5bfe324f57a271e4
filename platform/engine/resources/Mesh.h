#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"

namespace engine {

// Vertex attributes a mesh knows; headless drawing reads the position and the first
// texture coordinate.
enum class VertexAttribute { Position, TexCoord0 };
// Every attribute is made of 32-bit floats.
struct VertexAttributeDescriptor {
    VertexAttribute attribute;
    int dimension;
};

// One part of the index list drawn with one material, as triangles.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    bool operator==(const SubMeshDescriptor&) const = default;
};

// Geometry that renderers draw: one interleaved vertex stream in the layout it
// is given, 32-bit indices, and submeshes over ranges of the indices. Buffers
// are resized keeping what they hold and written by range.
class Mesh {
public:
    const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A hint that the contents change often; it changes nothing headless.
    void MarkDynamic() noexcept { dynamic_ = true; }
    bool isDynamic() const noexcept { return dynamic_; }

    // `count` vertices in `layout`: kept vertices stay when the layout is the same;
    // a new layout starts from zeros. Vertices beyond those written hold zeros or
    // what was written there before a shrink. Throws std::invalid_argument for a negative
    // count or a layout without a position.
    void SetVertexBufferParams(int count, std::span<const VertexAttributeDescriptor> layout);
    // Copies `count` vertices of `data` from `dataStart` to the mesh from `meshStart`;
    // T must be laid out as the vertex format. Out-of-range writes throw std::out_of_range.
    template <class T>
    void SetVertexBufferData(std::span<const T> data, int dataStart, int meshStart, int count) {
        if (dataStart < 0 || count < 0 || static_cast<std::size_t>(dataStart) + static_cast<std::size_t>(count) > data.size()) {
            ThrowOutOfRange("vertex data");
        }
        WriteVertices(reinterpret_cast<const std::byte*>(data.data() + dataStart), sizeof(T), meshStart, count);
    }
    int vertexCount() const noexcept { return vertexCount_; }
    int vertexStride() const noexcept { return stride_; }

    // `count` 32-bit indices, keeping those already held.
    void SetIndexBufferParams(int count);
    void SetIndexBufferData(std::span<const std::int32_t> data, int dataStart, int meshStart, int count);
    int indexCount() const noexcept { return static_cast<int>(indices_.size()); }

    int subMeshCount() const noexcept { return static_cast<int>(subMeshes_.size()); }
    // New submeshes cover nothing.
    void SetSubMeshCount(int count);
    void SetSubMesh(int index, SubMeshDescriptor descriptor);
    SubMeshDescriptor GetSubMesh(int index) const;

    // Read-back: positions and first texture coordinates of all vertices (zeros
    // where the layout has none), and all indices in mesh order.
    std::vector<Vector3> GetVertices() const;
    std::vector<Vector2> GetUVs() const;
    const std::vector<std::int32_t>& GetIndices() const noexcept { return indices_; }

    // The position and texture coordinate of one vertex; no range check.
    Vector3 PositionAt(int vertex) const;
    Vector2 UvAt(int vertex) const;

private:
    [[noreturn]] static void ThrowOutOfRange(const char* what);
    void WriteVertices(const std::byte* source, std::size_t sourceStride, int meshStart, int count);
    float FloatAt(int vertex, int offset, int component) const;

    std::string name_;
    bool dynamic_ = false;
    std::vector<VertexAttributeDescriptor> layout_;
    int stride_ = 0;
    int positionOffset_ = -1;
    int uvOffset_ = -1;
    int vertexCount_ = 0;
    std::vector<std::byte> vertices_;
    std::vector<std::int32_t> indices_;
    std::vector<SubMeshDescriptor> subMeshes_;
};

}  // namespace engine
