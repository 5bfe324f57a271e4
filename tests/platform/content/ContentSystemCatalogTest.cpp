/*
 * Follows catalogs through the content system: loading from each form of address, failing, trying
 * again, and overlapping. Loads start at once but end during a later frame, so the tests check the
 * state before running frames and again afterwards. The address and failure tables hold functions
 * that receive the fixture, while single scenarios use the fixture directly. An operation also
 * acts as the hold on its catalog: releasing it takes the catalog's keys away.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace content {
namespace {

using ContentSystemCatalogTest = ContentFixture;

// The address is a function because the server's URL and the temporary folder exist only once the
// fixture is built, long after the table is.
struct AddressCase {
    std::string name;
    std::function<std::string(const ContentFixture&)> address;
};

void PrintTo(const AddressCase& addressCase, std::ostream* out) { *out << addressCase.name; }

// Combines the fixture with the parameter by multiple inheritance, since ContentFixture already
// derives from Test and TestWithParam would bring in a second one.
class ContentSystemCatalogAddressTest : public ContentFixture, public ::testing::WithParamInterface<AddressCase> {
protected:
    std::string Address() const { return GetParam().address(*this); }
};

TEST_P(ContentSystemCatalogAddressTest, LoadsTheCatalogOnALaterUpdateAndItsTexts) {
    auto catalog = content.LoadCatalog(Address());
    // No frame has run yet, so neither a result nor a key may show, even for a file that could be
    // read immediately.
    EXPECT_FALSE(catalog->IsDone());
    EXPECT_FALSE(content.HasKey("boot/workers.lua"));

    RunUntilDone(*catalog);
    ASSERT_EQ(catalog->Status(), OperationStatus::Succeeded) << catalog->Error();
    ASSERT_NE(catalog->Result(), nullptr);
    // Keys come sorted: the catalog lists workers first, yet missing is expected first. That
    // missing.lua has no file does not matter until its text is loaded.
    EXPECT_EQ(catalog->Result()->Keys(), (std::vector<std::string>{"boot/missing.lua", "boot/workers.lua"}));
    EXPECT_TRUE(content.HasKey("boot/workers.lua"));
    // Keys match whole, extension included.
    EXPECT_FALSE(content.HasKey("boot/workers"));
    EXPECT_EQ(content.Keys(), (std::vector<std::string>{"boot/missing.lua", "boot/workers.lua"}));

    auto text = content.LoadText("boot/workers.lua");
    RunUntilDone(*text);
    ASSERT_EQ(text->Status(), OperationStatus::Succeeded) << text->Error();
    EXPECT_EQ(text->Result()->text, "-- workers");
}

TEST_P(ContentSystemCatalogAddressTest, CatalogAlreadyLoadedEndsAtOnce) {
    auto first = Loaded(Address());
    // Counted after the first load, so only a request made by the second one could change it.
    const int requests = server.RequestCount("/builtin/catalog.json");

    auto second = content.LoadCatalog(Address());
    // No frame runs between the call and this check: a loaded catalog is answered within
    // LoadCatalog itself.
    EXPECT_EQ(second->Status(), OperationStatus::Succeeded);
    // Both operations share one catalog object; the pointers are compared, not the contents.
    EXPECT_EQ(second->Result(), first->Result());
    EXPECT_EQ(server.RequestCount("/builtin/catalog.json"), requests);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ContentSystemCatalogAddressTest,
    ::testing::Values(
        AddressCase{"Http", [](const ContentFixture& f) { return f.server.Url("/builtin/catalog.json"); }},
        AddressCase{"FileUrl", [](const ContentFixture& f) { return "file://" + f.BuiltinCatalogPath(); }},
        AddressCase{"PlainPath", [](const ContentFixture& f) { return f.BuiltinCatalogPath(); }}),
    [](const ::testing::TestParamInfo<AddressCase>& addressCase) { return addressCase.param.name; });

// `arrange` runs inside the test, before the load, and may rewrite files or change the server's
// behaviour.
struct BrokenCatalogCase {
    std::string name;
    // Prepares the content and returns the catalog's address.
    std::function<std::string(ContentFixture&)> arrange;
    std::string error;  // a part of the error text
};

void PrintTo(const BrokenCatalogCase& broken, std::ostream* out) { *out << broken.name; }

class ContentSystemBrokenCatalogTest : public ContentFixture,
                                       public ::testing::WithParamInterface<BrokenCatalogCase> {};

// One path for all failures: whatever the cause, the operation ends as Failed with a null result
// and an error text, never during the call.
TEST_P(ContentSystemBrokenCatalogTest, FailsOnALaterUpdateAndListsNothing) {
    const std::string address = GetParam().arrange(*this);
    int completions = 0;
    auto catalog = content.LoadCatalog(address);
    catalog->OnCompleted([&](Operation&) { ++completions; });
    EXPECT_FALSE(catalog->IsDone());

    RunUntilDone(*catalog);
    // Two more frames after the end give a repeated completion the chance to show in the count.
    RunFrames(2);
    EXPECT_EQ(catalog->Status(), OperationStatus::Failed);
    EXPECT_NE(catalog->Error().find(GetParam().error), std::string::npos) << catalog->Error();
    EXPECT_EQ(catalog->Result(), nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(content.Keys().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentSystemBrokenCatalogTest,
    ::testing::Values(
        BrokenCatalogCase{"NotJson",
                          [](ContentFixture& f) {
                              // Overwrites the catalog that the fixture wrote and returns its
                              // path.
                              return f.contentFolder.Write("builtin/catalog.json", "<html>not json</html>").string();
                          },
                          "not JSON"},
        BrokenCatalogCase{"FileClimbsOutOfTheFolder",
                          [](ContentFixture& f) {
                              // The file named here does exist, so the refusal is due to its place
                              // outside builtin and not to a failed read.
                              return f.contentFolder
                                  .Write("builtin/catalog.json",
                                         R"({ "entries": [ { "key": "k", "file": "../shell/Lua/main.lua", "kind": "text" } ] })")
                                  .string();
                          },
                          "outside the catalog's folder"},
        BrokenCatalogCase{"MissingFile", [](ContentFixture& f) { return f.BuiltinCatalogPath() + ".old"; },
                          "Cannot read"},
        BrokenCatalogCase{"NotFoundOnTheServer",
                          [](ContentFixture& f) { return f.server.Url("/shell/iOS/catalog.json"); }, "404"},
        BrokenCatalogCase{"ServerClosesTheConnection",
                          [](ContentFixture& f) {
                              f.server.CloseConnection("/shell/Android/catalog.json");
                              // The colon after the path in the expected part shows that the error
                              // names the address before the cause; the cause itself is left open.
                              return f.ShellCatalogUrl();
                          },
                          "/shell/Android/catalog.json: "},
        BrokenCatalogCase{"UnsupportedScheme", [](ContentFixture&) { return std::string("ftp://127.0.0.1/c.json"); },
                          "Unsupported catalog address"}),
    [](const ::testing::TestParamInfo<BrokenCatalogCase>& broken) { return broken.param.name; });

TEST_F(ContentSystemCatalogTest, FailedLoadCanBeTriedAgain) {
    // Only the first request fails, so the second load meets a working server.
    server.FailTimes("/shell/Android/catalog.json", 1);
    auto failed = content.LoadCatalog(ShellCatalogUrl());
    RunUntilDone(*failed);
    ASSERT_EQ(failed->Status(), OperationStatus::Failed);

    auto retried = content.LoadCatalog(ShellCatalogUrl());
    // Not done at once, which shows that the failure was not remembered as the answer for this
    // address.
    EXPECT_FALSE(retried->IsDone());
    RunUntilDone(*retried);
    EXPECT_EQ(retried->Status(), OperationStatus::Succeeded);
    EXPECT_TRUE(content.HasKey("shell/Lua/main.lua"));
}

TEST_F(ContentSystemCatalogTest, NewestCatalogWinsAndStaysListedWhileHeld) {
    contentFolder.Write("a/catalog.json", R"({ "entries": [ { "key": "same", "file": "x.txt", "kind": "text" } ] })");
    contentFolder.Write("a/x.txt", "from a");
    contentFolder.Write("b/catalog.json", R"({ "entries": [ { "key": "same", "file": "x.txt", "kind": "text" } ] })");
    contentFolder.Write("b/x.txt", "from b");
    // The order of loading decides: b is loaded last, so its entry for the shared key hides that
    // of a.
    auto a = Loaded((contentFolder.Path() / "a/catalog.json").string());
    auto b = Loaded((contentFolder.Path() / "b/catalog.json").string());

    // Returns the error in parentheses when the load fails, so a wrong outcome is readable in the
    // failed comparison.
    const auto textOf = [&](const std::string& key) {
        auto text = content.LoadText(key);
        RunUntilDone(*text);
        return text->Result() ? text->Result()->text : "(" + text->Error() + ")";
    };
    EXPECT_EQ(textOf("same"), "from b");

    b->Release();
    EXPECT_FALSE(b->IsValid());
    EXPECT_EQ(b->Result(), nullptr);
    // With b gone, the same key falls back to a, which was hidden but still held.
    EXPECT_EQ(textOf("same"), "from a");

    a->Release();
    // The last holder of the key is released, so the key disappears without another frame.
    EXPECT_FALSE(content.HasKey("same"));
}

}  // namespace
}  // namespace content
