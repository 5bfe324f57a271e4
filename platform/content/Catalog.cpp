/*
 * Turns the JSON text of a catalog into an immutable, keyed table of entries. Parse checks the
 * outer shape, then hands each element to ReadEntry, which signals a bad field by throwing
 * Invalid; Parse catches that, adds the catalog's address and the entry's index, and reports it
 * through its error text. One bad entry rejects the whole catalog, so a caller gets a full table
 * or null.
 */
#include "platform/content/Catalog.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace content {

namespace {

using nlohmann::json;

// Why an entry, or the whole text, is not part of a valid catalog.
struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Missing, non-text and empty values share one error, so a key, file or kind that gets past here
// is never empty.
std::string Field(const json& entry, const char* name) {
    const auto found = entry.find(name);
    if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw Invalid(std::string("has no \"") + name + "\" text");
    }
    return found->get<std::string>();
}

CatalogEntry ReadEntry(const json& entry, const Location& where) {
    if (!entry.is_object()) throw Invalid("is not an object");
    CatalogEntry read;
    read.key = Field(entry, "key");
    const std::string file = Field(entry, "file");
    const std::string kind = Field(entry, "kind");

    const auto parsedKind = ParseAssetKind(kind);
    if (!parsedKind) throw Invalid("'" + read.key + "' has the unknown kind \"" + kind + "\"");
    read.kind = *parsedKind;

    const auto location = where.Resolve(file);
    if (!location) throw Invalid("'" + read.key + "' has the file \"" + file + "\" outside the catalog's folder");
    read.location = *location;

    if (const auto size = entry.find("size"); size != entry.end()) {
        // JSON numbers from 0 up parse as unsigned, so -1 and 1.5 are refused here while 0 passes.
        if (!size->is_number_unsigned()) throw Invalid("'" + read.key + "' has a \"size\" that is not a byte count");
        read.size = size->get<std::uint64_t>();
    }
    if (const auto dependencies = entry.find("dependencies"); dependencies != entry.end()) {
        if (!dependencies->is_array()) throw Invalid("'" + read.key + "' has \"dependencies\" that are not a list");
        // Dependencies are taken as plain keys; whether a catalog lists them is found out when
        // they are looked up.
        for (const auto& dependency : *dependencies) {
            if (!dependency.is_string()) throw Invalid("'" + read.key + "' has a dependency that is not a key");
            read.dependencies.push_back(dependency.get<std::string>());
        }
    }
    return read;
}

}  // namespace

std::shared_ptr<const Catalog> Catalog::Parse(std::string_view text, const Location& where, std::string& error) {
    const std::string prefix = "Catalog " + where.address + ": ";
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        error = prefix + "not JSON";
        return nullptr;
    }
    // find also gives end() for a document that is not an object, so a top-level list ends in this
    // error.
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array()) {
        error = prefix + "no \"entries\" list";
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<Catalog> catalog(new Catalog(where));
    for (std::size_t index = 0; index < entries->size(); ++index) {
        try {
            CatalogEntry entry = ReadEntry((*entries)[index], where);
            // A later entry for the same key replaces an earlier one.
            catalog->entries_.insert_or_assign(entry.key, std::move(entry));
        } catch (const Invalid& invalid) {
            error = prefix + "entry " + std::to_string(index) + " " + invalid.what();
            return nullptr;
        }
    }
    return catalog;
}

// The pointer leads into the map and stays good as long as the catalog lives, since entries do not
// change after Parse.
const CatalogEntry* Catalog::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> Catalog::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) keys.push_back(key);
    return keys;
}

}  // namespace content
