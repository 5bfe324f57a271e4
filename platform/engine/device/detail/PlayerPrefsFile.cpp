/*
 * Turns preferences into JSON text and back without losing bytes that JSON text cannot carry.
 * Format() leaves UTF-8 keys and strings alone and writes others as hex in tagged objects; Parse()
 * knows those objects by their members and restores the bytes. The check comes before the writer
 * because dump() throws on a string that is not UTF-8. The tag names and hex form are thus a file
 * format: changing them makes entries in existing files read differently.
 */
#include "platform/engine/device/detail/PlayerPrefsFile.h"

#include <utility>
#include <vector>

namespace engine::detail {

namespace {

// Far deeper than stored preferences go, and shallow enough for the writer,
// which recurses.
constexpr int kMaxDepth = 32;
constexpr const char* kBytes = "bytes";
constexpr const char* kKeyBytes = "keyBytes";
constexpr const char* kValue = "value";
constexpr const char* kHexDigits = "0123456789abcdef";

// Well-formed UTF-8, as the JSON writer demands: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Only the second byte's range depends on the lead. E0 80 80 would be an overlong zero, ED
        // A0 80 the surrogate U+D800 and F4 90 80 80 the value U+110000, so the bounds narrow for
        // such leads.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only begin overlong forms, and 80 to BF only continue a character, so
        // none of them may lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A character cut off by the end of the text is refused before its missing bytes are read.
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Unsigned before the shift, as a negative char would give a negative index. The byte AF
        // becomes "af".
        const auto value = static_cast<unsigned char>(byte);
        hex += kHexDigits[value >> 4];
        hex += kHexDigits[value & 0xF];
    }
    return hex;
}

// Accepts just what ToHex writes: an odd length or an uppercase digit gives nullopt, and the
// caller then takes the entry as an ordinary value.
std::optional<std::string> FromHex(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

// The bytes a tagged member holds, when it is one.
std::optional<std::string> TaggedBytes(const nlohmann::json& entry, const char* tag) {
    if (!entry.is_object()) return std::nullopt;
    const auto found = entry.find(tag);
    if (found == entry.end() || !found->is_string()) return std::nullopt;
    return FromHex(found->get_ref<const std::string&>());
}

nlohmann::json StoredValue(const nlohmann::json& value) {
    if (value.is_string() && !IsUtf8(value.get_ref<const std::string&>()))
        return {{kBytes, ToHex(value.get_ref<const std::string&>())}};
    return value;
}

nlohmann::json ReadValue(const nlohmann::json& stored) {
    // The tag must be the sole member; an object with others beside it is kept as it stands.
    if (std::optional<std::string> bytes = TaggedBytes(stored, kBytes); bytes && stored.size() == 1)
        return std::move(*bytes);
    return stored;
}

}  // namespace

std::optional<nlohmann::json> PlayerPrefsFile::Parse(std::string_view text) {
    bool tooDeep = false;
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // fails the check below.
    const nlohmann::json stored = nlohmann::json::parse(
        text,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Once set, the flag makes the parser drop what follows, and Parse() then refuses the
            // whole text rather than return part of it.
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || !stored.is_object()) return std::nullopt;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [name, entry] : stored.items()) {
        // The key comes from the hex and the entry's own name is ignored. Without a "value" member
        // the entry is an ordinary one.
        if (std::optional<std::string> key = TaggedBytes(entry, kKeyBytes); key && entry.contains(kValue)) {
            values[*key] = ReadValue(entry[kValue]);
        } else {
            values[name] = ReadValue(entry);
        }
    }
    return values;
}

std::string PlayerPrefsFile::Format(const nlohmann::json& values) {
    nlohmann::json stored = nlohmann::json::object();
    std::vector<std::pair<std::string, const nlohmann::json*>> byteKeyed;
    for (const auto& [key, value] : values.items()) {
        if (IsUtf8(key)) {
            stored[key] = StoredValue(value);
        } else {
            byteKeyed.emplace_back(key, &value);
        }
    }
    // After the others, so that a name taken by a key stays with it.
    for (const auto& [key, value] : byteKeyed) {
        // The key byte FF is stored as "bytes:ff", or as "bytes:ff+" when a text key already has
        // that name.
        std::string name = "bytes:" + ToHex(key);
        while (stored.contains(name)) name += '+';
        stored[name] = {{kKeyBytes, ToHex(key)}, {kValue, StoredValue(*value)}};
    }
    return stored.dump(2) + '\n';
}

}  // namespace engine::detail
