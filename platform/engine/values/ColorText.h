#pragma once

#include <string_view>

#include "platform/engine/values/Color.h"

namespace engine {

// Reads a colour written as text: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in
// hexadecimal digits of either case (a missing alpha is opaque), or one of the
// named colours ("red", "cyan", "blue", "darkblue", "lightblue", "purple",
// "yellow", "lime", "fuchsia", "white", "silver", "grey", "black", "orange",
// "brown", "maroon", "green", "olive", "navy", "teal", "aqua", "magenta"), in
// any case. False, with `color` left as it was, for any other text.
bool TryParseColorText(std::string_view text, Color& color);

}  // namespace engine
