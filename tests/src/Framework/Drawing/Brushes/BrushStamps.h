#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "../ColoringBookScene.h"

namespace drawing_test {

// The corners of the quads the canvas holds, from the `first` quad on.
inline std::vector<engine::Vector3> CornersFrom(const Game::Drawing::DynamicMesh& canvas, int first) {
    const std::vector<engine::Vector3> all = canvas.mesh()->GetVertices();
    return {all.begin() + 4 * first, all.end()};
}

// The pointer reaches canvas space through the camera, a little off in the last bits.
inline void ExpectCorners(const std::vector<engine::Vector3>& actual, const std::vector<engine::Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_NEAR(actual[k].x, expected[k].x, 1e-4) << k;
        EXPECT_NEAR(actual[k].y, expected[k].y, 1e-4) << k;
        EXPECT_FLOAT_EQ(actual[k].z, expected[k].z) << k;
    }
}

// A source of the given values in turn, counting the draws.
struct FixedValues {
    std::vector<double> values;
    int draws = 0;
    Game::Drawing::Brushes::BrushRandom Source() {
        return Game::Drawing::Brushes::BrushRandom([this] { return values[static_cast<std::size_t>(draws++) % values.size()]; });
    }
};

}  // namespace drawing_test
