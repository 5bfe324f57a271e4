/*
 * Keeps a pack of terms per language in memory, backed by JSON files in a working folder, and
 * looks up translated text in it. Init picks the folder, copies the built-in packs there if the
 * index is missing or empty, creates an empty pack per indexed language, then loads each pack and
 * rewrites the index. InitFromResources fills the same store from built-in resources without
 * touching the folder. T reads the chosen pack and passes tags in the text through the registered
 * parsers. All state is static, so every caller sees the same packs and current language.
 */
#include "Framework/Localization/L.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/device/Application.h"
#include "platform/engine/device/FileReplacement.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/TextAsset.h"

namespace OrvexGames {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Resource names carry no extension: the index is "Data/Localization/Localization" here, but
// "Localization.json" in the working folder.
constexpr const char* kResourceFolder = "Data/Localization/";
constexpr const char* kNotAvailable = "Configuration localziation is not available";
// The standard library's regex recurses per character; longer texts keep their tags.
constexpr std::size_t kLongestTaggedText = 1024;

std::string NoLanguageFile(engine::SystemLanguage language) {
    return "No language file: " + std::string(engine::SystemLanguageName(language));
}

// The text of a built-in resource; none when it is missing.
std::optional<std::string> ResourceText(const std::string& path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text();
}

}  // namespace

// An index that lists no language counts as missing: an earlier start found no built-in one.
bool L::IsMissingOrEmpty(const std::string& index) {
    const std::string text = ReadFile(index);
    if (text.empty()) return true;
    // Parsed without exceptions: "{}" gives true, while malformed text gives a discarded value and
    // so false. A damaged index is therefore not copied over here, and IndexLanguages throws on it
    // later.
    const Json json = Json::parse(text, nullptr, false);
    return json.is_object() && json.empty();
}

std::string L::ReadFile(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it returns empty text without the
    // log line.
    if (!in || in.bad()) {
        engine::Log::Info("Could not read " + path);
        return {};
    }
    return std::move(text).str();
}

void L::WriteFile(const std::string& path, const std::string& text) {
    const auto failure = engine::FileReplacement::Write(path, ".tmp", text);
    if (!failure) return;
    // The failed step decides the exception: a runtime_error when the text could not be written,
    // otherwise a filesystem_error that names both paths and the reason.
    if (failure->step == engine::FileReplacement::Step::Write) throw std::runtime_error("Could not write " + path);
    throw fs::filesystem_error("cannot rename", failure->temporary, path, failure->reason);
}

void L::Init() {
    // On a device the first successful call counts; in the editor every call loads the packs again
    // from disk.
    if (IsInitialized && !engine::Application::isEditor()) return;
    if (engine::Application::isEditor()) {
        if (!engine::Application::streamingAssetsPath().empty()) {
            fs::create_directories(engine::Application::streamingAssetsPath());
        }
        fs::create_directories(LOCALIZATION_SOURCE_DATA_PATH);
    }
    // Replaces any packs already held, which drops changes not yet saved and invalidates pointers
    // from GetLanguage.
    LanguagePack.emplace();
    InitAvailableLanguages();
    RefreshLanguagePacks();
    // Set last, so that an exception on the way leaves the store open to another attempt.
    IsInitialized = true;
}

std::vector<engine::SystemLanguage> L::IndexLanguages(const std::string& index) {
    const Json json = Json::parse(index);
    if (!json.is_object()) throw std::invalid_argument("Localization.json is not a JSON object");
    std::vector<engine::SystemLanguage> languages;
    // Only the names matter here: {"English": 3, "French": 1} gives English, then French. One
    // unknown name throws and rejects the whole index.
    for (const auto& [name, version] : json.items()) languages.push_back(ParseLanguage(name));
    return languages;
}

// On a device the packs start as copies of the built-in ones; an index that
// never arrived is copied again at the next start.
void L::CopyFromResources() {
    fs::create_directories(LOCALIZATION_DATA_PATH);
    const std::optional<std::string> index = ResourceText(std::string(kResourceFolder) + "Localization");
    if (!index || index->empty()) return;
    for (const engine::SystemLanguage language : IndexLanguages(*index)) {
        const std::string name(engine::SystemLanguageName(language));
        const std::optional<std::string> pack = ResourceText(kResourceFolder + name);
        if (pack && !pack->empty()) WriteFile(LanguagePath(name), *pack);
    }
    // Written after the packs: if one of them throws, the index stays missing or empty, and the
    // next Init repeats the whole copy.
    WriteFile(IndexPath(), *index);
}

void L::InitAvailableLanguages() {
    if (engine::Application::isEditor()) {
        LOCALIZATION_DATA_PATH = LOCALIZATION_SOURCE_DATA_PATH;
    } else {
        // The trailing slash has to stay, because LanguagePath and IndexPath append file names by
        // plain concatenation.
        LOCALIZATION_DATA_PATH = (fs::path(engine::Application::persistentDataPath()) / "Localization/").generic_string();
        if (IsMissingOrEmpty(IndexPath())) CopyFromResources();
    }
    std::error_code error;
    // Without an index the store stays empty, and RefreshLanguagePacks then writes "{}", which
    // IsMissingOrEmpty treats as missing at the next start.
    if (!fs::exists(IndexPath(), error)) return;
    const std::string index = ReadFile(IndexPath());
    if (index.empty()) {
        engine::Log::Info(kNotAvailable);
        return;
    }
    for (const engine::SystemLanguage language : IndexLanguages(index)) InitLanguage(language);
}

void L::RefreshLanguagePacks() {
    if (!LanguagePack) return;
    for (auto& [language, pack] : *LanguagePack) {
        const std::string text = ReadFile(LanguagePath(pack));
        if (text.empty()) {
            engine::Log::Error(NoLanguageFile(language));
            // Leaving here also skips SetAvailableLanguages, so the index on disk is not rewritten
            // from a partly loaded store.
            return;
        }
        pack = Language::FromJSON(language, text);
    }
    SetAvailableLanguages();
}

void L::InitFromResources() {
    // Shares the flag with Init, so on a device whichever of the two succeeds first decides where
    // the packs come from.
    if (IsInitialized) return;
    LanguagePack.emplace();
    const std::optional<std::string> index = ResourceText(std::string(kResourceFolder) + "Localization");
    if (!index) return;
    if (index->empty()) {
        engine::Log::Info(kNotAvailable);
        return;
    }
    for (const engine::SystemLanguage language : IndexLanguages(*index)) InitLanguage(language);
    for (auto& [language, pack] : *LanguagePack) {
        const std::optional<std::string> text = ResourceText(kResourceFolder + std::string(engine::SystemLanguageName(language)));
        // A missing or empty resource leaves that language with its empty pack, and the others
        // still load.
        if (!text) continue;
        if (text->empty()) {
            engine::Log::Error(NoLanguageFile(language));
            continue;
        }
        pack = Language::FromJSON(language, *text);
    }
    IsInitialized = true;
}

void L::InitLanguage(engine::SystemLanguage language) {
    if (!LanguagePack) LanguagePack.emplace();
    // A language already present keeps its pack and terms, so repeated calls do no harm.
    if (LanguagePack->contains(language)) return;
    Language pack;
    pack.ID = language;
    LanguagePack->emplace(language, std::move(pack));
}

void L::SetAvailableLanguages() {
    Json index = Json::object();
    // The index is rebuilt from memory: one English pack of version 3 gives {"English":3}, and no
    // packs give "{}". Languages without a pack drop out of it.
    for (const auto& [language, version] : GetVersions()) index[std::string(engine::SystemLanguageName(language))] = version;
    WriteFile(IndexPath(), index.dump());
}

std::map<engine::SystemLanguage, int> L::GetVersions() {
    std::map<engine::SystemLanguage, int> versions;
    if (LanguagePack) {
        for (const auto& [language, pack] : *LanguagePack) versions.emplace(language, pack.version);
    }
    return versions;
}

void L::LanguagesFromJSON(const std::string& json) {
    const Json list = Json::parse(json);
    if (!list.is_array()) return;
    for (const Json& element : list) {
        const engine::SystemLanguage language = ParseLanguage(element.value("language", std::string()));
        // A known language without a pack is skipped, whereas a name ParseLanguage rejects throws
        // and ends the loop, with earlier elements already loaded and saved.
        if (!LanguagePack || !LanguagePack->contains(language)) continue;
        Language& pack = LanguagePack->at(language);
        const std::string source = element.contains("source") ? element.at("source").dump() : std::string();
        pack.Load(source);
        pack.Save(source);
    }
}

void L::SyncLocal(bool minify) {
    if (!LanguagePack) return;
    for (auto& [language, pack] : *LanguagePack) SyncLocal(pack, minify);
}

void L::SyncLocal(Language& pack, bool minify) {
    WriteFile(LanguagePath(pack), pack.ToJSON(minify));
    // Cleared only after the write, so that a write that throws leaves the changes marked as
    // unsaved.
    pack.hasUnsavedLocalChanges = false;
}

void L::SetLanguage(engine::SystemLanguage language) { CurrentLanguage = language; }

void L::SetLanguage(const std::string& languageID) {
    if (languageID.empty()) return;
    const engine::SystemLanguage language = ParseLanguage(languageID);
    // An empty id or Unknown keeps the current language; an unrecognized name has already thrown
    // above, before anything changed.
    if (language != engine::SystemLanguage::Unknown) CurrentLanguage = language;
}

Language* L::GetLanguage() {
    if (!LanguagePack) return nullptr;
    const auto found = LanguagePack->find(CurrentLanguage);
    // Points into the map, so it stays valid while other languages come and go, but not after its
    // own entry is erased or the packs are replaced.
    return found != LanguagePack->end() ? &found->second : nullptr;
}

engine::SystemLanguage L::ParseLanguage(const std::string& name) {
    if (const auto language = engine::ParseSystemLanguage(name)) return *language;
    throw std::invalid_argument("No language is named " + name);
}

std::string L::T(const std::string& termID, const std::string& defaultText) {
    return T(termID, CurrentLanguage, defaultText);
}

std::string L::T(const std::string& termID, engine::SystemLanguage language, const std::string& defaultText) {
    if (!LanguagePack) return termID;
    const auto found = LanguagePack->find(language);
    if (found == LanguagePack->end()) return termID;
    std::string text = found->second.FindText(termID, defaultText);
    if (text.empty()) return termID;
    if (text.find('{') == std::string::npos || text.size() > kLongestTaggedText) return text;
    // The lazy match ends at the nearest brace, so "{a} {b}" yields "a" and "b" rather than "a}
    // {b".
    static const std::regex tagPattern(R"(\{(.+?)\})");
    // The iterator refers into the string it scans, so it walks this copy while `text` is being
    // changed.
    const std::string original = text;
    for (auto match = std::sregex_iterator(original.begin(), original.end(), tagPattern); match != std::sregex_iterator();
         ++match) {
        const std::string tag = (*match)[1].str();
        const std::string replacement = LookupTag(tag);
        // LookupTag gives the tag itself back when no parser answers, and the text then keeps it
        // with its braces.
        if (replacement.empty() || replacement == tag) continue;
        const std::string placeholder = "{" + tag + "}";
        // All occurrences are replaced at once, and the search goes on behind the inserted text,
        // so a replacement that contains its own placeholder cannot loop forever.
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + replacement.size())) {
            text.replace(at, placeholder.size(), replacement);
        }
    }
    return text;
}

std::string L::LookupTag(const std::string& tag) {
    // Parsers are asked in the order they were added, and the first that gives something other
    // than empty text or the tag itself wins.
    for (const auto& [context, lookup] : tagParsers_) {
        std::string answer = lookup(tag);
        if (!answer.empty() && answer != tag) return answer;
    }
    return tag;
}

void L::AddTagParser(const std::string& context, TagLookup lookup) {
    // The first parser of a context stays; replacing it takes a RemoveTagParser call before this
    // one.
    const bool known = std::any_of(tagParsers_.begin(), tagParsers_.end(),
                                   [&context](const auto& parser) { return parser.first == context; });
    if (!known) tagParsers_.emplace_back(context, std::move(lookup));
}

void L::RemoveTagParser(const std::string& context) {
    std::erase_if(tagParsers_, [&context](const auto& parser) { return parser.first == context; });
}

void L::AddTerm(engine::SystemLanguage language, const std::string& termID, const std::string& text) {
    if (!LanguagePack) return;
    // A language without a pack is ignored; no pack is created for it.
    if (const auto found = LanguagePack->find(language); found != LanguagePack->end()) found->second.UpdateTerm(termID, text);
}

void L::AddTerm(const std::string& termID) { AddTerm(termID, std::string()); }

void L::AddTerm(const std::string& termID, const std::string& text) {
    if (!LanguagePack) return;
    for (auto& [language, pack] : *LanguagePack) pack.UpdateTerm(termID, text);
}

void L::RemoveTerm(const std::string& termID) {
    if (!LanguagePack) return;
    for (auto& [language, pack] : *LanguagePack) pack.RemoveTerm(termID);
}

void L::LoadLanguageData(engine::SystemLanguage language, const std::vector<std::string>& terms,
                         const std::vector<std::string>& strings) {
    if (terms.size() != strings.size()) {
        engine::Log::Info("Terms and Strings are out of sync for : " + std::string(engine::SystemLanguageName(language)));
    }
    // Lists of unequal length are used as far as both reach: five terms with three strings add the
    // first three.
    for (std::size_t i = 0; i < std::min(terms.size(), strings.size()); ++i) AddTerm(language, terms[i], strings[i]);
}

void L::DeleteLanguage(engine::SystemLanguage language) {
    DeleteLanguageData(language);
    if (LanguagePack) LanguagePack->erase(language);
    // The index is built from the packs in memory, so the entry has to be erased first or the
    // language would be listed again. CurrentLanguage is not changed; if it was the deleted one, T
    // returns term ids.
    SetAvailableLanguages();
}

void L::DeleteLanguageData(engine::SystemLanguage language) {
    const std::string path = LanguagePath(engine::SystemLanguageName(language));
    std::error_code error;
    if (fs::exists(path, error)) fs::remove(path);
    // The companion file goes too, for example "English.json.meta" beside "English.json".
    if (fs::exists(path + ".meta", error)) fs::remove(path + ".meta");
}

std::string L::LanguagePath(std::string_view languageName) {
    // Relies on the folder InitAvailableLanguages sets; before that it is empty and the result is
    // a bare file name.
    return LOCALIZATION_DATA_PATH + std::string(languageName) + ".json";
}

std::string L::LanguagePath(const Language& pack) { return LanguagePath(engine::SystemLanguageName(pack.ID)); }

}  // namespace OrvexGames
