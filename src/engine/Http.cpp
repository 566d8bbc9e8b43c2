#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"

namespace engine {
namespace {

constexpr const char* TIMEOUT_ERROR = "Request timeout";

// The size check comes first because std::equal with three iterators would read past the end of a
// shorter b. The casts matter too: std::tolower is undefined for a negative char.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Zero, negative, infinite and NaN values all mean that no timer is started. Both clients and the
// backstop in Configure use this one test, so they agree on it.
bool HasOwnTimeout(double seconds) {
    return std::isfinite(seconds) && seconds > 0;
}

// Whole milliseconds for libcurl, saturated to [lo, hi].
int64_t MillisecondsWithin(double seconds, int64_t lo, int64_t hi) {
    // The comparisons are negated so that NaN, for which every comparison is false, ends up at lo.
    // With lo 1000 and hi 86400000, 90 seconds give 90000, 0.2 seconds give 1000 and infinity
    // gives hi. The cast below is therefore reached only by values that fit.
    if (!(seconds * 1000.0 > static_cast<double>(lo))) return lo;
    if (!(seconds * 1000.0 < static_cast<double>(hi))) return hi;
    return static_cast<int64_t>(seconds * 1000.0);
}

// Each CurlHttpClient constructor calls this, so libcurl's global set-up must be guarded to run a
// single time per process, even with several clients.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Loopback never goes through a proxy, whatever the environment says about other hosts.
std::string NoProxyList() {
    const char* env = std::getenv("no_proxy");
    if (!env || !*env) env = std::getenv("NO_PROXY");
    std::string list = env ? env : "";
    // libcurl understands "*" as "no proxy for any host" only when it is the whole list, so
    // nothing may be appended to it.
    if (list == "*") return list;
    if (!list.empty()) list += ",";
    return list + "localhost,127.0.0.1,::1";
}

// Releases the URL handle on every return path of CheckRequest. The handle is null when libcurl
// could not allocate it, which the user of this type has to check.
struct CurlUrl {
    CURLU* handle = curl_url();
    ~CurlUrl() { curl_url_cleanup(handle); }
};

// Copies the part into a std::string because libcurl allocates the text and it must go back
// through curl_free. A part that the URL does not have gives nullopt.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace

// ---- requests and responses ----

HttpRequest HttpRequest::Get(std::string url, double timeoutSeconds) {
    HttpRequest r;
    r.method = Method::Get;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest HttpRequest::Head(std::string url, double timeoutSeconds) {
    // Built on Get, so that the fields not passed in keep the same defaults for all three kinds of
    // request.
    HttpRequest r = Get(std::move(url), timeoutSeconds);
    r.method = Method::Head;
    return r;
}

HttpRequest HttpRequest::Put(std::string url, std::string body, double timeoutSeconds) {
    HttpRequest r = Get(std::move(url), timeoutSeconds);
    r.method = Method::Put;
    r.body = std::move(body);
    return r;
}

std::string_view HttpRequest::MethodName(Method method) {
    switch (method) {
        case Method::Get:
            return "GET";
        case Method::Put:
            return "PUT";
        case Method::Head:
            return "HEAD";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "GET";
}

bool HttpResponse::IsSuccess() const {
    // The status alone is not enough: a connection that breaks in the middle of the body leaves
    // statusCode at 200 with isNetworkError set.
    return !isNetworkError && !isHttpError && statusCode >= 200 && statusCode <= 299;
}

// Returns a copy, so the result may outlive the response. A header that is present but empty gives
// an empty string, an absent one gives nullopt.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

HttpResponse HttpResponse::WithStatus(int32_t statusCode, std::string body) {
    HttpResponse r;
    r.statusCode = statusCode;
    r.body = std::move(body);
    // Follows the same rule as Driver::Finish, so built and received responses look alike: 404
    // sets the flag and the text "HTTP 404", while 302 is neither an error nor a success.
    r.isHttpError = statusCode >= 400;
    if (r.isHttpError) r.error = "HTTP " + std::to_string(statusCode);
    return r;
}

HttpResponse HttpResponse::NetworkError(std::string error) {
    HttpResponse r;
    r.isNetworkError = true;
    r.error = std::move(error);
    return r;
}

// ---- the client seam ----

std::optional<std::string> HttpClient::CheckRequest(const HttpRequest& request) {
    if (request.url.empty()) return "the URL is empty";
    CurlUrl url;
    // A null handle means that memory ran out, not that the URL is bad, but the request is refused
    // all the same.
    if (!url.handle) return "the URL could not be parsed";
    // Unknown schemes parse too, so that they are refused by name below.
    CURLUcode parsed = curl_url_set(url.handle, CURLUPART_URL, request.url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (parsed != CURLUE_OK) return std::string("the URL is malformed (") + curl_url_strerror(parsed) + ")";
    std::string scheme = UrlPart(url.handle, CURLUPART_SCHEME).value_or("");
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") {
        return "the scheme \"" + scheme + "\" is not allowed; only http and https are";
    }
    if (UrlPart(url.handle, CURLUPART_HOST).value_or("").empty()) return "the URL has no host";
    for (const auto& [name, value] : request.headers) {
        // A colon would end the name early and a line break would start another header. NUL needs
        // its own search, since find_first_of takes a C string and stops at the first NUL in its
        // set.
        if (name.empty() || name.find_first_of(":\r\n", 0) != std::string::npos ||
            name.find('\0') != std::string::npos) {
            return "the header name \"" + name + "\" is not valid";
        }
        // NUL is refused as well because Configure passes the header line on as a C string, which
        // would be cut off there. A colon is allowed in a value.
        if (value.find_first_of("\r\n") != std::string::npos || value.find('\0') != std::string::npos) {
            return "the header \"" + name + "\" contains a line break";
        }
    }
    return std::nullopt;
}

namespace {
// Hands out a reference so that callers can replace the pointer in place. There is no lock around
// it, so it relies on being used from one thread.
std::shared_ptr<HttpClient>& CurrentSlot() {
    static std::shared_ptr<HttpClient> current;
    return current;
}

// Gives a request that never went out the same shape as a failed one, so awaiting code needs no
// separate path. The reason appears both in the log and in the response's error.
Task<HttpResponse> Refused(const std::string& reason) {
    Log::Warning("HTTP request not sent: " + reason);
    return Task<HttpResponse>::FromResult(HttpResponse::NetworkError("Request refused: " + reason));
}
}  // namespace

// The reference does not keep the client alive: it dangles once SetCurrent drops the last owner.
// Code that holds on to the client across such a change should keep the result of CurrentShared
// instead.
HttpClient& HttpClient::Current() {
    return *CurrentShared();
}

std::shared_ptr<HttpClient> HttpClient::CurrentShared() {
    auto& current = CurrentSlot();
    if (!current) current = std::make_shared<CurlHttpClient>();
    return current;
}

void HttpClient::SetCurrent(std::shared_ptr<HttpClient> client) {
    CurrentSlot() = std::move(client);
}

// The old slot is copied in the initializer list, before the replacement. It is read directly
// rather than through CurrentShared, so an empty slot is restored as empty and no real client is
// created on the way. Nested scopes have to end in reverse order.
ScopedHttpClient::ScopedHttpClient(std::shared_ptr<HttpClient> client) : previous(CurrentSlot()) {
    HttpClient::SetCurrent(std::move(client));
}

ScopedHttpClient::~ScopedHttpClient() {
    HttpClient::SetCurrent(std::move(previous));
}

// ---- libcurl ----

namespace {

// State of one request while libcurl works on it. The easy handle keeps raw pointers to this
// object, its error buffer and its body, so it must stay at one address: it is not copyable and is
// held by unique_ptr. Its handle has to leave the multi handle before it is destroyed.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string requestBody;  // libcurl reads it in place
    std::size_t maxResponseBytes = 0;
    bool tooLarge = false;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    TaskCompletionSource<HttpResponse> completion;
    // Stays 0 when the request has no time-out of its own.
    MainLoop::Id timeoutTimer = 0;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first because it still refers to the header list, which libcurl
        // neither copies nor frees.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Compares with the room left instead of adding, so the sum cannot overflow, and the min keeps
    // the subtraction from wrapping. With a limit of 100 and 90 bytes stored, a chunk of 10 still
    // fits and one of 11 is refused.
    if (n > t->maxResponseBytes - std::min(t->maxResponseBytes, t->response.body.size())) {
        // libcurl reports only a general write error for this, so the flag is what lets Finish
        // name the real cause.
        t->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
}

// Also strips the line ending that libcurl leaves on header lines. Text made of white space alone
// becomes an empty string.
std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // The data has no terminating NUL, so the length must come from n.
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new answer starts (after a redirect or an interim 100): keep only the last one's.
        t->response.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        t->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    // Any other count would make libcurl abort the transfer, so lines that were ignored count as
    // consumed too.
    return n;
}

// Applies everything to a fresh easy handle; the reason when libcurl refuses an option.
std::optional<std::string> Configure(Transfer& t, const HttpRequest& request) {
    CURL* h = t.easy;
    bool ok = true;
    // One failure sticks: later options are still applied, but ok stays false and the request is
    // refused at the end.
    auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    auto append = [&ok, &t](const std::string& line) {
        // On failure curl_slist_append returns null and leaves the old list as it was. Assigning
        // the result unchecked would lose that list and leak it.
        if (curl_slist* longer = curl_slist_append(t.headerList, line.c_str())) {
            t.headerList = longer;
        } else {
            ok = false;
        }
    };

    set(curl_easy_setopt(h, CURLOPT_URL, request.url.c_str()));
#if LIBCURL_VERSION_NUM >= 0x075500
    set(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
#else
    set(curl_easy_setopt(h, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
    set(curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
#endif
    set(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L));
    set(curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L));
    set(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(h, CURLOPT_NOPROXY, NoProxyList().c_str()));
    set(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, t.errorBuffer));
    set(curl_easy_setopt(h, CURLOPT_PRIVATE, static_cast<void*>(&t)));
    set(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody));
    set(curl_easy_setopt(h, CURLOPT_WRITEDATA, static_cast<void*>(&t)));
    set(curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader));
    set(curl_easy_setopt(h, CURLOPT_HEADERDATA, static_cast<void*>(&t)));

    // A request time-out of 30 seconds gives a backstop of 90, and a request without one gets
    // 3600. The extra time lets the game clock's timer decide in normal running.
    const double backstop = HasOwnTimeout(request.timeoutSeconds)
                                ? request.timeoutSeconds + CurlHttpClient::BACKSTOP_EXTRA_SECONDS
                                : CurlHttpClient::BACKSTOP_WITHOUT_TIMEOUT_SECONDS;
    // At most a day, which also fits a 32-bit long.
    set(curl_easy_setopt(h, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(MillisecondsWithin(backstop, 1000, 86400000))));

    // Remembered so that the default type for PUT is not added next to one given by the caller.
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        if (EqualsIgnoreCase(name, "Content-Type")) hasContentType = true;
        // "Name;" is libcurl's way to send a header with an empty value.
        append(value.empty() ? name + ";" : name + ": " + value);
    }

    switch (request.method) {
        case HttpRequest::Method::Get:
            set(curl_easy_setopt(h, CURLOPT_HTTPGET, 1L));
            break;
        case HttpRequest::Method::Head:
            set(curl_easy_setopt(h, CURLOPT_NOBODY, 1L));
            break;
        case HttpRequest::Method::Put:
            // Copied because CURLOPT_POSTFIELDS stores only the pointer, and the caller's request
            // may be gone before the transfer ends. The explicit size below lets the body contain
            // NUL bytes. These options alone would send a POST, hence the custom verb.
            t.requestBody = request.body;
            set(curl_easy_setopt(h, CURLOPT_POSTFIELDS, t.requestBody.data()));
            set(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(t.requestBody.size())));
            set(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "PUT"));
            if (!hasContentType) {
                append("Content-Type: text/plain; charset=utf-8");
            }
            // No waiting for a "100 Continue" on large bodies.
            append("Expect:");
            break;
    }
    // Set only after the last append, when the list is complete. It stays null for a request
    // without headers.
    if (t.headerList) set(curl_easy_setopt(h, CURLOPT_HTTPHEADER, t.headerList));
    if (!ok) return std::string("libcurl refused an option of the request");
    return std::nullopt;
}

}  // namespace

// The transfers of one client on one loop. Owned by its frame callback, so it lives exactly as long
// as the loop keeps that callback; it never touches the loop from its destructor, which may run
// while the loop is being destroyed.
class CurlHttpClient::Driver : public std::enable_shared_from_this<Driver> {
public:
    explicit Driver(MainLoop& loopIn) : loop(loopIn), multi(curl_multi_init()) {}
    ~Driver() {
        // libcurl wants easy handles removed from the multi handle before they are cleaned up, and
        // the multi handle cleaned up last. Transfers dropped here do not complete their tasks.
        for (auto& [id, t] : transfers) curl_multi_remove_handle(multi, t->easy);
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Takes a request that has passed CheckRequest. Until the handle has been added, an early
    // return simply destroys the transfer. The timer and the map entry come after the last step
    // that can refuse, so a refused request leaves neither behind.
    Task<HttpResponse> Start(const HttpRequest& request) {
        if (!multi) return Refused("libcurl could not be started");
        auto t = std::make_unique<Transfer>();
        t->id = nextId++;
        t->easy = curl_easy_init();
        t->maxResponseBytes = request.maxResponseBytes;
        if (!t->easy) return Refused("libcurl could not be started");
        if (auto problem = Configure(*t, request)) return Refused(*problem);
        if (curl_multi_add_handle(multi, t->easy) != CURLM_OK)
            return Refused("libcurl did not take the request");

        Task<HttpResponse> task = t->completion.GetTask();
        if (HasOwnTimeout(request.timeoutSeconds)) {
            // A strong pointer would let a pending timer keep the driver alive after its loop had
            // dropped the frame callback.
            std::weak_ptr<Driver> weak = shared_from_this();
            const uint64_t id = t->id;
            t->timeoutTimer = loop.After(request.timeoutSeconds, [weak, id] {
                if (auto self = weak.lock()) self->TimeOut(id);
            });
        }
        transfers.emplace(t->id, std::move(t));
        return task;
    }

    // Each frame: lets libcurl do what it can without waiting, then completes what has ended.
    void Poll() {
        if (transfers.empty()) return;
        // Code run by a completion could cause the frame callback to be released, and with it the
        // last owner of this driver, while Poll is still using its members.
        auto keepAlive = shared_from_this();
        int running = 0;
        CURLMcode code = curl_multi_perform(multi, &running);
        if (code != CURLM_OK) Log::Error(std::string("HTTP: libcurl failed: ") + curl_multi_strerror(code));

        std::vector<std::unique_ptr<Transfer>> ended;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            const CURLcode result = msg->data.result;  // the message dies with the handle's removal
            char* user = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
            auto* raw = reinterpret_cast<Transfer*>(user);
            // Done even when no transfer is found below. For a known transfer it must come before
            // t is destroyed, as that cleans up the easy handle.
            curl_multi_remove_handle(multi, easy);
            auto it = raw ? transfers.find(raw->id) : transfers.end();
            if (it == transfers.end()) continue;
            std::unique_ptr<Transfer> t = std::move(it->second);
            transfers.erase(it);
            // Needs the easy handle still alive, because it asks it for the status code.
            Finish(*t, result);
            ended.push_back(std::move(t));
        }
        // Completions run awaiting code, which may send new requests: only after libcurl is done here.
        for (auto& t : ended) {
            // Cancelled before the awaiting code runs. Even a timer that fires anyway does no
            // harm, as its id has already left the map.
            loop.Cancel(t->timeoutTimer);
            t->completion.TrySetResult(std::move(t->response));
        }
    }

    // Does nothing for an id that has already ended. The entry is erased before the task
    // completes, so awaiting code that sends again finds the map in order. Any part of an answer
    // received so far is dropped, which leaves the status at 0.
    void TimeOut(uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers.erase(it);
        curl_multi_remove_handle(multi, t->easy);
        t->completion.TrySetResult(HttpResponse::NetworkError(TIMEOUT_ERROR));
    }

    void WaitForActivity(double maxSeconds) {
        if (transfers.empty()) return;
        // 0.25 seconds become 250 ms, a negative value becomes 0 and anything above a minute is
        // cut to a minute.
        const int ms = static_cast<int>(MillisecondsWithin(maxSeconds, 0, 60000));
        // Only waits: the data is read and tasks are completed by the next Poll.
        curl_multi_poll(multi, nullptr, 0, ms, nullptr);
    }

    int InFlight() const { return static_cast<int>(transfers.size()); }

    MainLoop& loop;

private:
    // Turns libcurl's result into the response's flags. On failure the body is cleared, so no
    // caller takes a partial one for whole, but the status and headers received so far remain.
    static void Finish(Transfer& t, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& r = t.response;
        r.statusCode = static_cast<int32_t>(std::clamp<long>(status, 0, 999));
        if (result != CURLE_OK) {
            r.isNetworkError = true;
            r.isHttpError = false;
            if (t.tooLarge) {
                r.error = "the answer is larger than " + std::to_string(t.maxResponseBytes) + " bytes";
            } else {
                r.error = curl_easy_strerror(result);
                // The buffer holds details such as the host that could not be reached, and is
                // empty when libcurl has nothing to add.
                if (t.errorBuffer[0]) r.error += std::string(": ") + t.errorBuffer;
            }
            r.body.clear();
        } else {
            r.isHttpError = r.statusCode >= 400;
            if (r.isHttpError) r.error = "HTTP " + std::to_string(r.statusCode);
        }
    }

    CURLM* multi;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
    // Ids are not reused, so a late timer cannot hit a newer transfer.
    uint64_t nextId = 1;
};

CurlHttpClient::CurlHttpClient() {
    GlobalInitOnce();
}

// The drivers belong to their loops and finish their transfers without this client.
CurlHttpClient::~CurlHttpClient() = default;

// Finds the driver for a loop, or makes one when create is true; otherwise null. The list holds
// weak pointers only, so this client does not extend a driver's life.
std::shared_ptr<CurlHttpClient::Driver> CurlHttpClient::DriverFor(MainLoop& loop, bool create) {
    // Dropped first because a new loop may be allocated at the address of a destroyed one, and its
    // stale entry would otherwise stay beside the new one.
    std::erase_if(drivers, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [owner, weak] : drivers) {
        if (owner != &loop) continue;
        // A dead loop's driver is gone with it, so a live driver for this address is this loop's.
        if (auto driver = weak.lock()) return driver;
    }
    if (!create) return nullptr;
    auto driver = std::make_shared<Driver>(loop);
    // The callback's copy of the pointer is the lasting owner; the local one ends with the
    // caller's use.
    loop.AddFrameCallback(MainLoop::Phase::Update, [driver] { driver->Poll(); });
    drivers.emplace_back(&loop, driver);
    return driver;
}

Task<HttpResponse> CurlHttpClient::Send(const HttpRequest& request) {
    if (auto problem = CheckRequest(request)) return Refused(*problem);
    return DriverFor(MainLoop::Current(), true)->Start(request);
}

// Only reads: unlike DriverFor it neither prunes expired entries nor creates a driver, and without
// a loop or driver the count is 0.
int CurlHttpClient::InFlightCount() const {
    MainLoop* loop = MainLoop::CurrentOrNull();
    if (!loop) return 0;
    for (const auto& [owner, weak] : drivers) {
        if (owner != loop) continue;
        if (auto driver = weak.lock()) return driver->InFlight();
    }
    return 0;
}

void CurlHttpClient::WaitForActivity(double maxSeconds) {
    MainLoop* loop = MainLoop::CurrentOrNull();
    if (!loop) return;
    // Passes false because a driver made here would have no transfers to wait for.
    if (auto driver = DriverFor(*loop, false)) driver->WaitForActivity(maxSeconds);
}

// ---- the fake ----

struct FakeHttpClient::State {
    struct Answer {
        HttpResponse response;
        double delay = 0;
    };
    struct Pending {
        uint64_t id;
        std::string url;
        TaskCompletionSource<HttpResponse> completion;
    };

    std::vector<HttpRequest> requests;
    std::map<std::string, std::deque<Answer>> queued;
    std::map<std::string, Answer> standing;
    std::deque<Pending> pending;
    uint64_t nextId = 1;

    // Removes the request before completing it, so that awaiting code may send the next one.
    bool Complete(uint64_t id, HttpResponse response) {
        auto it = std::find_if(pending.begin(), pending.end(), [id](const Pending& p) { return p.id == id; });
        if (it == pending.end()) return false;
        // Taken out before the erase, which destroys the entry that it points into.
        auto completion = it->completion;
        pending.erase(it);
        completion.TrySetResult(std::move(response));
        return true;
    }
};

FakeHttpClient::FakeHttpClient() : state(std::make_shared<State>()) {}
FakeHttpClient::~FakeHttpClient() = default;

Task<HttpResponse> FakeHttpClient::Send(const HttpRequest& request) {
    // Recorded before the check, so tests can see refused requests too.
    state->requests.push_back(request);
    if (auto problem = CheckRequest(request)) return Refused(*problem);

    MainLoop& loop = MainLoop::Current();
    const uint64_t id = state->nextId++;
    State::Pending entry{id, request.url, {}};
    Task<HttpResponse> task = entry.completion.GetTask();
    state->pending.push_back(std::move(entry));

    // The timers hold the state weakly, so those that outlive the client do nothing. Of the
    // time-out and the answer, the later one finds the id gone and Complete returns false.
    std::weak_ptr<State> weak = state;
    // Scheduled before the answer: an answer due at the time-out's instant comes too late, as it
    // would from a real server.
    if (HasOwnTimeout(request.timeoutSeconds)) {
        loop.After(request.timeoutSeconds, [weak, id] {
            if (auto s = weak.lock()) s->Complete(id, HttpResponse::NetworkError(TIMEOUT_ERROR));
        });
    }
    std::optional<State::Answer> answer;
    // A queued answer is used up by the request, and the standing one serves only when the queue
    // is empty. With neither, the request stays pending until CompleteNext or its time-out.
    if (auto q = state->queued.find(request.url); q != state->queued.end() && !q->second.empty()) {
        answer = std::move(q->second.front());
        q->second.pop_front();
    } else if (auto s = state->standing.find(request.url); s != state->standing.end()) {
        // Copied, not moved, because the standing answer has to serve later requests as well.
        answer = s->second;
    }
    if (answer) {
        // Never inside Send, even without a delay: a real answer needs at least a frame.
        loop.After(answer->delay, [weak, id, response = std::move(answer->response)]() mutable {
            if (auto s = weak.lock()) s->Complete(id, std::move(response));
        });
    }
    return task;
}

void FakeHttpClient::Enqueue(const std::string& url, HttpResponse response, double delaySeconds) {
    state->queued[url].push_back({std::move(response), delaySeconds});
}

void FakeHttpClient::SetResponse(const std::string& url, HttpResponse response, double delaySeconds) {
    state->standing[url] = {std::move(response), delaySeconds};
}

// Affects later requests only: an answer that Send has already scheduled is held by its timer and
// still arrives.
void FakeHttpClient::ClearResponses() {
    state->queued.clear();
    state->standing.clear();
}

bool FakeHttpClient::CompleteNext(HttpResponse response) {
    if (state->pending.empty()) return false;
    return state->Complete(state->pending.front().id, std::move(response));
}

bool FakeHttpClient::CompleteNext(const std::string& url, HttpResponse response) {
    for (const auto& p : state->pending) {
        // Entries are in sending order, so the first match is the oldest. It has to return at
        // once, since Complete erases from the deque being walked.
        if (p.url == url) return state->Complete(p.id, std::move(response));
    }
    return false;
}

const std::vector<HttpRequest>& FakeHttpClient::Requests() const {
    return state->requests;
}

int FakeHttpClient::PendingCount() const {
    return static_cast<int>(state->pending.size());
}

// ---- reachability ----

namespace {
// Used in both directions, value to text and text to value, so a name written by SetReachability
// is read back as the same value.
constexpr std::pair<Network::NetworkReachability, std::string_view> REACHABILITY_NAMES[] = {
    {Network::NetworkReachability::NotReachable, "NotReachable"},
    {Network::NetworkReachability::ViaCarrier, "ViaCarrier"},
    {Network::NetworkReachability::ViaLocalArea, "ViaLocalArea"},
};
}  // namespace

std::string_view Network::ReachabilityName(NetworkReachability reachability) {
    for (const auto& [value, name] : REACHABILITY_NAMES) {
        if (value == reachability) return name;
    }
    return "ViaLocalArea";
}

Network::NetworkReachability Network::Reachability() {
    // Read every few hundred milliseconds by the internet check: a bad value is reported once
    // until the setting changes.
    static std::string warned;
    const std::string text = Settings::Current().Get(REACHABILITY_SETTING, "ViaLocalArea");
    for (const auto& [value, name] : REACHABILITY_NAMES) {
        if (text == name) {
            // Forgets the last bad value, so the same one is reported again if it returns after a
            // good one: "x", "x", "ViaCarrier", "x" warns twice.
            warned.clear();
            return value;
        }
    }
    if (warned != text) {
        warned = text;
        Log::Warning(std::string("Setting ") + REACHABILITY_SETTING + " has the unknown value \"" + text +
                     "\"; taking ViaLocalArea");
    }
    return NetworkReachability::ViaLocalArea;
}

void Network::SetReachability(NetworkReachability reachability) {
    Settings::Current().values[REACHABILITY_SETTING] = std::string(ReachabilityName(reachability));
}

}  // namespace engine
