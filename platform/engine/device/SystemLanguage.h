#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The languages the engine names, by the values it gives them.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English,  // 10
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi,
    Unknown,  // 43
};

// The value's name ("English").
std::string_view SystemLanguageName(SystemLanguage language) noexcept;
// The value a name names, exactly as SystemLanguageName spells it; nullopt for any other text.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) noexcept;

}  // namespace engine
