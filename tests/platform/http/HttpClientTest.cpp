#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sstream>

#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace http {

void PrintTo(HttpResult result, std::ostream* out) { *out << ToString(result); }

namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackServer;
using testing_support::RunFramesUntil;
using testing_support::TemporaryFolder;

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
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
        client.WaitForActivity(20ms);
        client.Pump();
    }
    void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(RunFramesUntil([&] { Frame(); }, done)); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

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
    RunFrames(3);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transfer->Result(), HttpResult::Success);
    EXPECT_EQ(transfer->StatusCode(), 200);
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(transfer->Body(), "hello, world");
    EXPECT_EQ(transfer->ResponseHeaders().at("x-greeting"), "yes");
    EXPECT_EQ(transfer->DownloadedBytes(), 12u);
    EXPECT_EQ(transfer->ExpectedBytes(), 12u);
}

TEST_F(HttpClientTest, GetIntoAFileLeavesOnlyTheWholeTarget) {
    std::string content(300'000, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    served.Write("media/big.bin", content);
    const auto target = downloads.Path() / "big.bin";

    auto transfer = client.Send({.url = server.Url("/media/big.bin"), .downloadPath = target});
    RunUntil([&] { return transfer->IsDone(); });

    EXPECT_EQ(transfer->Result(), HttpResult::Success);
    EXPECT_EQ(transfer->Body(), "");
    EXPECT_EQ(transfer->DownloadedBytes(), content.size());
    EXPECT_EQ(ReadFile(target), content);
    EXPECT_EQ(FileNames(downloads.Path()), std::vector<std::string>{"big.bin"});
}

TEST_F(HttpClientTest, ProgressIsReadableWhileTheBodyArrives) {
    std::promise<void> secondHalf;
    std::shared_future<void> released = secondHalf.get_future().share();
    server.Handle("/halves", [released](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(2000, "application/octet-stream",
                                      [released](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) released.wait_for(LoopbackServer::kStallLimit);
                                          return sink.write(std::string(1000, 'x').data(), 1000);
                                      });
    });
    auto transfer = client.Send({.url = server.Url("/halves")});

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
        const auto request = server.Requests().back();
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.body, R"({"a":1})");
        EXPECT_EQ(request.headers.find("Content-Type")->second, "application/json;charset=utf-8");
    }
}

TEST_F(HttpClientTest, MultipartTextFieldsAndFilePartsReachTheServer) {
    AnswerOk("/form");
    const auto pdf = downloads.Write("a.pdf", std::string("%PDF-1.4\0binary", 15));
    auto transfer = client.Send({.url = server.Url("/form"),
                                 .method = "POST",
                                 .form = {{.name = "n", .text = "5"},
                                          {.name = "f", .filePath = pdf, .fileName = "a.pdf",
                                           .contentType = "application/pdf"}}});
    RunUntil([&] { return transfer->IsDone(); });

    ASSERT_EQ(transfer->Result(), HttpResult::Success);
    const auto form = server.Requests().back().form;
    ASSERT_EQ(form.count("n"), 1u);
    EXPECT_EQ(form.find("n")->second.content, "5");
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
    RunUntil([&] { return server.RequestCount("/slow") == 1; });

    transfer->Abort();
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(transfer->Error(), "Request aborted");

    server.ReleaseStalled();
    RunFrames(5);
    EXPECT_EQ(completions, 0);
}

struct FailureCase {
    std::string name;
    // Sets the server up and returns a request that downloads into `downloads`.
    std::function<HttpRequest(LoopbackServer&, const std::filesystem::path& downloads)> arrange;
    HttpResult result;
    long status;
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class HttpClientFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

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
    server.ReleaseStalled();
}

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
                        return HttpRequest{.url = server.Url("/any"), .downloadPath = downloads / "no" / "x"};
                    },
                    HttpResult::DataProcessingError, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& failure) { return failure.param.name; });

}  // namespace
}  // namespace http
