/*
 * Checks how a catalog's address is classified as web or file, and how the files named by its
 * entries resolve against it. Web entries follow the usual rules for relative URLs and may lead to
 * another host. File entries must stay inside the catalog's folder, and those that do not are
 * rejected with an empty optional.
 */
#include "platform/content/Location.h"

#include <gtest/gtest.h>

namespace content {
namespace {

using Source = Location::Source;

struct ResolveCase {
    std::string name;
    Location catalog;
    std::string file;
    std::optional<std::string> resolved;  // none: the file is rejected
};

void PrintTo(const ResolveCase& resolveCase, std::ostream* out) { *out << resolveCase.name; }

class LocationResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(LocationResolveTest, ResolvesAnEntryFileAgainstItsCatalog) {
    const auto& [name, catalog, file, resolved] = GetParam();
    const auto location = catalog.Resolve(file);
    if (!resolved) {
        EXPECT_EQ(location, std::nullopt);
    } else {
        ASSERT_NE(location, std::nullopt);
        // An entry takes over its catalog's source, also when it names a full URL of its own.
        EXPECT_EQ(location->source, catalog.source);
        EXPECT_EQ(location->address, *resolved);
    }
}

// Both the file name and the query drop out of the base. For "../Lua/main.lua", the base folder
// /shell/Android/ goes up to /shell/ and gives /shell/Lua/main.lua.
const Location kWebCatalog{Source::Web, "http://127.0.0.1:8080/shell/Android/catalog.json?v=2"};
const Location kFolderCatalog{Source::File, "/content/builtin/catalog.json"};

// Climbing too far differs by source: a web path stops at the root, a folder path is rejected. In
// "boot/../../a.lua" the depth runs 1, 0, -1, so it leaves the folder despite starting inside.
// "boot/.." and the empty name end at the folder itself, which is no file.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationResolveTest,
    ::testing::Values(
        ResolveCase{"WebSibling", kWebCatalog, "main.lua", "http://127.0.0.1:8080/shell/Android/main.lua"},
        ResolveCase{"WebParentFolder", kWebCatalog, "../Lua/main.lua", "http://127.0.0.1:8080/shell/Lua/main.lua"},
        ResolveCase{"WebDotSegments", kWebCatalog, "./a/../b/c.json?x=1", "http://127.0.0.1:8080/shell/Android/b/c.json?x=1"},
        ResolveCase{"WebClimbStopsAtTheRoot", kWebCatalog, "../../../x", "http://127.0.0.1:8080/x"},
        ResolveCase{"WebFromTheRoot", kWebCatalog, "/games/a.lua", "http://127.0.0.1:8080/games/a.lua"},
        ResolveCase{"WebOtherHost", kWebCatalog, "//cdn.test/a.png", "http://cdn.test/a.png"},
        ResolveCase{"WebAbsoluteUrl", kWebCatalog, "https://cdn.test/a.png", "https://cdn.test/a.png"},
        ResolveCase{"FolderFile", kFolderCatalog, "boot/workers.lua", "/content/builtin/boot/workers.lua"},
        ResolveCase{"FolderDotsThatStayInside", kFolderCatalog, "boot/../x/./y.lua", "/content/builtin/x/y.lua"},
        ResolveCase{"FolderParent", kFolderCatalog, "../server/a.lua", std::nullopt},
        ResolveCase{"FolderClimbAfterDescent", kFolderCatalog, "boot/../../a.lua", std::nullopt},
        ResolveCase{"FolderAbsolutePath", kFolderCatalog, "/etc/passwd", std::nullopt},
        ResolveCase{"FolderItself", kFolderCatalog, "boot/..", std::nullopt},
        ResolveCase{"FolderEmpty", kFolderCatalog, "", std::nullopt}),
    [](const ::testing::TestParamInfo<ResolveCase>& resolveCase) { return resolveCase.param.name; });

TEST(LocationTest, CatalogAddressesNameAFileOrAUrl) {
    EXPECT_EQ(Location::FromAddress("https://a.test/c.json"), (Location{Source::Web, "https://a.test/c.json"}));
    EXPECT_EQ(Location::FromAddress("http://a.test/c.json"), (Location{Source::Web, "http://a.test/c.json"}));
    EXPECT_EQ(Location::FromAddress("file:///data/c.json"), (Location{Source::File, "/data/c.json"}));
    EXPECT_EQ(Location::FromAddress("content/c.json"), (Location{Source::File, "content/c.json"}));
    // A file URL may not name a host. With three slashes the host is empty and the path starts at
    // the third.
    EXPECT_EQ(Location::FromAddress("file://host/c.json"), std::nullopt);
    EXPECT_EQ(Location::FromAddress("ftp://a.test/c.json"), std::nullopt);
    EXPECT_EQ(Location::FromAddress(""), std::nullopt);
}

}  // namespace
}  // namespace content
