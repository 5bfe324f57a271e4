#pragma once

#include <array>
#include <vector>

#include "platform/engine/values/Color.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"

namespace engine {

// One corner of a UI mesh.
struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv0;
};

// The mesh a UI graphic fills when it is rebuilt: vertices and triangles by vertex index.
class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        triangles_.clear();
    }
    void AddVert(Vector3 position, Color color, Vector2 uv0) { vertices_.push_back({position, color, uv0}); }
    void AddTriangle(int a, int b, int c) { triangles_.push_back({a, b, c}); }

    int currentVertCount() const noexcept { return static_cast<int>(vertices_.size()); }
    const std::vector<UIVertex>& vertices() const noexcept { return vertices_; }
    const std::vector<std::array<int, 3>>& triangles() const noexcept { return triangles_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::array<int, 3>> triangles_;
};

}  // namespace engine
