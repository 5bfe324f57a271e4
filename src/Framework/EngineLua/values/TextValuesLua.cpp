/*
 * Makes random identifiers and decodes Base64 for scripts. DecodeBase64 strips white space, checks
 * length and padding, then gathers Sextet values into 24-bit groups of three bytes.
 */
#include <uuid/uuid.h>

#include <cctype>
#include <cstdint>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

std::string GetGuid() {
    uuid_t id;
    uuid_generate_random(id);
    // Room for 36 characters and the closing null.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

namespace {
// Gives a digit's six-bit value, so 'b' is 27; -1 marks anything else, "=" included.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

// White space is skipped; the rest comes in groups of four, padded with at
// most two "=" at the very end.
std::string DecodeBase64(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) digits += c;
    }
    std::size_t padding = 0;
    while (padding < digits.size() && digits[digits.size() - 1 - padding] == '=') ++padding;
    // Empty input passes and yields an empty string.
    if (digits.size() % 4 != 0 || padding > 2) throw lua::ScriptError("The input is not a valid Base-64 string");
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < digits.size() - padding; ++i) {
        const int value = Sextet(digits[i]);
        // This also catches a "=" before the end.
        if (value < 0) throw lua::ScriptError("The input is not a valid Base-64 string");
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        if (++count == 4) {
            bytes += static_cast<char>((bits >> 16) & 0xFF);
            bytes += static_cast<char>((bits >> 8) & 0xFF);
            bytes += static_cast<char>(bits & 0xFF);
            bits = 0;
            count = 0;
        }
    }
    // The checks above rule out a count of 1. "TQ==" leaves 12 bits, and dropping the low 4 gives
    // "M".
    if (count == 2) bytes += static_cast<char>((bits >> 4) & 0xFF);
    // "TWE=" leaves 18 bits, and dropping the low 2 gives "Ma".
    if (count == 3) {
        bytes += static_cast<char>((bits >> 10) & 0xFF);
        bytes += static_cast<char>((bits >> 2) & 0xFF);
    }
    return bytes;
}

}  // namespace OrvexGames
