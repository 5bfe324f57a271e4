/*
 * Parses colour text along two paths: a leading '#' sends the rest to the hexadecimal parser, and
 * anything else is looked up in a table of names. Both paths scale channels from 0 to 255 down to
 * 0 to 1, and write the result only on success.
 */
#include "platform/engine/values/ColorText.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Values are packed as 0xRRGGBB. Names must be in lower case, because SameLetters lowers only the
// text it is given.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> kNamed{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
}};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Ignores case in `a` only; `b` must already be lower case.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast is needed because std::tolower is undefined for negative values, which a plain
        // char may hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

float Channel(int value) { return static_cast<float>(value) / 255.0f; }

bool TryParseHex(std::string_view digits, Color& color) {
    // One digit per channel stands for that digit twice: "F" is "FF".
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Accepts lengths of 3, 4, 6 and 8 only. An empty string has width 1 and fails here, as do 5
    // and 7 digits with width 2.
    if (digits.size() != 3 * width && digits.size() != 4 * width) return false;
    // Alpha starts at 255, so three-channel text gives an opaque colour.
    std::array<int, 4> channels{0, 0, 0, 255};
    for (std::size_t c = 0; c < digits.size() / width; ++c) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::optional<int> digit = HexDigit(digits[c * width + i]);
            if (!digit) return false;
            value = value * 16 + *digit;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
        channels[c] = width == 1 ? value * 17 : value;
    }
    // Assigned only after every digit has parsed, so a bad digit leaves the caller's colour
    // untouched.
    color = Color(Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3]));
    return true;
}

}  // namespace

bool TryParseColorText(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') return TryParseHex(text.substr(1), color);
    for (const auto& [name, rgb] : kNamed) {
        if (SameLetters(text, name)) {
            // For orange, 0xFFA500, the shifts give 255, 165 and 0; alpha takes its default of 1.
            color = Color(Channel((rgb >> 16) & 0xFF), Channel((rgb >> 8) & 0xFF), Channel(rgb & 0xFF));
            return true;
        }
    }
    return false;
}

}  // namespace engine
