#include "Framework/Drawing/Brushes/BrushRandom.h"

#include <utility>

namespace Game::Drawing::Brushes {

BrushRandom::BrushRandom() : generator_(std::random_device{}()) {}

BrushRandom::BrushRandom(std::uint64_t seed) : generator_(seed) {}

BrushRandom::BrushRandom(Source source) : source_(std::move(source)) {}

double BrushRandom::NextDouble() {
    if (source_) return source_();
    // The top 53 bits: every double in [0, 1) of that spacing, equally likely.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

}  // namespace Game::Drawing::Brushes
