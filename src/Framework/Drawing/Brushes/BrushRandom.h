#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace Game::Drawing::Brushes {

// Uniform numbers in [0, 1) for a random brush, each brush its own. Unseeded,
// it starts from the device's entropy, so every stroke looks a little
// different; a seed, or a source of given values, makes it repeatable.
class BrushRandom {
public:
    using Source = std::function<double()>;

    BrushRandom();
    explicit BrushRandom(std::uint64_t seed);
    explicit BrushRandom(Source source);

    double NextDouble();

private:
    std::mt19937_64 generator_;
    Source source_;
};

}  // namespace Game::Drawing::Brushes
