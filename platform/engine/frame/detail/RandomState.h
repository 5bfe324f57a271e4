/*
 * Holds the seeded generator and the optional source that overrides it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace engine::detail {

struct RandomState {
    std::mt19937 generator{0x5EED};
    std::function<std::uint32_t()> source;
};

}  // namespace engine::detail
