#pragma once

#include <string>

#include <nlohmann/ordered_map.hpp>

#include "platform/engine/device/SystemLanguage.h"

namespace OrvexGames {

// One language pack: its translated terms, in the order they were added.
// Pack files are JSON objects: "id" (the language's name), "version" and
// "terms", an array of objects with "id" and "text".
class Language {
public:
    using Terms = nlohmann::ordered_map<std::string, std::string>;

    static const Language UNKNOWN;

    int version = 0;
    bool hasUnsavedLocalChanges = false;
    engine::SystemLanguage ID = engine::SystemLanguage::Unknown;
    Terms terms;

    // A pack read from a pack file's text; the language comes from "id", not
    // from the argument. Throws for a pack that cannot be read.
    static Language FromJSON(engine::SystemLanguage language, const std::string& json);
    // Reads a pack file's terms and version into this pack; a text that
    // cannot be read leaves the pack as it was.
    void Load(const std::string& json);
    // Writes `source` (the pack's own JSON when empty) as the working file of
    // the pack, then the index.
    void Save(const std::string& source);
    std::string ToJSON(bool minify) const;

    // The stored text of the term, else `defaultText`.
    std::string FindText(const std::string& termID, const std::string& defaultText) const;
    // Only when the term is missing.
    void AddTerm(const std::string& termID, const std::string& text);
    void AddTerm(const std::string& termID);
    // Sets the term, "\n" written as two characters becoming a line break.
    void UpdateTerm(const std::string& termID, const std::string& text);
    void RemoveTerm(const std::string& termID);
    // The share of terms with a text, in whole percent; 0 without terms.
    int TranslationProgress() const;
};

}  // namespace OrvexGames
