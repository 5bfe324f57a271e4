/*
 * Draws all numbers from Next, which asks the replacement source if one is set and the live
 * engine's seeded generator otherwise.
 */
#include "platform/engine/frame/Random.h"

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/frame/detail/RandomState.h"

namespace engine {

namespace {
std::uint32_t Next() {
    detail::RandomState& state = detail::Service<detail::RandomState>();
    return state.source ? state.source() : static_cast<std::uint32_t>(state.generator());
}
}  // namespace

void Random::InitState(std::uint32_t seed) { detail::Service<detail::RandomState>().generator.seed(seed); }

void Random::SetSource(std::function<std::uint32_t()> source) {
    detail::Service<detail::RandomState>().source = std::move(source);
}

// The divisor is the largest 32-bit value, so that draw gives exactly 1.
float Random::value() { return static_cast<float>(static_cast<double>(Next()) / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can exceed the range of int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw to the span: for Range(0, 10), a draw of 2147483648 gives offset 5.
    auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32);
    return static_cast<int>(min + offset);
}

}  // namespace engine
