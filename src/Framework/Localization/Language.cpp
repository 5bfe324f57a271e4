/*
 * Reads, edits and writes one language pack. JSON text enters through Parse, which FromJSON and
 * Load share; the term methods then work on the ordered term list, and ToJSON turns it back into
 * the same layout for Save. Both readers work on a fresh pack, so a text that throws changes
 * nothing in an existing one.
 */
#include "Framework/Localization/Language.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Framework/Localization/L.h"

namespace OrvexGames {

namespace {

using Json = nlohmann::ordered_json;

// Strings come back without their quotes, null as empty text, and other values as their JSON form,
// so an id written as 12 is read as "12".
std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// Accepts 7 as well as "7". A fraction, another type or a number outside the int range falls
// through to the throw.
int VersionOf(const Json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "7a"; a value too large for int sets the error.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
    }
    throw std::invalid_argument("Language pack version is not a 32-bit integer: " + value.dump());
}

Language Parse(const std::string& text) {
    const Json json = Json::parse(text);
    if (!json.is_object() || !json.contains("id")) throw std::invalid_argument("Language pack has no \"id\"");
    if (!json.contains("terms")) throw std::invalid_argument("Language pack has no \"terms\"");
    Language pack;
    pack.ID = L::ParseLanguage(TextOf(json.at("id")));
    if (json.contains("version")) pack.version = VersionOf(json.at("version"));
    const Json& terms = json.at("terms");
    if (!terms.is_array()) return pack;
    for (const Json& term : terms) {
        const std::string id = term.is_object() && term.contains("id") ? TextOf(term.at("id")) : std::string();
        std::string content = term.is_object() && term.contains("text") ? TextOf(term.at("text")) : std::string();
        // emplace leaves an existing term alone and reports it through second. Entries without an
        // id get an empty one, so two of them also count as a repeat.
        if (!pack.terms.emplace(id, std::move(content)).second) throw std::invalid_argument("Language pack repeats the term " + id);
    }
    return pack;
}

}  // namespace

const Language Language::UNKNOWN;

Language Language::FromJSON(engine::SystemLanguage, const std::string& json) { return Parse(json); }

void Language::Load(const std::string& json) {
    Language read = Parse(json);
    version = read.version;
    terms = std::move(read.terms);
}

void Language::Save(const std::string& source) {
    L::WriteFile(L::LanguagePath(*this), source.empty() ? ToJSON(false) : source);
    // Cleared only once the write has returned, so an exception there leaves the pack marked as
    // unsaved.
    hasUnsavedLocalChanges = false;
    L::SetAvailableLanguages();
}

std::string Language::ToJSON(bool minify) const {
    Json json = Json::object();
    json["id"] = std::string(engine::SystemLanguageName(ID));
    json["version"] = version;
    Json list = Json::array();
    for (const auto& [id, text] : terms) list.push_back(Json{{"id", id}, {"text", text}});
    json["terms"] = std::move(list);
    return minify ? json.dump() : json.dump(2);
}

// A term stored with an empty text is found, so the caller gets the empty text and not the
// default.
std::string Language::FindText(const std::string& termID, const std::string& defaultText) const {
    const auto found = terms.find(termID);
    return found != terms.end() ? found->second : defaultText;
}

void Language::AddTerm(const std::string& termID, const std::string& text) {
    if (terms.find(termID) == terms.end()) UpdateTerm(termID, text);
}

void Language::AddTerm(const std::string& termID) {
    if (terms.find(termID) == terms.end()) terms.emplace(termID, std::string());
}

void Language::UpdateTerm(const std::string& termID, const std::string& text) {
    std::string content;
    content.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The four characters a\nb become three, with a line break in the middle. A backslash at
        // the very end has no partner and is kept.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            content += '\n';
            ++i;
        } else {
            content += text[i];
        }
    }
    terms[termID] = std::move(content);
}

void Language::RemoveTerm(const std::string& termID) { terms.erase(termID); }

int Language::TranslationProgress() const {
    if (terms.empty()) return 0;
    int translated = 0;
    for (const auto& [id, text] : terms) translated += text.empty() ? 0 : 1;
    // Multiplied before the integer division, which rounds down: 2 of 3 terms give 200 / 3 = 66.
    return translated * 100 / static_cast<int>(terms.size());
}

}  // namespace OrvexGames
