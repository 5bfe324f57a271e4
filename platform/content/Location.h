#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// Where bytes of content live: a file on this machine, or a URL fetched over HTTP.
struct Location {
    enum class Source { File, Web };

    Source source = Source::File;
    std::string address;  // a file path, or an http:// or https:// URL

    // A catalog address: "http://", "https://", "file://" followed by an absolute path, or a
    // plain path. Other schemes have no location.
    static std::optional<Location> FromAddress(std::string_view address);

    // The location of `relative`, a catalog entry's file, next to this one (the catalog).
    // On the web it is a relative URL as browsers resolve it. In a folder it must stay inside
    // the catalog's folder: an absolute path or one that climbs out of it has no location.
    std::optional<Location> Resolve(std::string_view relative) const;

    bool operator==(const Location&) const = default;
};

}  // namespace content
