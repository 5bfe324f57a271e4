/*
 * Drives the HTTP client against a loopback server and checks what a transfer reports when it
 * succeeds, fails, is aborted or runs into a limit. Send returns a transfer at once, and the tests
 * then alternate WaitForActivity and Pump, as a frame loop would, until that transfer is done.
 * Handlers that hold back an answer wait on a future or a stall with a time limit, so that a test
 * can look at a transfer halfway. Downloads go to a temporary folder whose listing shows whether
 * partial files were left behind.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace http {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HttpResult and outside the unnamed one. Failed comparisons then print the name of the result.
void PrintTo(HttpResult result, std::ostream* out) { *out << ToString(result); }

namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackServer;
using testing_support::RunFramesUntil;
using testing_support::TemporaryFolder;

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    // Binary mode keeps the bytes unconverted. A file that cannot be opened yields an empty
    // string, so a missing download shows as a content mismatch.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // Lists whatever is in the folder, temporary files included, which is how the tests notice
    // leftovers. The order is unspecified, so a comparison with more than one name would need
    // sorting first.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class HttpClientTest : public ::testing::Test {
protected:
    void AnswerOk(const std::string& path) {
        server.Handle(path, [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
    }
    void Frame() {
        // Sleeps up to 20 ms unless there is activity, which keeps the loop from spinning while
        // the server thread works.
        client.WaitForActivity(20ms);
        client.Pump();
    }
    // ASSERT_TRUE needs a function returning void. On failure it returns from this helper alone,
    // so the checks after the call still run.
    void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(RunFramesUntil([&] { Frame(); }, done)); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Order matters here: the server is built from the path of `served`, and members are destroyed
    // in reverse, so the client goes before the server and the server before its folder.
    TemporaryFolder served;
    TemporaryFolder downloads;
    LoopbackServer server{served.Path()};
    HttpClient client;
};

TEST_F(HttpClientTest, GetKeepsTheBodyInMemoryAndDeliversOneCompletion) {
    server.Handle("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Greeting", "yes");
        response.set_content("hello, world", "text/plain");
    });
    int completions = 0;
    auto transfer = client.Send({.url = server.Url("/hello")}, [&](HttpTransfer&) { ++completions; });
    EXPECT_FALSE(transfer->IsDone());

    RunUntil([&] { return transfer->IsDone(); });
    // Keeps pumping after the end, so that a completion delivered twice would be counted.
    RunFrames(3);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transfer->Result(), HttpResult::Success);
    EXPECT_EQ(transfer->StatusCode(), 200);
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(transfer->Body(), "hello, world");
    // The server sends `X-Greeting`, and the lookup uses lower case, so header names must be found
    // whatever case they arrived in. A missing header makes at() throw, which fails the test.
    EXPECT_EQ(transfer->ResponseHeaders().at("x-greeting"), "yes");
    EXPECT_EQ(transfer->DownloadedBytes(), 12u);
    EXPECT_EQ(transfer->ExpectedBytes(), 12u);
}

TEST_F(HttpClientTest, GetIntoAFileLeavesOnlyTheWholeTarget) {
    std::string content(300'000, '\0');
    // The cast keeps the low eight bits, so i = 37 gives 259 - 256 = 3. As 7 is odd, all 256 byte
    // values occur, zero and line breaks among them, and a conversion of the data on its way to
    // disk would show.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    served.Write("media/big.bin", content);
    const auto target = downloads.Path() / "big.bin";

    auto transfer = client.Send({.url = server.Url("/media/big.bin"), .downloadPath = target});
    RunUntil([&] { return transfer->IsDone(); });

    EXPECT_EQ(transfer->Result(), HttpResult::Success);
    // A body written to a file is not kept in memory as well, though its bytes are still counted.
    EXPECT_EQ(transfer->Body(), "");
    EXPECT_EQ(transfer->DownloadedBytes(), content.size());
    EXPECT_EQ(ReadFile(target), content);
    // A partial file under a temporary name would appear here as a second entry.
    EXPECT_EQ(FileNames(downloads.Path()), std::vector<std::string>{"big.bin"});
}

TEST_F(HttpClientTest, AnErrorPageOfADownloadStaysInMemoryAndLeavesNoFile) {
    server.Handle("/missing.bin", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such file", "text/plain");
    });
    // The path is set although the answer is a 404: the body of an error must go to Body() for the
    // caller to read, and must not pass for the requested file.
    auto transfer = client.Send({.url = server.Url("/missing.bin"), .downloadPath = downloads.Path() / "a.bin"});
    RunUntil([&] { return transfer->IsDone(); });

    EXPECT_EQ(transfer->Result(), HttpResult::ProtocolError);
    EXPECT_EQ(transfer->StatusCode(), 404);
    EXPECT_EQ(transfer->StatusReason(), "Not Found");
    EXPECT_EQ(transfer->Body(), "no such file");
    EXPECT_TRUE(FileNames(downloads.Path()).empty());
}

TEST_F(HttpClientTest, ProgressIsReadableWhileTheBodyArrives) {
    std::promise<void> secondHalf;
    std::shared_future<void> released = secondHalf.get_future().share();
    server.Handle("/halves", [released](const httplib::Request&, httplib::Response& response) {
        // The provider is called again until 2000 bytes are written. The call at offset 0 writes
        // 1000 at once, and the call at offset 1000 waits for the test.
        response.set_content_provider(2000, "application/octet-stream",
                                      [released](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // The limit on the wait keeps a server thread from
                                          // hanging if the test never releases the second half.
                                          if (offset > 0) released.wait_for(LoopbackServer::kStallLimit);
                                          return sink.write(std::string(1000, 'x').data(), 1000);
                                      });
    });
    auto transfer = client.Send({.url = server.Url("/halves")});

    // With the first half in and the second held, the transfer stays in this state long enough to
    // be examined. The expected size is already 2000 because the response announces its length.
    RunUntil([&] { return transfer->DownloadedBytes() == 1000; });
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_EQ(transfer->ExpectedBytes(), 2000u);

    secondHalf.set_value();
    RunUntil([&] { return transfer->IsDone(); });
    EXPECT_EQ(transfer->DownloadedBytes(), 2000u);
}

TEST_F(HttpClientTest, BodyAndHeadersReachTheServerWithTheMethod) {
    AnswerOk("/api");
    for (const std::string method : {"POST", "PUT"}) {
        SCOPED_TRACE(method);
        auto transfer = client.Send({.url = server.Url("/api"),
                                     .method = method,
                                     .headers = {{"content-type", "application/json;charset=utf-8"}},
                                     .body = R"({"a":1})"});
        RunUntil([&] { return transfer->IsDone(); });

        EXPECT_EQ(transfer->Result(), HttpResult::Success);
        // Copies the entry, so the checks below do not depend on how long the list returned by
        // Requests() lives.
        const auto request = server.Requests().back();
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.body, R"({"a":1})");
        // The header was given in lower case and is looked up in mixed case, so its name must
        // match regardless of case.
        EXPECT_EQ(request.headers.find("Content-Type")->second, "application/json;charset=utf-8");
    }
}

TEST_F(HttpClientTest, MultipartTextFieldsAndFilePartsReachTheServer) {
    AnswerOk("/form");
    // The explicit length of 15 is 8 characters, a zero byte and 6 more. Without it the string
    // would end at the zero byte, and the test would not show that binary parts survive.
    auto transfer = client.Send({.url = server.Url("/form"),
                                 .method = "POST",
                                 .form = {{.name = "n", .content = "5"},
                                          {.name = "f", .content = std::string("%PDF-1.4\0binary", 15),
                                           .fileName = "a.pdf", .contentType = "application/pdf"}}});
    RunUntil([&] { return transfer->IsDone(); });

    ASSERT_EQ(transfer->Result(), HttpResult::Success);
    const auto form = server.Requests().back().form;
    ASSERT_EQ(form.count("n"), 1u);
    EXPECT_EQ(form.find("n")->second.content, "5");
    // A part without a file name must arrive as a plain field, since servers treat a part that has
    // one as an upload.
    EXPECT_EQ(form.find("n")->second.filename, "");
    ASSERT_EQ(form.count("f"), 1u);
    EXPECT_EQ(form.find("f")->second.filename, "a.pdf");
    EXPECT_EQ(form.find("f")->second.content_type, "application/pdf");
    EXPECT_EQ(form.find("f")->second.content, std::string("%PDF-1.4\0binary", 15));
}

TEST_F(HttpClientTest, AbortEndsTheRequestAtOnceWithoutACompletion) {
    server.Stall("/slow");
    int completions = 0;
    auto transfer = client.Send({.url = server.Url("/slow")}, [&](HttpTransfer&) { ++completions; });
    // Waits until the server has seen the request, so that the abort hits one in flight rather
    // than one not yet sent.
    RunUntil([&] { return server.RequestCount("/slow") == 1; });

    transfer->Abort();
    // No frame runs between Abort and these checks: the transfer has to reach its final state
    // inside the call.
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(transfer->Error(), "Request aborted");

    server.ReleaseStalled();
    // The server may answer now, and the extra frames give a late completion the chance to show
    // itself.
    RunFrames(5);
    EXPECT_EQ(completions, 0);
}

// A client with small limits, so that the faults they catch show in a fraction of a second.
class HttpClientLimitsTest : public ::testing::Test {
protected:
    static constexpr std::size_t kCap = 4096;

    void Serve(const std::string& path, std::function<void(httplib::Response&)> answer) {
        server.Handle(path, [answer](const httplib::Request&, httplib::Response& response) { answer(response); });
    }
    // A body of `size` bytes of which only the first half arrives while the test runs.
    void ServeHalfThenStall(const std::string& path, std::size_t size) {
        // A promise hands out its future once and throws on a second request, so a test can call
        // this helper one time. `size` has to be even for the two halves to add up to it, as 2000
        // does with 1000 and 1000.
        std::shared_future<void> released = bodiesHeld.get_future().share();
        Serve(path, [size, released](httplib::Response& response) {
            response.set_content_provider(size, "application/octet-stream",
                                          [size, released](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) released.wait_for(LoopbackServer::kStallLimit);
                                              return sink.write(std::string(size / 2, 'x').data(), size / 2);
                                          });
        });
    }
    std::shared_ptr<HttpTransfer> Run(const HttpRequest& request) {
        auto transfer = client.Send(request);
        // EXPECT_TRUE rather than ASSERT_TRUE, because the latter cannot be used in a function
        // that returns a value. After a failed wait the caller gets the unfinished transfer.
        EXPECT_TRUE(RunFramesUntil(
            [&] {
                client.WaitForActivity(20ms);
                client.Pump();
            },
            [&] { return transfer->IsDone(); }));
        return transfer;
    }

    TemporaryFolder served;
    TemporaryFolder downloads;
    LoopbackServer server{served.Path()};
    HttpClient client{HttpSettings{.inactivityTimeout = 300ms, .maxBodyBytes = kCap}};
    // Gone before the server, which lets held bodies go on.
    std::promise<void> bodiesHeld;
};

TEST_F(HttpClientLimitsTest, ARequestThatMovesNothingForTheTimeOutFails) {
    server.Stall("/stalled");
    ServeHalfThenStall("/half", 2000);
    // One path sends no answer at all and the other goes quiet after 1000 of its 2000 bytes, so
    // the time-out must cover both the wait for a response and a pause within the body.
    for (const std::string path : {"/stalled", "/half"}) {
        SCOPED_TRACE(path);
        const auto started = std::chrono::steady_clock::now();
        auto transfer = Run({.url = server.Url(path)});
        EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);
        EXPECT_EQ(transfer->Error(), "Nothing sent or received for 300 ms");
        // Finishing before the stall limit shows that the client gave up by itself, and was not
        // freed by the server letting go.
        EXPECT_LT(std::chrono::steady_clock::now() - started, LoopbackServer::kStallLimit);
    }
    server.ReleaseStalled();
}

TEST_F(HttpClientLimitsTest, ABodyInMemoryPastTheCapFails) {
    Serve("/endless", [](httplib::Response& response) {
        // Chunked encoding announces no length, so the excess can be noticed only as data arrives:
        // four blocks of 1024 bytes fill the cap of 4096 exactly, and the fifth passes it. The
        // other path declares 4097 bytes, one too many.
        response.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
            return sink.write(std::string(1024, 'x').data(), 1024);
        });
    });
    Serve("/announced", [](httplib::Response& response) { response.set_content(std::string(kCap + 1, 'x'), "a/b"); });
    for (const std::string path : {"/endless", "/announced"}) {
        SCOPED_TRACE(path);
        auto transfer = Run({.url = server.Url(path)});
        EXPECT_EQ(transfer->Result(), HttpResult::DataProcessingError);
        EXPECT_EQ(transfer->Error(), "The response body is larger than 4096 bytes");
        EXPECT_LE(transfer->Body().size(), kCap);
    }
}

TEST_F(HttpClientLimitsTest, SlowSteadyBodiesAndBodiesWithinTheCapArrive) {
    Serve("/trickle", [](httplib::Response& response) {
        // Longer in all than the time-out, but never quiet for that long.
        response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            // Eight blocks of 100 bytes at 60 ms each take at least 480 ms, beyond the 300 ms
            // limit, while each pause stays far below it. The limit therefore has to restart
            // whenever data moves.
            if (offset >= 800) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(60ms);
            return sink.write(std::string(100, 't').data(), 100);
        });
    });
    Serve("/full", [](httplib::Response& response) { response.set_content(std::string(kCap, 'f'), "text/plain"); });
    served.Write("big.bin", std::string(300'000, 'b'));

    struct Case {
        HttpRequest request;
        std::uint64_t bytes;
    };
    // A body of exactly 4096 bytes is still within the cap. The file of 300,000 bytes is far
    // beyond it and must arrive too, because the cap applies to bodies held in memory and not to
    // downloads into a file.
    for (const Case& c : {Case{{.url = server.Url("/trickle")}, 800}, Case{{.url = server.Url("/full")}, kCap},
                          Case{{.url = server.Url("/big.bin"), .downloadPath = downloads.Path() / "big.bin"},
                               300'000}}) {
        SCOPED_TRACE(c.request.url);
        auto transfer = Run(c.request);
        EXPECT_EQ(transfer->Result(), HttpResult::Success) << transfer->Error();
        EXPECT_EQ(transfer->DownloadedBytes(), c.bytes);
    }
}

TEST_F(HttpClientLimitsTest, ARefusedConnectionReadsTheSameEachTime) {
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // whose port was just in use and is now closed.
    const std::string closedPort = LoopbackServer().Url("/any");
    const std::string first = Run({.url = closedPort})->Error();
    // A measured duration in the message would differ between attempts, and callers could not
    // compare or group equal failures by their text.
    EXPECT_EQ(first.find(" ms"), std::string::npos) << first;
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(Run({.url = closedPort})->Error(), first);
}

struct FailureCase {
    // Runs inside the test body, because the server and the folder do not exist yet when the
    // parameters are created.
    std::string name;
    // Sets the server up and returns a request that downloads into `downloads`.
    std::function<HttpRequest(LoopbackServer&, const std::filesystem::path& downloads)> arrange;
    HttpResult result;
    long status;
};

// Without this, GoogleTest would print the raw bytes of the structure as the parameter's value.
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class HttpClientFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

// Covers failures before, during and after the response headers with one set of checks: a result
// kind, a status, some error text, exactly one completion and an empty download folder. The status
// is 0 when no response was received.
TEST_P(HttpClientFailureTest, EndsWithItsResultAndLeavesNoFile) {
    const HttpRequest request = GetParam().arrange(server, downloads.Path());
    int completions = 0;
    auto transfer = client.Send(request, [&](HttpTransfer&) { ++completions; });
    RunUntil([&] { return transfer->IsDone(); });
    RunFrames(2);

    EXPECT_EQ(transfer->Result(), GetParam().result);
    EXPECT_EQ(transfer->StatusCode(), GetParam().status);
    EXPECT_NE(transfer->Error(), "");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FileNames(downloads.Path()), std::vector<std::string>{});
    // Only the time-out case has a stalled handler to let go.
    server.ReleaseStalled();
}

// The name of each case becomes part of the test name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientFailureTest,
    ::testing::Values(
        FailureCase{"NotFoundIsAProtocolError",
                    [](LoopbackServer& server, const std::filesystem::path& downloads) {
                        server.AnswerNotFound("/missing");
                        return HttpRequest{.url = server.Url("/missing"), .downloadPath = downloads / "x"};
                    },
                    HttpResult::ProtocolError, 404},
        FailureCase{"ServerErrorIsAProtocolError",
                    [](LoopbackServer& server, const std::filesystem::path& downloads) {
                        server.FailTimes("/flaky", 1, 503);
                        return HttpRequest{.url = server.Url("/flaky"), .downloadPath = downloads / "x"};
                    },
                    HttpResult::ProtocolError, 503},
        FailureCase{"ClosedConnectionIsAConnectionError",
                    [](LoopbackServer& server, const std::filesystem::path& downloads) {
                        // The expected status is 200 although the result is a connection error:
                        // the headers got through before the connection closed. A good status
                        // alone therefore does not mean that the body is complete.
                        server.CloseConnection("/drop");
                        return HttpRequest{.url = server.Url("/drop"), .downloadPath = downloads / "x"};
                    },
                    HttpResult::ConnectionError, 200},
        FailureCase{"RefusedConnectionIsAConnectionError",
                    [](LoopbackServer&, const std::filesystem::path& downloads) {
                        const std::string closedPort = LoopbackServer().Url("/any");
                        return HttpRequest{.url = closedPort, .downloadPath = downloads / "x"};
                    },
                    HttpResult::ConnectionError, 0},
        FailureCase{"TimeOutIsAConnectionError",
                    [](LoopbackServer& server, const std::filesystem::path& downloads) {
                        server.Stall("/slow");
                        // This fixture's client has default settings, so the limit of one second
                        // comes from the request itself.
                        return HttpRequest{.url = server.Url("/slow"), .downloadPath = downloads / "x",
                                           .timeoutSeconds = 1};
                    },
                    HttpResult::ConnectionError, 0},
        FailureCase{"FileUrlIsRefused",
                    [](LoopbackServer&, const std::filesystem::path& downloads) {
                        return HttpRequest{.url = "file:///etc/hostname", .downloadPath = downloads / "x"};
                    },
                    HttpResult::ConnectionError, 0},
        FailureCase{"UnwritableTargetIsADataProcessingError",
                    [](LoopbackServer& server, const std::filesystem::path& downloads) {
                        // The folder `no` does not exist, so the target cannot be created. The
                        // empty listing checked afterwards also shows that the client does not
                        // create missing folders.
                        return HttpRequest{.url = server.Url("/any"), .downloadPath = downloads / "no" / "x"};
                    },
                    HttpResult::DataProcessingError, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& failure) { return failure.param.name; });

}  // namespace
}  // namespace http
