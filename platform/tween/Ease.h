/*
 * Defines the ease identifiers and a table of their names for lookup by number. The two lists must
 * stay in the same order, as the value is the index: InQuad is 5 and so is its name. A new value
 * needs its name at the same place and a larger array size.
 */
#pragma once

#include <array>
#include <string_view>

namespace tween {

// The named ease curves, numbered from 0 in this order (docs/tweens.md has
// their formulas).
enum class Ease {
    Unset,
    Linear,
    // From here to InOutBounce the curves come in threes, In, Out, InOut, starting at 2; InBounce
    // is 29.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    // These last two take 36 and 37, which makes 38 names.
    INTERNAL_Zero,
    INTERNAL_Custom,
};

// The names, indexed by value.
inline constexpr std::array<std::string_view, 38> kEaseNames = {
    "Unset",      "Linear",       "InSine",    "OutSine",    "InOutSine",    "InQuad",        "OutQuad",
    "InOutQuad",  "InCubic",      "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",      "InOutQuart",
    "InQuint",    "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo",     "InCirc",
    "OutCirc",    "InOutCirc",    "InElastic", "OutElastic", "InOutElastic", "InBack",        "OutBack",
    "InOutBack",  "InBounce",     "OutBounce", "InOutBounce", "Flash",       "InFlash",       "OutFlash",
    "InOutFlash", "INTERNAL_Zero", "INTERNAL_Custom"};

}  // namespace tween
