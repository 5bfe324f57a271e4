/*
 * Checks the two-way mapping between layer names and numbers, and the bit masks built from names.
 */
#include "platform/engine/scene/LayerMask.h"

#include <gtest/gtest.h>

#include "platform/engine/frame/Engine.h"

namespace engine_test {
namespace {

using engine::LayerMask;

TEST(LayerMaskTest, LayersByNameAndMasks) {
    engine::Engine engine;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("DrawingOutlines"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    LayerMask::SetLayerName(8, "DrawingOutlines");
    // 40 is beyond the bits of a 32-bit mask; the call has to return without throwing.
    LayerMask::SetLayerName(40, "Nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("DrawingOutlines"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "DrawingOutlines");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // Bits 5 and 8 give 32 + 256 = 288; the unknown name adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"UI", "DrawingOutlines", "Unknown"}), (1 << 5) | (1 << 8));
}

}  // namespace
}  // namespace engine_test
