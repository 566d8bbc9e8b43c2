#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Task.h"

namespace engine {

class MainLoop;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Put, Head };
    // Big enough for any savegame, small enough that a runaway answer cannot eat a phone's memory.
    static constexpr std::size_t DEFAULT_MAX_RESPONSE_BYTES = std::size_t{32} << 20;

    Method method = Method::Get;
    std::string url;  // http or https only
    HttpHeaders headers;
    std::string body;  // sent with PUT only; text/plain unless a Content-Type header says otherwise
    // Measured on the main loop's game clock; 0 or less (or not finite) means no time-out of our own.
    double timeoutSeconds = 0;
    bool followRedirects = false;
    std::size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;

    static HttpRequest Get(std::string url, double timeoutSeconds);
    static HttpRequest Head(std::string url, double timeoutSeconds);
    static HttpRequest Put(std::string url, std::string body, double timeoutSeconds);
    static std::string_view MethodName(Method method);
};

struct HttpResponse {
    int32_t statusCode = 0;  // 0 when no answer arrived
    std::string body;
    HttpHeaders headers;  // of the last answer (after redirects, of the final one)
    // No answer: refused or malformed request, connection failure, time-out, oversized body.
    bool isNetworkError = false;
    // An answer with a status of 400 or more.
    bool isHttpError = false;
    std::string error;  // empty when neither flag is set

    // Neither error and a status from 200 to 299.
    bool IsSuccess() const;
    // The first header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;

    static HttpResponse WithStatus(int32_t statusCode, std::string body = "");
    static HttpResponse NetworkError(std::string error);
};

// Sends requests and completes their tasks on the main thread, never inside Send() except for a
// request that is refused before it goes out (its task is already complete, with a network error).
// Failures are reported in the response; the task itself never faults. Send needs the thread's main
// loop, whose game clock measures the time-out.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual Task<HttpResponse> Send(const HttpRequest& request) = 0;

    // Why a request must not be sent (malformed URL, a scheme other than http or https, a header
    // that would split the request), or nothing when it may.
    static std::optional<std::string> CheckRequest(const HttpRequest& request);

    // The client the game uses: a CurlHttpClient unless a test replaced it. Main thread only.
    static HttpClient& Current();
    static std::shared_ptr<HttpClient> CurrentShared();
    // Null means a fresh CurlHttpClient on next use.
    static void SetCurrent(std::shared_ptr<HttpClient> client);
    static void ResetCurrent() { SetCurrent(nullptr); }
};

// Makes a client current for the lifetime of the scope, then restores the previous one.
class ScopedHttpClient {
public:
    explicit ScopedHttpClient(std::shared_ptr<HttpClient> client);
    ~ScopedHttpClient();
    ScopedHttpClient(const ScopedHttpClient&) = delete;
    ScopedHttpClient& operator=(const ScopedHttpClient&) = delete;

private:
    std::shared_ptr<HttpClient> previous;
};

// libcurl's multi interface, polled without blocking by a frame callback on the loop that sent the
// request. A request's transfers live with that loop: requests still in flight when the loop goes
// away are dropped and their tasks never complete.
class CurlHttpClient final : public HttpClient {
public:
    // libcurl's own time-out counts real time and only guards against a transfer that the game
    // clock never ends (a paused app); the request's time-out is the one that decides.
    static constexpr double BACKSTOP_EXTRA_SECONDS = 60;
    static constexpr double BACKSTOP_WITHOUT_TIMEOUT_SECONDS = 3600;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Task<HttpResponse> Send(const HttpRequest& request) override;

    // Requests of this client in flight on the current loop.
    int InFlightCount() const;
    // Blocks for at most maxSeconds of real time until a transfer on the current loop has network
    // activity; returns at once when none is in flight. For code that drives a virtual-time loop by
    // hand against a real server (tests, tools). The game's own loop never calls it.
    void WaitForActivity(double maxSeconds);

private:
    class Driver;
    std::shared_ptr<Driver> DriverFor(MainLoop& loop, bool create);

    std::vector<std::pair<MainLoop*, std::weak_ptr<Driver>>> drivers;
};

// A client for tests: records every request and answers from queued responses, on demand, or after
// a delay on the game clock. A request's time-out applies as with the real client.
class FakeHttpClient final : public HttpClient {
public:
    FakeHttpClient();
    ~FakeHttpClient() override;
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    Task<HttpResponse> Send(const HttpRequest& request) override;

    // The next request to url is answered with this after delaySeconds of game time; one answer per
    // request, in the order they were queued.
    void Enqueue(const std::string& url, HttpResponse response, double delaySeconds = 0);
    // Requests to url that find no queued answer get this one, every time.
    void SetResponse(const std::string& url, HttpResponse response, double delaySeconds = 0);
    void ClearResponses();

    // Completes the oldest unanswered request (to url); false when there is none.
    bool CompleteNext(HttpResponse response);
    bool CompleteNext(const std::string& url, HttpResponse response);

    // Every request sent, refused ones included, in order.
    const std::vector<HttpRequest>& Requests() const;
    // Sent and not yet completed.
    int PendingCount() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

// What the device reports about its network. A setting: the desktop build and tests may change it.
// Only reported: the HTTP client sends its requests whatever it says.
class Network {
public:
    enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };
    // Settings::Current().values key; "NotReachable", "ViaCarrier" or "ViaLocalArea" (the default).
    static constexpr const char* REACHABILITY_SETTING = "network.reachability";

    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
    static std::string_view ReachabilityName(NetworkReachability reachability);
};

}  // namespace engine
