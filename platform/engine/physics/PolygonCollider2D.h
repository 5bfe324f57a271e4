#pragma once

#include <utility>
#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// One or more closed polygons (paths), their points relative to the offset; a
// path's last point joins its first. A point is inside when an odd number of
// path edges lie across a ray from it. A new polygon collider has no path and
// so covers nothing.
class PolygonCollider2D final : public Collider2D {
public:
    using Path = std::vector<Vector2>;

    std::string_view kindName() const noexcept override { return "PolygonCollider2D"; }
    int pathCount() const noexcept { return static_cast<int>(paths_.size()); }
    // Grows or shrinks the list of paths; new ones are empty.
    void SetPathCount(int count) { paths_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    // An empty path for an index out of range.
    Path GetPath(int index) const {
        return index >= 0 && index < pathCount() ? paths_[static_cast<std::size_t>(index)] : Path{};
    }
    // Grows the list of paths up to `index` when needed; a negative index is ignored.
    void SetPath(int index, Path points) {
        if (index < 0) return;
        if (index >= pathCount()) SetPathCount(index + 1);
        paths_[static_cast<std::size_t>(index)] = std::move(points);
    }
    // The first path.
    Path points() const { return GetPath(0); }
    void SetPoints(Path points) {
        paths_.assign(1, std::move(points));
    }

private:
    bool ShapeContains(Vector2 point) const override;
    std::optional<float> ShapeEntry(Vector2 origin, Vector2 direction) const override;

    std::vector<Path> paths_;
};

}  // namespace engine
