#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Framework/Localization/Language.h"
#include "platform/engine/device/SystemLanguage.h"

namespace OrvexGames {

// The language-pack store: one pack of terms per language, kept as
// "<language>.json" beside the index "Localization.json" in a working folder
// (the application's persistent storage, or the source folder in the editor),
// first copied there from the built-in resources.
class L {
public:
    using TagLookup = std::function<std::string(const std::string&)>;

    static inline const std::string LOCALIZATION_SOURCE_DATA_PATH = "Assets/Resources/Data/Localization/";
    // Set by InitAvailableLanguages.
    static inline std::string LOCALIZATION_DATA_PATH;
    static inline engine::SystemLanguage CurrentLanguage = engine::SystemLanguage::English;
    static inline std::optional<std::map<engine::SystemLanguage, Language>> LanguagePack;
    static inline bool IsInitialized = false;

    static void Init();
    static void InitFromResources();
    static void InitLanguage(engine::SystemLanguage language);
    static void RefreshLanguagePacks();
    static void InitAvailableLanguages();
    // Writes the index: every pack's language with its version.
    static void SetAvailableLanguages();
    static std::map<engine::SystemLanguage, int> GetVersions();
    // Loads and saves the "source" of every element whose "language" has a pack.
    static void LanguagesFromJSON(const std::string& json);
    static void SyncLocal(bool minify);
    static void SyncLocal(Language& pack, bool minify);

    static void SetLanguage(engine::SystemLanguage language);
    static void SetLanguage(const std::string& languageID);
    static Language* GetLanguage();
    // The language a name names; throws for any other text.
    static engine::SystemLanguage ParseLanguage(const std::string& name);

    // The term's text in the language (the default, else the term id, when it
    // has none), with each "{tag}" a resolver answers for replaced.
    static std::string T(const std::string& termID, const std::string& defaultText);
    static std::string T(const std::string& termID, engine::SystemLanguage language, const std::string& defaultText);
    static std::string LookupTag(const std::string& tag);
    static void AddTagParser(const std::string& context, TagLookup lookup);
    static void RemoveTagParser(const std::string& context);

    static void AddTerm(engine::SystemLanguage language, const std::string& termID, const std::string& text);
    static void AddTerm(const std::string& termID);
    static void AddTerm(const std::string& termID, const std::string& text);
    static void RemoveTerm(const std::string& termID);
    static void LoadLanguageData(engine::SystemLanguage language, const std::vector<std::string>& terms,
                                 const std::vector<std::string>& strings);
    static void DeleteLanguage(engine::SystemLanguage language);
    static void DeleteLanguageData(engine::SystemLanguage language);
    static std::string LanguagePath(std::string_view languageName);
    static std::string LanguagePath(const Language& pack);

private:
    friend class Language;

    // The whole text of a file; empty when it is missing or unreadable.
    static std::string ReadFile(const std::string& path);
    // Through a temporary file and a rename, so a failed write leaves the old file whole.
    static void WriteFile(const std::string& path, const std::string& text);
    static std::string IndexPath() { return LOCALIZATION_DATA_PATH + "Localization.json"; }
    static bool IsMissingOrEmpty(const std::string& index);
    static void CopyFromResources();
    // The languages the index text names, in its order.
    static std::vector<engine::SystemLanguage> IndexLanguages(const std::string& index);

    static inline std::vector<std::pair<std::string, TagLookup>> tagParsers_;
};

}  // namespace OrvexGames
