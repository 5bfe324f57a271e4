#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/AssetKind.h"
#include "platform/content/Location.h"

namespace content {

// One asset a catalog lists.
struct CatalogEntry {
    std::string key;
    AssetKind kind = AssetKind::Text;
    Location location;                      // its "file", resolved against the catalog
    std::uint64_t size = 0;                 // bytes to download; 0 when the catalog gives none
    std::vector<std::string> dependencies;  // keys that must be downloaded with it
};

}  // namespace content
