/*
 * Names languages and parses their names through one array, in which a language's position is its
 * enum value.
 */
#include "platform/engine/device/SystemLanguage.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {
// The order must follow the enum: English is 10, and kNames[10] is "English".
constexpr std::array<std::string_view, 44> kNames{
    "Afrikaans",  "Arabic",     "Basque",    "Belarusian", "Bulgarian",     "Catalan",
    "Chinese",    "Czech",      "Danish",    "Dutch",      "English",       "Estonian",
    "Faroese",    "Finnish",    "French",    "German",     "Greek",         "Hebrew",
    "Hungarian",  "Icelandic",  "Indonesian", "Italian",   "Japanese",      "Korean",
    "Latvian",    "Lithuanian", "Norwegian", "Polish",     "Portuguese",    "Romanian",
    "Russian",    "SerboCroatian", "Slovak", "Slovenian",  "Spanish",       "Swedish",
    "Thai",       "Turkish",    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown"};
// Catches a language added on one side only, but not two names that changed places.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) noexcept {
    const auto index = static_cast<std::size_t>(language);
    // A negative value turns into a huge index, so it too ends at the last name, "Unknown".
    return index < kNames.size() ? kNames[index] : kNames.back();
}

// "Unknown" is itself a name and parses to SystemLanguage::Unknown, unlike unlisted text, which
// gives nullopt.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) noexcept {
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (kNames[index] == name) return static_cast<SystemLanguage>(index);
    }
    return std::nullopt;
}

}  // namespace engine
