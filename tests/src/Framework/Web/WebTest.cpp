/*
 * Runs the Web calls of the scripts (Post, Download, PostMultipart) against a local server, with
 * the whole shell started around them. A call suspends its worker, takes a pending request from
 * the loading progress and keeps an entry in the sticky log; ticking the shell moves the transfer,
 * its retries and the resumption along. Tests stall the server or make it fail to look at the
 * states in between. Results are read from Lua globals, the server's record of requests, the log
 * and the sticky entries.
 */
#include "Framework/Web/Web.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Web/WebRequest.h"
#include "Framework/Main.h"
#include "Framework/Utils/LoadingProgress.h"
#include "Scripts/CrashReportOptionsConfiguration.h"
#include "platform/engine/device/Application.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"
#include "support/ShellStartup.h"

namespace {

using namespace std::chrono_literals;
using OrvexGames::LuaMap;
using testing_support::LogEntry;
using testing_support::ShellStartup;
namespace fs = std::filesystem;

// Follows the request data in a sticky entry until the response replaces it.
constexpr const char* kWaiting = "\n<color=yellow>Waiting response...</color>";

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// The shell started on the bundled boot scripts, with a quick inactivity
// time-out and frames of 0.25 s, so that retries come after a few frames.
// Scripts run in workers and leave what they saw in globals.
class WebTest : public ::testing::Test {
protected:
    // The short time-out lets a stalled server be noticed within a test.
    WebTest() : shell(http::HttpSettings{.inactivityTimeout = 300ms}) {
        shell.ServeShell({{"main", "function loadLevel(id) end"}});
        main = &shell.Start();
        // EXPECT and not ASSERT, because a constructor cannot use the return that ASSERT makes.
        EXPECT_TRUE(shell.TickUntil([&] { return main->StartupCompleted(); }));
        shell.UseFrameClock(0.25f);
        folder = engine::Application::persistentDataPath();
        fs::create_directories(folder);
        // Comes last, so that tests which expect an empty log do not see the entries of the start.
        shell.log.Clear();
    }

    // luaL_tolstring pushes a string of its own on top of the result, so the stack is put back to
    // its old height instead of popping one value. The text is copied before that, while Lua still
    // keeps it alive.
    std::string Run(const std::string& code) {
        lua_State* L = LuaMap::Lua();
        const int top = lua_gettop(L);
        lua::Compile(L, code, "test");
        lua::ProtectedCall(L, 0, 1);
        std::string result = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
        lua_settop(L, top);
        return result;
    }
    // Runs the statements in a new worker; `done` is set when they have all run.
    void InWorker(const std::string& code) { Run("done = false runInWorker(function() " + code + " done = true end)"); }
    bool Done() { return Run("return done") == "true"; }
    // A failed ASSERT leaves only this helper: the test records the failure and goes on with its
    // next statement.
    void TickUntilDone(int maxFrames = 200) { ASSERT_TRUE(shell.TickUntil([&] { return Done(); }, maxFrames)); }
    // Catches script errors alone; another exception ends the test as a failure.
    std::string ErrorOf(const std::string& code) {
        try {
            Run(code);
        } catch (const lua::ScriptError& error) {
            return error.Message();
        }
        return "no error";
    }
    // Runs the statements in a worker and gives the message of the error they raise.
    std::string WorkerErrorOf(const std::string& code) {
        // The message is read without a tick in between, so this serves errors raised before the
        // worker first suspends. An error that comes later would read as 'no error'.
        Run("failure = 'no error' runInWorker(function() local ok, message = pcall(function() " + code +
            " end) if not ok then failure = message end end)");
        return Run("return failure");
    }

    std::string Url(const std::string& path) { return shell.Server().Url(path); }
    // The handler answers later than this call, so it holds copies of the status and the body.
    void Answer(const std::string& path, int status, const std::string& body) {
        shell.Server().Handle(path, [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    std::size_t Pending() const { return main->loadingProgress()->PendingRequests(); }
    // The handle the next request takes from the loading-progress tracker.
    int NextHandle() const {
        // Takes a handle and gives it back at once. Handles count upwards and are not reused, so
        // the next request gets one more. It has to be asked right before that request, as another
        // one in between would use up the number.
        const int handle = main->loadingProgress()->AddPendingRequest();
        main->loadingProgress()->RemovePendingRequest(handle);
        return handle + 1;
    }
    // An absent entry is told apart from one with an empty text.
    std::optional<std::string> Sticky(const std::string& key) const {
        for (const auto& entry : main->stickyLogger()->Entries()) {
            if (entry.Key == key) return entry.Text();
        }
        return std::nullopt;
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> texts;
        for (const auto& entry : shell.log.Entries()) {
            if (entry.level == engine::LogLevel::Warning) texts.push_back(entry.text);
        }
        return texts;
    }

    // Owns the running shell; main points at what its Start returned.
    ShellStartup shell;
    Main* main = nullptr;
    fs::path folder;  // the persistent-data folder
};

TEST_F(WebTest, PostSendsTheBodyMadeFromTheDataWithTheJsonHeader) {
    Answer("/api", 200, R"({"ok":true})");
    struct Case {
        const char* data;
        const char* body;
    };
    // Tables become JSON objects or arrays and a string is sent without quotes. A number and nil
    // both give an empty body, yet the JSON header is sent all the same.
    const Case cases[] = {{"{a = 1}", R"({"a":1})"},
                          {"{1, 2, 3}", "[1,2,3]"},
                          {"42", ""},
                          {"nil", ""},
                          {"'plain text, sent as it is'", "plain text, sent as it is"}};
    for (const auto& [data, body] : cases) {
        SCOPED_TRACE(data);
        InWorker(std::string("response = Web.Post('") + Url("/api") + "', " + data + ")");
        TickUntilDone();
        // Earlier cases have left their requests in the record, so the newest one is taken.
        const auto request = shell.Server().Requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.headers.find("content-type")->second, "application/json;charset=utf-8");
        EXPECT_EQ(Run("return response.payload .. tostring(response.errorCode) .. tostring(response:json().ok)"),
                  R"({"ok":true}niltrue)");
    }
    EXPECT_EQ(Pending(), 0u);
    EXPECT_TRUE(shell.log.Entries().empty());
}

TEST_F(WebTest, EachRequestKeepsItsStickyEntryFromTheCallToItsEnd) {
    Answer("/api", 200, R"({"id":7})");
    // Holds the answer back, so that the waiting state can be examined for as long as the test
    // needs.
    shell.Server().Stall("/api");
    // A request without a tag has its handle in the key, so the number must be known before the
    // call.
    const int handle = NextHandle();
    InWorker("Web.Post('" + Url("/api") + "', {a = 1})");
    const std::string key = "<b><color=lightblue>" + Url("/api") + "</color></b> POST [#" + std::to_string(handle) + "]";
    Run("shown = {a = 1}");
    // An equal table in another global gives the expected text without spelling out the debug
    // layout here.
    const std::string shownData = LuaMap::ToDebugString(LuaMap::Get("shown"));
    EXPECT_EQ(Sticky(key), "\"" + shownData + kWaiting + "\"");
    EXPECT_EQ(Pending(), 1u);

    shell.Server().ReleaseStalled();
    TickUntilDone();
    // The response takes the place of the waiting text, indented, while the request data stays in
    // front of it.
    EXPECT_EQ(Sticky(key), "\"" + shownData + "\n{\n  \"id\": 7\n}\"");
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(WebTest, TheKeysOfDownloadsAndFormPostsAndTheirTexts) {
    shell.Serve("files/a.txt", "content");
    Answer("/form", 200, "not json");
    // The last argument is a tag that stands in the key where the handle would be.
    InWorker("Web.Download('" + Url("/files/a.txt") + "', '" + (folder / "a.txt").string() + "', 'tagged')");
    TickUntilDone();
    EXPECT_EQ(Sticky("<b><color=lightblue>" + Url("/files/a.txt") + "</color></b> POST download [#tagged]"),
              "\"download completed\"");

    InWorker("Web.PostMultipart('" + Url("/form") + "', {n = 5}, 'form')");
    const std::string key = "<b><color=lightblue>" + Url("/form") + "</color></b> POST formdata [#form]";
    Run("shown = {n = 5}");
    const std::string shownData = LuaMap::ToDebugString(LuaMap::Get("shown"));
    // No frame has passed since the call, so the entry still waits. The key is known without
    // asking for a handle, thanks to the tag.
    EXPECT_EQ(Sticky(key), "\"" + shownData + kWaiting + "\"");
    TickUntilDone();
    // A body that is not JSON shows as it is.
    EXPECT_EQ(Sticky(key), "\"" + shownData + "\nnot json\"");
}

TEST_F(WebTest, TheWorkerResumesAfterTheStickyTextIsSetAndThePendingRequestEnded) {
    Answer("/api", 200, "{}");
    std::optional<std::string> stickyAtResume;
    // A number the tracker would not give here, so the final 0 proves that the probe ran.
    std::size_t pendingAtResume = 99;
    const std::string key = "<b><color=lightblue>" + Url("/api") + "</color></b> POST [#probe]";
    // Called by the worker straight after Post returns, so it records what a script finds at the
    // moment of resumption. It refers to locals of this test and must not be called after it.
    LuaMap::RegisterFunction("probe", [&] {
        stickyAtResume = Sticky(key);
        pendingAtResume = Pending();
    });
    InWorker("Web.Post('" + Url("/api") + "', 'x', 'probe') probe()");
    TickUntilDone();
    // The outer quotes belong to the sticky text, the inner ones to the debug form of the string
    // "x".
    EXPECT_EQ(stickyAtResume, "\"\"x\"\n{}\"");
    EXPECT_EQ(pendingAtResume, 0u);
}

TEST_F(WebTest, AnErrorOutOfTheResumptionIsLoggedAndTheShellGoesOn) {
    Answer("/api", 200, "{}");
    InWorker("Web.Post('" + Url("/api") + "', 'x')");
    // Replaces the global function that resumes workers after the request has started, so that the
    // error arises when the response comes in.
    Run("function resumeWorker() error('resumption failed') end");
    // Waits for the pending request and not for done, which stays false because the worker is not
    // resumed.
    ASSERT_TRUE(shell.TickUntil([&] { return Pending() == 0; }));
    shell.Tick(2);
    bool logged = false;
    for (const auto& entry : shell.log.Entries()) {
        logged = logged || (entry.level == engine::LogLevel::Error &&
                            entry.text.find("resumption failed") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

TEST_F(WebTest, AServerErrorIsRetriedWithABackOffAndTheWorkerResumesOnce) {
    Answer("/api", 200, R"({"ok":1})");
    // The first two requests get status 500, and the third reaches the answer set above.
    shell.Server().FailTimes("/api", 2, 500);
    InWorker("Web.Post('" + Url("/api") + "', 'x', 't') resumed = (resumed or 0) + 1");
    const std::string key = "<b><color=lightblue>" + Url("/api") + "</color></b> POST [#t]";
    ASSERT_TRUE(shell.TickUntil([&] { return !Warnings().empty(); }));
    // A failed attempt logs two warnings, the kind of failure and the status line.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Request to " + Url("/api") + " failed with status ProtocolError",
                                                    "HTTP/1.1 500 Internal Server Error"}));
    // During the back-off the entry tells of the retry, and the request data is still shown.
    EXPECT_EQ(Sticky(key), "\"\"x\"\n<b><color=red>Retrying, after error: ProtocolError</color></b>\"");

    // The first retry waits 0.5 s, the second 1 s.
    const double failedAt = shell.Now();
    ASSERT_TRUE(shell.TickUntil([&] { return shell.Server().RequestCount("/api") == 2; }));
    const double firstGap = shell.Now() - failedAt;
    // Four warnings mean that the second attempt has failed too, which starts the longer delay.
    ASSERT_TRUE(shell.TickUntil([&] { return Warnings().size() == 4; }));
    const double failedAgainAt = shell.Now();
    ASSERT_TRUE(shell.TickUntil([&] { return shell.Server().RequestCount("/api") == 3; }));
    const double secondGap = shell.Now() - failedAgainAt;
    // The network adds a frame or two to each gap, never less than the delay.
    EXPECT_GE(firstGap, 0.5);
    // Frames last 0.25 s, so this leaves less than three frames on top of the 0.5 s delay; the
    // second limit leaves less than four on top of 1 s.
    EXPECT_LT(firstGap, 1.25);
    EXPECT_GE(secondGap, 1.0);
    EXPECT_LT(secondGap, 2.0);
    TickUntilDone();
    EXPECT_EQ(shell.Server().RequestCount("/api"), 3);
    // Another 2 s of frame time, in which a second resumption would show up in the counter.
    shell.Tick(8);
    EXPECT_EQ(Run("return resumed"), "1");
    EXPECT_EQ(Sticky(key), "\"\"x\"\n{\n  \"ok\": 1\n}\"");
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(WebTest, ADroppedConnectionAndAStalledServerAreRetried) {
    // Shared with the handler, which may be copied and is called once for each attempt.
    auto attempts = std::make_shared<int>(0);
    shell.Server().Handle("/flaky", [attempts](const httplib::Request&, httplib::Response& response) {
        if ((*attempts)++ == 0) {
            // A provider that returns false breaks off the response, so the client sees the
            // connection drop. The counter limits this to the first attempt.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink&) { return false; });
        } else {
            response.set_content("second", "text/plain");
        }
    });
    InWorker("response = Web.Post('" + Url("/flaky") + "', 'x')");
    TickUntilDone();
    EXPECT_EQ(Run("return response.payload"), "second");
    // Has to hold before the first warning is read by index.
    ASSERT_EQ(Warnings().size(), 2u);
    EXPECT_EQ(Warnings()[0], "Request to " + Url("/flaky") + " failed with status ConnectionError");

    shell.log.Clear();
    // The connection is accepted but stays silent, so the 300 ms inactivity time-out ends the
    // attempt. It is reported as a connection error and retried like a dropped connection.
    shell.Server().Stall("/slow");
    shell.Serve("slow", "at last");
    InWorker("response = Web.Post('" + Url("/slow") + "', 'x')");
    ASSERT_TRUE(shell.TickUntil([&] { return !Warnings().empty(); }));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Request to " + Url("/slow") + " failed with status ConnectionError",
                                                    "Nothing sent or received for 300 ms"}));
    // Answers can flow again, so a later attempt gets the content.
    shell.Server().ReleaseStalled();
    TickUntilDone();
    EXPECT_EQ(Run("return response.payload"), "at last");
}

TEST_F(WebTest, AClientErrorEndsTheRequestAtOnceWithItsStatus) {
    Answer("/missing", 404, R"({"error":"no such user"})");
    // One answer of 429, then the content served below.
    shell.Server().FailTimes("/busy", 1, 429);
    shell.Serve("busy", "later");
    struct Case {
        std::string call;
        std::string key;
    };
    const Case cases[] = {
        {"Web.Post('" + Url("/missing") + "', {}, 'k')", "</color></b> POST [#k]"},
        {"Web.PostMultipart('" + Url("/missing") + "', {n = 1}, 'k')", "</color></b> POST formdata [#k]"},
        {"Web.Download('" + Url("/missing") + "', '" + (folder / "m.bin").string() + "', 'k')",
         "</color></b> POST download [#k]"},
    };
    for (const auto& [call, key] : cases) {
        SCOPED_TRACE(call);
        // The cases share one path, so the count is compared with its value before the call.
        const int before = shell.Server().RequestCount("/missing");
        InWorker("response = " + call);
        TickUntilDone();
        // The request ends with a response and not with a script error: the status and its text
        // are in the error fields, and the body of the answer is kept as payload.
        EXPECT_EQ(Run("return response.errorCode .. ' ' .. response.errorMessage .. ' ' .. response.payload"),
                  R"(404 Not Found {"error":"no such user"})");
        EXPECT_EQ(shell.Server().RequestCount("/missing"), before + 1);
        EXPECT_EQ(Pending(), 0u);
        // The data in front of this text differs between the three calls, so only the common
        // ending is searched for.
        EXPECT_NE(Sticky("<b><color=lightblue>" + Url("/missing") + key)->find(
                      "<b><color=red>Failed with status 404 Not Found</color></b>\n{\n  \"error\": \"no such user\"\n}"),
                  std::string::npos);
    }
    // A failed download must not leave a file behind.
    EXPECT_FALSE(fs::exists(folder / "m.bin"));
    // Eight frames are 2 s, longer than the 0.5 s before a first retry. The count of 3 is one
    // request for each case.
    shell.Tick(8);
    EXPECT_EQ(shell.Server().RequestCount("/missing"), 3);
    EXPECT_TRUE(Warnings().empty());

    // Too many requests is worth another attempt.
    InWorker("response = Web.Post('" + Url("/busy") + "', 'x')");
    TickUntilDone();
    // The error code is nil, so nothing of the refused first attempt is left in the final
    // response.
    EXPECT_EQ(Run("return response.payload .. tostring(response.errorCode)"), "laternil");
}

TEST_F(WebTest, ALargeDownloadArrivesWholeAndTheWorkerResumesWithNothing) {
    std::string content(10 * 1024 * 1024, '\0');
    // The first term repeats every 256 bytes, and the second shifts it by one every 4096. Index 0
    // gives 0 while index 4096 gives 1, so a lost or swapped block of that size does not go
    // unnoticed.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 31 + (i >> 12));
    shell.Serve("big.bin", content);
    // select('#') counts the returned values and so tells nothing at all from a single nil.
    InWorker("results = select('#', Web.Download('" + Url("/big.bin") + "', '" + (folder / "big.bin").string() + "'))");
    // The client reads what one pump can take: a body this large takes many frames.
    TickUntilDone(5000);
    EXPECT_EQ(Run("return results"), "0");
    EXPECT_EQ(ReadFile(folder / "big.bin"), content);
    // Lists the whole folder to show that no partial or temporary file is left beside the result.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<fs::path>{folder / "big.bin"});
}

TEST_F(WebTest, MultipartSendsTextFieldsAndFilePartsReadAtTheCall) {
    Answer("/form", 200, "ok");
    // The length is given because of the zero byte inside: 8 characters, the zero and 6 more make
    // 15. Without it the string would end at the zero.
    const std::string pdf("%PDF-1.4\0binary", 15);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the call reads it.
    std::ofstream(folder / "a.pdf", std::ios::binary) << pdf;
    // Keeps the request from finishing before the file is removed.
    shell.Server().Stall("/form");
    InWorker("response = Web.PostMultipart('" + Url("/form") + "', {n = 5, s = 'text', f = {file_path = '" +
             (folder / "a.pdf").string() + "', name = 'a.pdf'}})");
    // What is sent was read at the call.
    fs::remove(folder / "a.pdf");
    shell.Server().ReleaseStalled();
    TickUntilDone();
    const auto form = shell.Server().Requests().back().form;
    ASSERT_EQ(form.size(), 3u);
    // The number 5 travels as text. A plain field has no file name, which sets it apart from a
    // file part.
    EXPECT_EQ(form.find("n")->second.content, "5");
    EXPECT_EQ(form.find("s")->second.content, "text");
    EXPECT_EQ(form.find("s")->second.filename, "");
    EXPECT_EQ(form.find("f")->second.content, pdf);
    EXPECT_EQ(form.find("f")->second.filename, "a.pdf");
    EXPECT_EQ(form.find("f")->second.content_type, "application/pdf");
    EXPECT_EQ(Run("return response.payload"), "ok");
}

TEST_F(WebTest, MultipartErrorsCarryTheirPrefixAndTakeNoPendingRequest) {
    const std::string url = Url("/form");
    const std::string missing = (folder / "missing.pdf").string();
    struct Case {
        std::string fields;
        std::string message;
    };
    // The third case lacks a name and also points to a file that does not exist, yet the name is
    // reported: the fields are checked before the file is read. The path check also comes before
    // reading.
    const Case cases[] = {
        {"'text'", "arg1 should be a table"},
        {"{f = {name = 'a.pdf'}}", "table at key \"f\" should have 'file' field"},
        {"{f = {file_path = '" + missing + "'}}", "table at key \"f\" should have 'name' field"},
        {"{f = {file_path = '" + missing + "', name = 'a.pdf'}}", "Cannot read the file " + missing},
        {"{f = {file_path = '/etc/passwd', name = 'a.pdf'}}", "Path outside the application's folders: /etc/passwd"},
        {"{[1] = 'x'}", "found key 1; only string is supported for keys"},
        {"{b = true}", "value at key \"b\" should be string or table"},
    };
    for (const auto& [fields, message] : cases) {
        SCOPED_TRACE(fields);
        shell.log.Clear();
        // The prefix is part of the raised message, and the same text is logged once as
        // information.
        EXPECT_EQ(WorkerErrorOf("Web.PostMultipart('" + url + "', " + fields + ")"), "POST MultiPart failed: " + message);
        EXPECT_EQ(shell.log.Entries(),
                  (std::vector<LogEntry>{{engine::LogLevel::Info, "POST MultiPart failed: " + message}}));
    }
    EXPECT_EQ(Pending(), 0u);
    // Gives a request started by mistake the time to reach the server, so that the count of 0
    // means something.
    shell.Tick(2);
    EXPECT_EQ(shell.Server().RequestCount("/form"), 0);
}

TEST_F(WebTest, ArgumentAndWorkerErrorsComeBeforeAnyPendingRequest) {
    const std::string url = Url("/api");
    // Outside a worker nothing could be suspended. PostMultipart reports this as well, with its
    // own prefix in front.
    EXPECT_EQ(ErrorOf("Web.Post('" + url + "', {})"), "Function called outside a worker!");
    EXPECT_EQ(ErrorOf("Web.Download('" + url + "', '" + (folder / "a").string() + "')"),
              "Function called outside a worker!");
    EXPECT_EQ(ErrorOf("Web.PostMultipart('" + url + "', {})"), "POST MultiPart failed: Function called outside a worker!");
    // Post and PostMultipart name themselves PostSync in argument errors, while Download uses its
    // own name.
    EXPECT_EQ(WorkerErrorOf("Web.Post(nil, {})"), "bad argument #1 to 'PostSync' (string expected, got nil)");
    EXPECT_EQ(WorkerErrorOf("Web.Post('" + url + "', {}, {})"),
              "bad argument #3 to 'PostSync' (string expected, got table)");
    EXPECT_EQ(WorkerErrorOf("Web.Download('" + url + "')"), "bad argument #2 to 'Download' (string expected, got no value)");
    EXPECT_EQ(WorkerErrorOf("Web.PostMultipart()"),
              "POST MultiPart failed: bad argument #1 to 'PostSync' (string expected, got no value)");
    // Downloads go into the data folders only.
    EXPECT_EQ(WorkerErrorOf("Web.Download('" + url + "', '/tmp/elsewhere.bin')"),
              "Path outside the application's folders: /tmp/elsewhere.bin");
    // Writing this table as JSON would not come to an end, so it is refused before a request
    // exists.
    EXPECT_EQ(WorkerErrorOf("local t = {} t.t = t Web.Post('" + url + "', t)"),
              "a table that contains itself cannot be written as JSON");
    EXPECT_EQ(Pending(), 0u);
    shell.Tick(2);
    EXPECT_EQ(shell.Server().RequestCount("/api"), 0);
}

TEST_F(WebTest, SecretsOfASignInNeverReachTheLogsTheStickyLogOrACrashReport) {
    Answer("/signin", 200, R"({"id_token":"id-789","user":{"name":"Ada","refresh_token":"rt-555"}})");
    Answer("/broken", 200, R"({"access_token":"at-321",)");
    // The secrets sit in the query of the address, in nested request data, in a request body given
    // as a string, in a nested part of a response and in a response that does not parse. All
    // values differ, so one that turns up in the output tells where it came from.
    InWorker("response = Web.Post('" + Url("/signin?client_secret=cs-123") +
             "', {user = 'ada', password = 'pw-456', grant = {authorization_code = 'ac-654'}}) "
             "token = response:json().id_token "
             "broken = Web.Post('" + Url("/broken") + "', '{\"Token\":\"tk-111\"}') broken:json()");
    TickUntilDone();

    // What was sent and what the script received are untouched.
    const auto sent = shell.Server().Requests();
    // The recorded path is compared without the query.
    const auto signIn = std::ranges::find(sent, "/signin", &testing_support::ReceivedRequest::path);
    ASSERT_NE(signIn, sent.end());
    EXPECT_NE(signIn->body.find("pw-456"), std::string::npos);
    EXPECT_EQ(Run("return token"), "id-789");
    EXPECT_EQ(shell.log.Entries().size(), 2u);  // the broken payload and why it does not parse

    // The report goes in with no extras, so those read below were added by beforeSend.
    services::CrashReportOptions options;
    CrashReportOptionsConfiguration::Configure(options);
    const services::CrashReport report = options.beforeSend(services::CrashReport{"crash", {}, {}});
    std::string everything;
    for (const auto& [name, value] : report.extras) everything += name + "\n" + value + "\n";
    for (const auto& entry : shell.log.Entries()) everything += entry.text + "\n";
    for (const char* secret : {"cs-123", "pw-456", "ac-654", "id-789", "rt-555", "at-321", "tk-111"}) {
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret << " in\n" << everything;
    }
    // Harmless data and the secret's name must be there. Otherwise the search above could succeed
    // merely because nothing had been collected.
    EXPECT_NE(everything.find("Ada"), std::string::npos);
    EXPECT_NE(everything.find("client_secret="), std::string::npos);
    // The address in the key is redacted too. The handle after # is not known here, so the key is
    // matched by its beginning.
    const std::string key = "<b><color=lightblue>" + Url("/signin?client_secret=<redacted>") + "</color></b> POST [#";
    EXPECT_TRUE(std::ranges::any_of(main->stickyLogger()->Entries(),
                                    [&](const auto& entry) { return entry.Key.starts_with(key); }));
}

TEST_F(WebTest, ReleasingTheScriptsDropsTheRequestsInFlightQuietly) {
    shell.Server().Stall("/slow");
    shell.Serve("slow", "late");
    // Far more failures than the test has time for, so this request keeps retrying.
    shell.Server().FailTimes("/failing", 100);
    InWorker("Web.Post('" + Url("/slow") + "', {})");
    InWorker("Web.Post('" + Url("/failing") + "', {})");
    ASSERT_TRUE(shell.TickUntil([&] { return !Warnings().empty(); }));  // one waits for its retry
    // One request is stalled at the server and the other sits out its back-off; the release must
    // drop both kinds.
    EXPECT_EQ(OrvexGames::WebRequest::Count(), 2u);

    OrvexGames::LuaReleaseList::Run();
    EXPECT_EQ(OrvexGames::WebRequest::Count(), 0u);
    // The answer may now arrive for a request that is gone, and it must not resume the worker.
    shell.Server().ReleaseStalled();
    const int failing = shell.Server().RequestCount("/failing");
    // Covers 2 s, more than the first retry delay of 0.5 s, so a retry that survived the release
    // would raise the count.
    shell.Tick(8);
    EXPECT_EQ(Run("return done"), "false");
    EXPECT_EQ(shell.Server().RequestCount("/failing"), failing);
}

}  // namespace
