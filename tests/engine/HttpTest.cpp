/*
 * Tests the HTTP layer without a network through FakeHttpClient and the request checks, and, when
 * QUENCHOLA_TEST_HTTP_SERVER is defined, CurlHttpClient against a real server on the loopback
 * interface. Send returns a task that normally completes while a main loop runs its frames, so the
 * tests move virtual time with RunFrame or Advance and then inspect the task. Send is not handed a
 * loop: a request belongs to the one in force when it is sent, so a test creates its loop first.
 * Real time serves only to bound the waits for the server thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"
#include "engine/Task.h"

#ifdef QUENCHOLA_TEST_HTTP_SERVER
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

using engine::FakeHttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Task;

namespace {

// Game time at which a task completed, or nothing while it is pending.
std::shared_ptr<std::optional<double>> CompletionTime(engine::MainLoop& loop,
                                                      const Task<HttpResponse>& task) {
    // Shared between the caller and the continuation, which may run long after this function has
    // returned. The loop is captured by reference and has to outlive the task's completion.
    auto at = std::make_shared<std::optional<double>>();
    // Reads the clock inside the continuation, so the value is the instant of completion and not
    // the end of the Advance call that led to it.
    task.ContinueWith([&loop, at](const Task<HttpResponse>&) { *at = loop.Time(); });
    return at;
}

}  // namespace

TEST(HttpResponseTest, FlagsFollowTheStatus) {
    struct Case {
        int32_t status;
        bool success;
        bool httpError;
    };
    // The rows sit on the edges of the ranges: 299 is the last success and 400 the first error,
    // while 301 and 399 are neither.
    for (const Case& c :
         {Case{200, true, false}, Case{204, true, false}, Case{299, true, false}, Case{301, false, false},
          Case{399, false, false}, Case{400, false, true}, Case{500, false, true}}) {
        HttpResponse r = HttpResponse::WithStatus(c.status);
        EXPECT_EQ(r.IsSuccess(), c.success) << c.status;
        EXPECT_EQ(r.isHttpError, c.httpError) << c.status;
        EXPECT_FALSE(r.isNetworkError);
    }
    HttpResponse lost = HttpResponse::NetworkError("gone");
    EXPECT_FALSE(lost.IsSuccess());
    // No answer arrived, so there is no status to report and zero stands in its place.
    EXPECT_EQ(lost.statusCode, 0);

    HttpResponse withHeaders;
    withHeaders.headers = {{"Content-Type", "text/plain"}, {"X-Twice", "1"}, {"x-twice", "2"}};
    EXPECT_EQ(withHeaders.Header("content-type"), "text/plain");
    // Names match whatever their case, and of two headers with the same name the first one wins.
    EXPECT_EQ(withHeaders.Header("X-TWICE"), "1");
    // An absent header gives nullopt, which keeps it distinct from one that is present with an
    // empty value.
    EXPECT_EQ(withHeaders.Header("Location"), std::nullopt);
}

// Calls CheckRequest directly, so no client is needed and nothing is sent.
TEST(HttpClientTest, OnlyWellFormedHttpRequestsPass) {
    struct Case {
        std::string url;
        engine::HttpHeaders headers;
        std::string problem;  // fragment of the reason, empty when the request may go out
    };
    // The file URL has no host, yet the expected reason is its scheme, so the scheme must be
    // judged before the host. A line break in a header value is refused because it would let the
    // value begin a header line of its own.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080/status", {}, ""},
        {"https://example.invalid/a?b=c", {{"Accept", "text/plain"}}, ""},
        {"HTTP://127.0.0.1/", {}, ""},
        {"", {}, "empty"},
        {"ftp://127.0.0.1/file", {}, "scheme \"ftp\" is not allowed"},
        {"file:///etc/passwd", {}, "scheme \"file\" is not allowed"},
        {"gopher://127.0.0.1/", {}, "scheme \"gopher\""},
        {"javascript:alert(1)", {}, "malformed"},
        {"127.0.0.1/status", {}, "malformed"},
        {"http://127.0.0.1/a b", {}, "malformed"},
        {"http://", {}, "malformed"},
        {"http://127.0.0.1/", {{"X-Evil", "a\r\nHost: elsewhere"}}, "line break"},
        {"http://127.0.0.1/", {{"X-Bad:Name", "v"}}, "header name"},
        {"http://127.0.0.1/", {{"", "v"}}, "header name"},
    };
    for (const Case& c : cases) {
        HttpRequest request = HttpRequest::Get(c.url, 3);
        request.headers = c.headers;
        auto problem = engine::HttpClient::CheckRequest(request);
        if (c.problem.empty()) {
            EXPECT_FALSE(problem.has_value()) << c.url << ": " << problem.value_or("");
        } else {
            // Fatal on failure, because the next line dereferences the optional.
            ASSERT_TRUE(problem.has_value()) << c.url;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.url << ": " << *problem;
        }
    }
}

TEST(HttpClientTest, RefusedRequestsCompleteAtOnceWithANetworkErrorAndALogLine) {
    engine::MainLoop loop;
    auto curl = std::make_shared<engine::CurlHttpClient>();
    auto fake = std::make_shared<FakeHttpClient>();
    // The casts give both elements the same type, without which the braced list could not be
    // deduced.
    for (engine::HttpClient* client :
         {static_cast<engine::HttpClient*>(curl.get()), static_cast<engine::HttpClient*>(fake.get())}) {
        // A fresh capture for each client, so a line logged by the first cannot satisfy the check
        // for the second.
        engine::LogCapture log;
        Task<HttpResponse> task = client->Send(HttpRequest::Get("file:///etc/passwd", 3));
        // No frame has run since Send, so a refusal must complete the task before Send returns.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.Result().isNetworkError);
        EXPECT_NE(task.Result().error.find("only http and https"), std::string::npos);
        EXPECT_TRUE(log.Contains("HTTP request not sent: the scheme \"file\" is not allowed"));
    }
    EXPECT_EQ(curl->InFlightCount(), 0);
    // The fake records a refused request too, but does not keep it pending.
    EXPECT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(fake->PendingCount(), 0);
}

TEST(HttpClientTest, CurrentClientIsCurlUnlessReplacedInScope) {
    // The current client outlives a single test, so whatever an earlier one left in place is
    // cleared first.
    engine::HttpClient::ResetCurrent();
    // The cast yields null for any other class, so this checks the object's real type.
    EXPECT_NE(dynamic_cast<engine::CurlHttpClient*>(&engine::HttpClient::Current()), nullptr);
    auto fake = std::make_shared<FakeHttpClient>();
    {
        engine::ScopedHttpClient scope(fake);
        // Comparing addresses shows that the very object passed in is in use. Leaving the block
        // must then put the former client back.
        EXPECT_EQ(&engine::HttpClient::Current(), fake.get());
    }
    EXPECT_NE(dynamic_cast<engine::CurlHttpClient*>(&engine::HttpClient::Current()), nullptr);
}

TEST(FakeHttpClientTest, AnswersQueuedFirstThenStandingAndRecordsRequests) {
    engine::MainLoop loop;
    FakeHttpClient fake;
    const std::string url = "http://status.test/ping";
    // The standing answer is set before the queued one, so a fake that simply used the earliest
    // answer given would fail. The first request takes the queued 500, the second falls back to
    // the standing 200.
    fake.SetResponse(url, HttpResponse::WithStatus(200, "up"));
    fake.Enqueue(url, HttpResponse::WithStatus(500));

    HttpRequest put = HttpRequest::Put(url, "{\"a\":1}", 90);
    put.headers = {{"Content-Type", "application/json"}};
    Task<HttpResponse> first = fake.Send(put);
    Task<HttpResponse> second = fake.Send(HttpRequest::Head(url, 3));
    Task<HttpResponse> other = fake.Send(HttpRequest::Get("http://status.test/other", 0));
    // Like a real server, never inside Send.
    EXPECT_FALSE(first.IsCompleted());
    loop.RunFrame();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result().statusCode, 500);
    EXPECT_EQ(second.Result().statusCode, 200);
    EXPECT_EQ(second.Result().body, "up");
    EXPECT_FALSE(other.IsCompleted());  // nothing queued and no time-out: waits for CompleteNext
    EXPECT_EQ(fake.PendingCount(), 1);

    ASSERT_EQ(fake.Requests().size(), 3u);
    EXPECT_EQ(fake.Requests()[0].method, HttpRequest::Method::Put);
    EXPECT_EQ(fake.Requests()[0].body, "{\"a\":1}");
    EXPECT_EQ(fake.Requests()[0].headers, put.headers);
    EXPECT_EQ(fake.Requests()[1].method, HttpRequest::Method::Head);
    EXPECT_EQ(fake.Requests()[1].timeoutSeconds, 3.0);
}

// Each row sends one request and compares the virtual instant at which it ends, whether by its
// answer or by its time-out, whichever comes first.
TEST(FakeHttpClientTest, DelaysAndTimeOutsRunOnTheGameClock) {
    struct Case {
        std::optional<double> answerDelay;  // nothing: never answered
        double timeout;
        double completedAt;
        bool timedOut;
    };
    const Case cases[] = {
        {2.0, 3.0, 2.0, false}, {std::nullopt, 3.0, 3.0, true},
        {5.0, 3.0, 3.0, true},  {3.0, 3.0, 3.0, true},  // the time-out's own instant is too late
        {5.0, 0.0, 5.0, false},                         // no time-out of its own
    };
    for (const Case& c : cases) {
        engine::MainLoop loop(0.1);
        FakeHttpClient fake;
        const std::string url = "http://status.test/";
        // A row without a delay queues nothing, which leaves the time-out as the only way to
        // finish.
        if (c.answerDelay) fake.Enqueue(url, HttpResponse::WithStatus(200), *c.answerDelay);
        Task<HttpResponse> task = fake.Send(HttpRequest::Head(url, c.timeout));
        auto at = CompletionTime(loop, task);
        // Stops just short of the expected instant, then goes well past it. For an answer after 5
        // s with a 3 s time-out, the task is still pending at 2.95 and finished at 3.95, with 3.0
        // as its recorded time.
        loop.Advance(c.completedAt - 0.05);
        EXPECT_FALSE(task.IsCompleted()) << c.completedAt;
        loop.Advance(1.0);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_DOUBLE_EQ(at->value(), c.completedAt);
        EXPECT_EQ(task.Result().isNetworkError, c.timedOut);
        EXPECT_EQ(task.Result().error, c.timedOut ? "Request timeout" : "");
        // An answer that would come after the time-out must not leave its request pending.
        EXPECT_EQ(fake.PendingCount(), 0);
    }
}

TEST(FakeHttpClientTest, CompletesOnDemandAndAwaitingCodeMaySendAgain) {
    engine::MainLoop loop;
    FakeHttpClient fake;
    std::vector<int32_t> seen;
    // The coroutine reaches its captures through the closure object, so the lambda is kept in a
    // named variable that lives until the coroutine has finished. Calling a temporary lambda would
    // leave the captures dangling after the first suspension.
    auto twice = [&]() -> Task<void> {
        HttpResponse a = co_await fake.Send(HttpRequest::Get("http://a.test/", 0));
        seen.push_back(a.statusCode);
        HttpResponse b = co_await fake.Send(HttpRequest::Get("http://b.test/", 0));
        seen.push_back(b.statusCode);
    };
    Task<void> run = twice();
    Task<HttpResponse> lone = fake.Send(HttpRequest::Get("http://c.test/", 0));
    // The coroutine has already run up to its first co_await, so its request is counted beside the
    // lone one.
    EXPECT_EQ(fake.PendingCount(), 2);
    // The request to b.test is not sent until a.test has answered, so nothing matches, and the
    // pending ones stay as they are.
    EXPECT_FALSE(fake.CompleteNext("http://b.test/", HttpResponse::WithStatus(500)));
    // Selecting by URL passes over the older request to a.test. The task completes within this
    // call, without a frame.
    EXPECT_TRUE(fake.CompleteNext("http://c.test/", HttpResponse::WithStatus(404)));
    EXPECT_EQ(lone.Result().statusCode, 404);
    // Only a.test is left to take this answer. The coroutine resumes inside the call and sends its
    // second request before the call returns.
    EXPECT_TRUE(fake.CompleteNext(HttpResponse::WithStatus(200)));
    EXPECT_EQ(fake.PendingCount(), 1);  // the second request went out from inside the completion
    EXPECT_TRUE(fake.CompleteNext("http://b.test/", HttpResponse::WithStatus(204)));
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(seen, (std::vector<int32_t>{200, 204}));
    // With nothing pending the answer is turned down and not stored for a later request.
    EXPECT_FALSE(fake.CompleteNext(HttpResponse::WithStatus(200)));
}

TEST(NetworkTest, ReachabilityIsASettingWithLocalAreaByDefault) {
    using R = engine::Network::NetworkReachability;
    // Settings are shared between tests, so this one starts from the defaults and restores them at
    // its end.
    engine::Settings::Reset();
    EXPECT_EQ(engine::Network::Reachability(), R::ViaLocalArea);
    for (R r : {R::NotReachable, R::ViaCarrier, R::ViaLocalArea}) {
        engine::Network::SetReachability(r);
        EXPECT_EQ(engine::Network::Reachability(), r);
    }
    // Writes the stored text directly, bypassing SetReachability, to get a value that matches none
    // of the enumerators.
    engine::Settings::Current().values[engine::Network::REACHABILITY_SETTING] = "Offline";
    engine::LogCapture log;
    EXPECT_EQ(engine::Network::Reachability(), R::ViaLocalArea);
    // The second read must fall back the same way without logging again, hence the count of one
    // below.
    EXPECT_EQ(engine::Network::Reachability(), R::ViaLocalArea);
    EXPECT_EQ(log.Count("unknown value \"Offline\""), 1);
    engine::Settings::Reset();
}

#ifdef QUENCHOLA_TEST_HTTP_SERVER

namespace {

using Clock = std::chrono::steady_clock;

// A real HTTP server on the loopback interface and an ephemeral port, on its own thread.
class LocalServer {
public:
    // Registers the handlers, binds the port and returns once the server is listening or five real
    // seconds have passed. Handlers run on the server's threads, so whatever they share with a
    // test is guarded by the mutex.
    LocalServer() {
        // One request per connection, so that stopping never waits on an idle keep-alive.
        server.set_keep_alive_max_count(1);
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok", "text/plain");
        });
        server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        server.Get("/moved",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok", 301); });
        // Points a redirect at a local file, to show that the client will not leave HTTP even when
        // it follows redirects.
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd", 302);
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("failed", "text/plain");
        });
        // The size is exactly 1000 bytes, which the response limit test relies on for its
        // boundary.
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'x'), "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex);
            // Set under the lock before the wait begins. The wait gives the mutex up, so a test
            // can read the flag while this handler is still holding back its answer.
            slowArrived = true;
            // Answers only when released, or after a bounded real wait.
            released.wait_for(lock, std::chrono::seconds(5), [this] { return release; });
            res.set_content("late", "text/plain");
        });
        server.Put("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            // The fields are copied because the request is gone once the handler returns.
            uploads.push_back(Upload{req.method, req.body, req.get_header_value("Content-Type"),
                                     req.get_header_value("X-Player")});
            res.status = 204;
        });
        // Bound here and not on the server thread, so the port is known before any test builds a
        // URL.
        port = server.bind_to_any_port("127.0.0.1");
        // Leaves the thread unstarted. SetUp sees the port and fails the test, and Stop copes with
        // a thread that cannot be joined.
        if (port <= 0) return;
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only ends a server that is already listening.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && Clock::now() < deadline) std::this_thread::yield();
    }
    ~LocalServer() { Stop(); }

    // Lets a waiting slow handler go before stopping the server, as the join could otherwise last
    // until that handler's five seconds are over. It may be called again: the destructor does so
    // after an explicit Stop.
    void Stop() {
        {
            // Changing the flag under the mutex keeps the handler from missing the notification
            // between testing its condition and going to sleep.
            std::lock_guard<std::mutex> lock(mutex);
            release = true;
        }
        released.notify_all();
        // True both when the port could not be bound and when an earlier call has already joined
        // the thread.
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    struct Upload {
        std::string method, body, contentType, player;
    };

    httplib::Server server;
    int port = -1;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    // Stays true once set, so later slow requests to this server are answered at once.
    bool release = false;
    bool slowArrived = false;
    std::vector<Upload> uploads;
};

class HttpLocalServerTest : public ::testing::Test {
protected:
    // Checked here because a fatal assertion cannot be used in a constructor. When it fails, the
    // test body does not run.
    void SetUp() override { ASSERT_GT(server.port, 0) << "no loopback port could be bound"; }

    // Frames while the real server answers: virtual time moves a frame per step, each step waits a
    // little for network activity, and the whole wait is bounded in real time.
    bool Drive(const Task<HttpResponse>& task, double stepSeconds = 1.0 / 60.0, double realLimit = 10.0) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(realLimit);
        while (!task.IsCompleted() && Clock::now() < deadline) {
            // Virtual and real time move separately. A 30 s time-out takes 1800 steps of 1/60 s,
            // but if each wait lasts its full 0.01 s, ten real seconds allow only about 1000, so
            // the real limit comes first.
            loop.Advance(stepSeconds);
            client->WaitForActivity(0.01);
        }
        return task.IsCompleted();
    }

    // Sends one request and drives frames until its answer is there, for tests that need only the
    // outcome.
    HttpResponse Fetch(const HttpRequest& request) {
        Task<HttpResponse> task = client->Send(request);
        EXPECT_FALSE(task.IsCompleted());  // answers arrive on a later frame
        if (!Drive(task)) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded and the caller gets a network error to carry on with.
            ADD_FAILURE() << "no answer from the local server";
            return HttpResponse::NetworkError("test gave up");
        }
        return task.Result();
    }

    bool SlowArrived() {
        // The handler writes the flag on a server thread, so it is read under the same mutex.
        std::lock_guard<std::mutex> lock(server.mutex);
        return server.slowArrived;
    }

    // Declared first: stops after the loop has closed every connection.
    LocalServer server;
    engine::MainLoop loop;
    // Held by shared pointer so that a test can drop or replace the client while a transfer is
    // under way. As the last member it is released first, then the loop, then the server.
    std::shared_ptr<engine::CurlHttpClient> client = std::make_shared<engine::CurlHttpClient>();
};

}  // namespace

TEST_F(HttpLocalServerTest, StatusBodyAndHeadersOfTheAnswer) {
    struct Case {
        HttpRequest::Method method;
        std::string path;
        int32_t status;
        std::string body;
        bool httpError;
    };
    // HEAD rows expect the status of the matching GET but an empty body, since an answer to HEAD
    // carries none.
    const Case cases[] = {
        {HttpRequest::Method::Get, "/ok", 200, "ok", false},
        {HttpRequest::Method::Head, "/ok", 200, "", false},
        {HttpRequest::Method::Get, "/empty", 204, "", false},
        {HttpRequest::Method::Head, "/empty", 204, "", false},
        {HttpRequest::Method::Head, "/moved", 301, "", false},  // not followed
        {HttpRequest::Method::Get, "/broken", 500, "failed", true},
        {HttpRequest::Method::Head, "/broken", 500, "", true},
        {HttpRequest::Method::Get, "/missing", 404, "", true},
    };
    for (const Case& c : cases) {
        HttpRequest request = HttpRequest::Get(server.Url(c.path), 30);
        request.method = c.method;
        HttpResponse r = Fetch(request);
        SCOPED_TRACE(std::string(HttpRequest::MethodName(c.method)) + " " + c.path);
        EXPECT_FALSE(r.isNetworkError) << r.error;
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.isHttpError, c.httpError);
        // No handler exists for the missing path, so the text of its answer is up to the server
        // library and is not compared.
        if (c.status != 404) {
            EXPECT_EQ(r.body, c.body);
        }
        EXPECT_EQ(r.IsSuccess(), c.status >= 200 && c.status <= 299);
        if (c.status == 301) {
            EXPECT_EQ(r.Header("location"), "/ok");
        }
        if (c.path == "/ok") {
            EXPECT_EQ(r.Header("Content-Type"), "text/plain");
        }
    }
    // Error statuses and unfollowed redirects must release their transfers just as successes do.
    EXPECT_EQ(client->InFlightCount(), 0);
}

TEST_F(HttpLocalServerTest, RedirectsOnlyWhenAskedAndOnlyToHttp) {
    HttpRequest moved = HttpRequest::Get(server.Url("/moved"), 30);
    // Following is off unless asked for, so the redirect itself comes back as the answer.
    EXPECT_EQ(Fetch(moved).statusCode, 301);

    moved.followRedirects = true;
    HttpResponse followed = Fetch(moved);
    // Once followed, only the final answer is visible and the 301 no longer shows.
    EXPECT_EQ(followed.statusCode, 200);
    EXPECT_EQ(followed.body, "ok");

    HttpRequest toFile = HttpRequest::Get(server.Url("/to-file"), 30);
    toFile.followRedirects = true;
    HttpResponse refused = Fetch(toFile);
    // A refused redirect ends as a network error, and the empty body shows that nothing was read
    // from the file.
    EXPECT_TRUE(refused.isNetworkError);
    EXPECT_TRUE(refused.body.empty());
}

TEST_F(HttpLocalServerTest, PutSendsItsBodyAndHeaders) {
    // Contains a two-byte UTF-8 character, so the comparison below also shows that the body
    // travels byte for byte.
    std::string text = "{\"data\":{\"version\":8},\"meta\":{\"deviceName\":\"Caf\xc3\xa9\"}}";
    text += std::string(200000, ' ');  // larger than one network buffer
    HttpRequest json = HttpRequest::Put(server.Url("/upload"), text, 90);
    json.headers = {{"Content-Type", "application/json"}, {"X-Player", "p-1"}};
    HttpResponse r = Fetch(json);
    EXPECT_EQ(r.statusCode, 204);
    EXPECT_TRUE(r.IsSuccess());
    // An empty body is still sent as a PUT and, with no header given, gets the default content
    // type checked at the end.
    EXPECT_EQ(Fetch(HttpRequest::Put(server.Url("/upload"), "", 90)).statusCode, 204);

    std::lock_guard<std::mutex> lock(server.mutex);
    // Fatal on a wrong count, because the lines below index both entries.
    ASSERT_EQ(server.uploads.size(), 2u);
    EXPECT_EQ(server.uploads[0].method, "PUT");
    EXPECT_EQ(server.uploads[0].body, text);
    EXPECT_EQ(server.uploads[0].contentType, "application/json");
    EXPECT_EQ(server.uploads[0].player, "p-1");
    EXPECT_EQ(server.uploads[1].body, "");
    EXPECT_EQ(server.uploads[1].contentType, "text/plain; charset=utf-8");
}

// Shows that a time-out is measured on the game clock even with a real connection open: first the
// request has to reach the server, then virtual time alone is moved past the limit.
TEST_F(HttpLocalServerTest, ASilentServerTimesOutAtTheVirtualInstant) {
    const double sentAt = loop.Time();
    Task<HttpResponse> task = client->Send(HttpRequest::Head(server.Url("/slow"), 3));
    auto at = CompletionTime(loop, task);
    // Let the request reach the server: a frame at a time, bounded in real time.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // The last condition keeps the virtual clock near one second after sending, so the 3 s
    // time-out cannot strike while the request is still on its way.
    while (!SlowArrived() && Clock::now() < deadline && loop.Time() - sentAt < 1.0) {
        loop.RunFrame();
        client->WaitForActivity(0.005);
    }
    ASSERT_TRUE(SlowArrived());
    ASSERT_FALSE(task.IsCompleted());

    // The server keeps silent (until released below), so only the game clock ends the request.
    loop.Advance(sentAt + 2.95 - loop.Time());
    EXPECT_FALSE(task.IsCompleted());
    loop.Advance(0.1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_DOUBLE_EQ(at->value(), sentAt + 3.0);
    EXPECT_TRUE(task.Result().isNetworkError);
    EXPECT_EQ(task.Result().statusCode, 0);
    EXPECT_EQ(task.Result().error, "Request timeout");
    EXPECT_EQ(client->InFlightCount(), 0);  // the transfer is gone, not merely ignored

    {
        std::lock_guard<std::mutex> lock(server.mutex);
        // Frees the handler that is still waiting, so that it does not sit out its bounded wait.
        server.release = true;
    }
    server.released.notify_all();
    // The client must remain usable after one of its transfers was cut off.
    EXPECT_EQ(Fetch(HttpRequest::Head(server.Url("/ok"), 3)).statusCode, 200);
}

TEST_F(HttpLocalServerTest, ConnectionFailuresAndOversizedAnswersAreNetworkErrors) {
    std::string closedUrl;
    {
        // Binding and then stopping a server yields a port that was just valid and on which it no
        // longer listens.
        LocalServer gone;
        ASSERT_GT(gone.port, 0);
        closedUrl = gone.Url("/ok");
        gone.Stop();
    }
    HttpResponse refused = Fetch(HttpRequest::Get(closedUrl, 30));
    EXPECT_TRUE(refused.isNetworkError);
    // The two error kinds exclude each other: without an answer there is no HTTP status to blame.
    EXPECT_FALSE(refused.isHttpError);
    EXPECT_FALSE(refused.error.empty());

    HttpRequest big = HttpRequest::Get(server.Url("/big"), 30);
    big.maxResponseBytes = 100;
    HttpResponse capped = Fetch(big);
    EXPECT_TRUE(capped.isNetworkError);
    EXPECT_EQ(capped.error, "the answer is larger than 100 bytes");
    // Whatever arrived before the limit was passed is not handed out as a partial body.
    EXPECT_TRUE(capped.body.empty());
    // The limit is inclusive: 1000 bytes pass a limit of 1000.
    big.maxResponseBytes = 1000;
    EXPECT_EQ(Fetch(big).body.size(), 1000u);
}

TEST_F(HttpLocalServerTest, TransfersBelongToTheirLoop) {
    // The client may go away: its request still completes on the loop that sent it.
    // No time-out of its own: the new client has nothing to wait on, so frames pass quickly.
    Task<HttpResponse> orphan = client->Send(HttpRequest::Get(server.Url("/ok"), 0));
    auto keep = client;
    client = std::make_shared<engine::CurlHttpClient>();
    // The test now holds no reference to the old client, and Drive waits on the new one, so the
    // loop alone has to bring the transfer to its end.
    keep.reset();
    ASSERT_TRUE(Drive(orphan));
    EXPECT_EQ(orphan.Result().body, "ok");

    // A loop that goes away drops its transfers with it, and the outer loop's client is unaffected.
    Task<HttpResponse> dropped;
    {
        // While it exists, this loop takes over from the fixture's as the one that new requests
        // belong to.
        engine::MainLoop inner;
        dropped = client->Send(HttpRequest::Head(server.Url("/slow"), 3));
        inner.RunFrame();
        // Counts just the slow request, since the orphan was sent through the earlier client.
        EXPECT_EQ(client->InFlightCount(), 1);
    }
    // The task is abandoned, not failed: destroying the loop neither completes it nor gives it an
    // error, so code awaiting it would not resume.
    EXPECT_FALSE(dropped.IsCompleted());
    EXPECT_EQ(client->InFlightCount(), 0);
    EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/ok"), 30)).body, "ok");
}

#endif  // QUENCHOLA_TEST_HTTP_SERVER
