/*
 * Checks which pixels a triangle visits and what texture coordinates it hands over for them. The
 * rasterizer calls back once per covered pixel, and the tests either count the visits or store the
 * coordinates, in arrays laid out row by row. Counting exposes gaps (0) and double drawing (2)
 * along shared edges, which would show as seams or darker lines in blended paint.
 */
#include "platform/gfx/Rasterizer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace gfx_test {
namespace {

using gfx::RasterVertex;
using gfx::Rasterizer;

constexpr int kSize = 16;

// How often each pixel of a 16 × 16 target was visited.
struct Coverage {
    std::vector<int> counts = std::vector<int>(kSize * kSize, 0);
    void Draw(RasterVertex a, RasterVertex b, RasterVertex c) {
        // The index is not checked, so this relies on the rasterizer keeping columns and rows
        // within the size it is given.
        Rasterizer::Triangle(a, b, c, kSize, kSize, [&](int column, int row, float, float) { ++counts[row * kSize + column]; });
    }
    int At(int column, int row) const { return counts[row * kSize + column]; }
};

TEST(RasterizerTest, PixelCentresInsideAreCoveredInEitherWinding) {
    for (const bool reversed : {false, true}) {
        Coverage coverage;
        const RasterVertex a{2, 2, 0, 0}, b{10, 2, 0, 0}, c{2, 10, 0, 0};
        // Swapping the last two corners reverses the winding but keeps the same area.
        reversed ? coverage.Draw(a, c, b) : coverage.Draw(a, b, c);
        int covered = 0;
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                const float x = column + 0.5f, y = row + 0.5f;
                // The long edge is x + y = 12 and passes exactly through centres such as (2.5,
                // 9.5). It is a lower right edge, so those centres are out, hence the strict
                // comparison.
                const bool inside = x > 2 && y > 2 && x + y < 12;
                EXPECT_EQ(coverage.At(column, row), inside ? 1 : 0) << column << "," << row;
                covered += coverage.At(column, row);
            }
        }
        EXPECT_EQ(covered, 28);  // 7 + 6 + ... + 1 centres below the diagonal
    }
}

TEST(RasterizerTest, TopLeftRuleTakesCentresOnLeftAndTopEdgesOnly) {
    // A square from (2, 2) to (6, 6) on pixel boundaries, then one whose edges run
    // through the centres of columns 2 and 6 and rows 2 and 6.
    Coverage aligned;
    aligned.Draw({2, 2, 0, 0}, {6, 2, 0, 0}, {2, 6, 0, 0});
    aligned.Draw({2, 6, 0, 0}, {6, 2, 0, 0}, {6, 6, 0, 0});
    Coverage centred;
    // The two halves share the diagonal x + y = 9, which runs through centres such as (3.5, 5.5).
    // Exactly one half may claim them.
    centred.Draw({2.5f, 2.5f, 0, 0}, {6.5f, 2.5f, 0, 0}, {2.5f, 6.5f, 0, 0});
    centred.Draw({2.5f, 6.5f, 0, 0}, {6.5f, 2.5f, 0, 0}, {6.5f, 6.5f, 0, 0});
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const bool inSquare = column >= 2 && column < 6 && row >= 2 && row < 6;
            EXPECT_EQ(aligned.At(column, row), inSquare ? 1 : 0) << column << "," << row;
            // Left edge (column 2) and top edge (row 2) in, right (6) and bottom (6) out.
            EXPECT_EQ(centred.At(column, row), inSquare ? 1 : 0) << column << "," << row;
        }
    }
}

TEST(RasterizerTest, TrianglesSharingEdgesCoverEveryPixelOnce) {
    // A fan of triangles around a centre through pixel centres, and a random grid
    // mesh: each pixel inside the whole is drawn exactly once.
    std::mt19937 random(7);
    // Less than half a pixel on a spacing of 4, so the cells never fold over. Border points stay
    // in place, keeping the outline equal to the 16 x 16 target.
    std::uniform_real_distribution<float> jitter(-0.45f, 0.45f);
    RasterVertex grid[5][5];
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            const bool border = i == 0 || j == 0 || i == 4 || j == 4;
            grid[j][i] = {i * 4.0f + (border ? 0 : jitter(random)), j * 4.0f + (border ? 0 : jitter(random)), 0, 0};
        }
    }
    // Puts the middle corner on a pixel centre where six triangles meet; only one of them may draw
    // it.
    grid[2][2] = {8.5f, 8.5f, 0, 0};
    Coverage coverage;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            coverage.Draw(grid[j][i], grid[j][i + 1], grid[j + 1][i]);
            coverage.Draw(grid[j + 1][i + 1], grid[j + 1][i], grid[j][i + 1]);
        }
    }
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) EXPECT_EQ(coverage.At(column, row), 1) << column << "," << row;
    }
}

TEST(RasterizerTest, TextureCoordinatesAreInterpolatedAtPixelCentres) {
    // Real coordinates run from 0 to 1, so -1 marks a pixel that was never visited.
    std::vector<std::pair<float, float>> uvs(kSize * kSize, {-1.0f, -1.0f});
    const auto draw = [&](RasterVertex a, RasterVertex b, RasterVertex c) {
        Rasterizer::Triangle(a, b, c, kSize, kSize, [&](int column, int row, float u, float v) { uvs[row * kSize + column] = {u, v}; });
    };
    draw({0, 0, 0, 0}, {16, 0, 1, 0}, {0, 16, 0, 1});
    draw({0, 16, 0, 1}, {16, 0, 1, 0}, {16, 16, 1, 1});
    // Pixel (5, 9) must give 5.5 / 16 and 9.5 / 16. The centre of (15, 0) is (15.5, 0.5), right on
    // the diagonal the two triangles share.
    for (const auto& [column, row] : {std::pair{0, 0}, {5, 9}, {15, 15}, {15, 0}}) {
        EXPECT_NEAR(uvs[row * kSize + column].first, (column + 0.5f) / 16, 1e-5);
        EXPECT_NEAR(uvs[row * kSize + column].second, (row + 0.5f) / 16, 1e-5);
    }
}

TEST(RasterizerTest, DegenerateAndOffTargetTrianglesDrawNothing) {
    Coverage coverage;
    // All three corners lie on one line through pixel centres, so the area is zero. The next
    // triangle is wholly left of and above the target, and the last has a corner that is not a
    // number, for which every ordering comparison is false.
    coverage.Draw({1, 1, 0, 0}, {8, 8, 0, 0}, {15, 15, 0, 0});
    coverage.Draw({-40, -40, 0, 0}, {-20, -40, 0, 0}, {-40, -20, 0, 0});
    coverage.Draw({1, 1, 0, 0}, {NAN, 8, 0, 0}, {15, 1, 0, 0});
    for (const int count : coverage.counts) EXPECT_EQ(count, 0);
}

TEST(RasterizerTest, FarOffCornersCoverTheTargetOnce) {
    Coverage coverage;
    // These coordinates are far beyond the range of an int, and their products exceed that of a
    // float. The shared edge is x + y = 0, so every pixel centre belongs to the second triangle
    // alone.
    coverage.Draw({-1e30f, -1e30f, 0, 0}, {1e30f, -1e30f, 0, 0}, {-1e30f, 1e30f, 0, 0});
    coverage.Draw({-1e30f, 1e30f, 0, 0}, {1e30f, -1e30f, 0, 0}, {1e30f, 1e30f, 0, 0});
    for (const int count : coverage.counts) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace gfx_test
