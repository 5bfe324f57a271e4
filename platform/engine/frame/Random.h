#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Random numbers of the live engine, from a seeded generator (seed 0x5EED
// unless set), so runs are repeatable.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Replaces the generator by a source of uniform 32-bit values (for tests);
    // an empty function goes back to the seeded generator.
    static void SetSource(std::function<std::uint32_t()> source);

    // In [0, 1], both ends included.
    static float value();
    // In [min, max], both ends included.
    static float Range(float min, float max);
    // In [min, max), max excluded; min when max <= min.
    static int Range(int min, int max);
};

}  // namespace engine
