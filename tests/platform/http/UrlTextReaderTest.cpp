/*
 * Reads text from file and HTTP URLs with a blocking call, so no client has to be pumped here. The
 * same content is read both ways and must come out equal, and the failures check that the result
 * carries a usable message instead of text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/http/UrlTextReader.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace http {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

TEST(UrlTextReaderTest, ReadsFilesAndHttpBodiesAtOnce) {
    testing_support::TemporaryFolder folder;
    // The HTTP read below finds this same file, because the server serves the folder it is written
    // to.
    const auto file = folder.Write("Localization.json", R"({"languages": []})");
    testing_support::LoopbackServer server(folder.Path());

    const UrlTextReader::Result local = UrlTextReader::Read("file://" + file.string(), 5s);
    EXPECT_TRUE(local.ok) << local.error;
    EXPECT_EQ(local.text, R"({"languages": []})");

    const UrlTextReader::Result served = UrlTextReader::Read(server.Url("/Localization.json"), 5s);
    EXPECT_TRUE(served.ok) << served.error;
    EXPECT_EQ(served.text, R"({"languages": []})");
}

TEST(UrlTextReaderTest, FailuresSayWhy) {
    testing_support::TemporaryFolder folder;
    folder.Write("big.txt", std::string(100, 'x'));
    testing_support::LoopbackServer server(folder.Path());
    server.Stall("/slow");

    EXPECT_THAT(UrlTextReader::Read(server.Url("/missing.json"), 5s).error, "HTTP 404");
    // The message for a missing file has to contain its name, so that the reader of a log can tell
    // which file was meant.
    EXPECT_THAT(UrlTextReader::Read("file://" + (folder.Path() / "none").string(), 5s).error, HasSubstr("none"));
    // The last argument caps the body at 10 bytes, and the file has 100.
    EXPECT_THAT(UrlTextReader::Read(server.Url("/big.txt"), 5s, 10).error, "The body is larger than 10 bytes");
    const auto start = std::chrono::steady_clock::now();
    const UrlTextReader::Result slow = UrlTextReader::Read(server.Url("/slow"), 200ms);
    EXPECT_FALSE(slow.ok);
    // Leaving out the first letter accepts both `Timed out` and `timed out`.
    EXPECT_THAT(slow.error, HasSubstr("imed out"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    server.ReleaseStalled();
    EXPECT_FALSE(UrlTextReader::Read("ftp://127.0.0.1/x", 1s).ok);
}

}  // namespace
}  // namespace http
