#pragma once

#include <algorithm>
#include <cmath>
#include <tuple>

namespace gfx {

// A triangle corner in target pixels (x to the right, y down from the top row)
// with its texture coordinate.
struct RasterVertex {
    float x;
    float y;
    float u;
    float v;
};

// Triangles to pixels. A pixel is covered when its centre (column + 0.5,
// row + 0.5) lies inside the triangle; a centre exactly on an edge belongs to
// the triangle only when that edge is a left edge (the inside lies to its
// right) or a top edge (horizontal, the inside below it). Two triangles
// sharing an edge therefore cover each pixel along it once. Either winding is
// drawn (no culling); texture coordinates are interpolated affinely.
class Rasterizer {
public:
    // Calls visit(column, row, u, v) for each covered pixel inside width × height.
    template <class Visit>
    static void Triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, int width, int height,
                         Visit&& visit);

private:
    // An edge's line A x + B y + C, positive on the triangle's side. Computed
    // from the edge's corners in one fixed order, so that the two triangles
    // sharing it get exactly opposite values.
    struct Edge {
        double a;
        double b;
        double c;
        bool includesBoundary;
        double At(double x, double y) const { return a * x + b * y + c; }
        bool Covers(double x, double y) const {
            const double e = At(x, y);
            return e > 0 || (e == 0 && includesBoundary);
        }
    };
    static Edge MakeEdge(const RasterVertex& from, const RasterVertex& to, const RasterVertex& opposite);
};

inline Rasterizer::Edge Rasterizer::MakeEdge(const RasterVertex& from, const RasterVertex& to,
                                             const RasterVertex& opposite) {
    const bool swap = std::tie(from.x, from.y) > std::tie(to.x, to.y);
    const RasterVertex& p = swap ? to : from;
    const RasterVertex& q = swap ? from : to;
    Edge edge{static_cast<double>(p.y) - q.y, static_cast<double>(q.x) - p.x, 0, false};
    edge.c = -(edge.a * p.x + edge.b * p.y);
    if (edge.At(opposite.x, opposite.y) < 0) {
        edge.a = -edge.a;
        edge.b = -edge.b;
        edge.c = -edge.c;
    }
    edge.includesBoundary = edge.a > 0 || (edge.a == 0 && edge.b > 0);
    return edge;
}

template <class Visit>
void Rasterizer::Triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, int width, int height,
                          Visit&& visit) {
    const Edge opposite[3] = {MakeEdge(b, c, a), MakeEdge(c, a, b), MakeEdge(a, b, c)};
    const double area = opposite[0].At(a.x, a.y);
    if (!(area > 0)) return;  // no area, or not finite
    // Held to the target before the conversion, so far-off corners stay defined.
    const auto onColumns = [width](float x) { return std::clamp(x, -1.0f, static_cast<float>(width)); };
    const auto onRows = [height](float y) { return std::clamp(y, -1.0f, static_cast<float>(height)); };
    const int left = std::max(0, static_cast<int>(std::floor(onColumns(std::min({a.x, b.x, c.x})))));
    const int right = std::min(width - 1, static_cast<int>(std::ceil(onColumns(std::max({a.x, b.x, c.x})))));
    const int top = std::max(0, static_cast<int>(std::floor(onRows(std::min({a.y, b.y, c.y})))));
    const int bottom = std::min(height - 1, static_cast<int>(std::ceil(onRows(std::max({a.y, b.y, c.y})))));
    for (int row = top; row <= bottom; ++row) {
        const double y = row + 0.5;
        for (int column = left; column <= right; ++column) {
            const double x = column + 0.5;
            if (!opposite[0].Covers(x, y) || !opposite[1].Covers(x, y) || !opposite[2].Covers(x, y)) continue;
            const double wa = opposite[0].At(x, y) / area;
            const double wb = opposite[1].At(x, y) / area;
            const double wc = 1 - wa - wb;
            visit(column, row, static_cast<float>(wa * a.u + wb * b.u + wc * c.u),
                  static_cast<float>(wa * a.v + wb * b.v + wc * c.v));
        }
    }
}

}  // namespace gfx
