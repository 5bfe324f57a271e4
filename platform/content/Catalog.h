#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/CatalogEntry.h"
#include "platform/content/Location.h"

namespace content {

// A loaded catalog: the entries of one catalog file (docs/content-catalog.md).
class Catalog {
public:
    // Reads a catalog file's text; entry files resolve against `where`, the catalog's own
    // location. Null, with `error` set, when the text is not a valid catalog.
    static std::shared_ptr<const Catalog> Parse(std::string_view text, const Location& where, std::string& error);

    const Location& Where() const { return where_; }
    const CatalogEntry* Find(std::string_view key) const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;

private:
    explicit Catalog(Location where) : where_(std::move(where)) {}

    Location where_;
    std::map<std::string, CatalogEntry, std::less<>> entries_;
};

}  // namespace content
