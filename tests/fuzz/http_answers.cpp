// HTTP answers as any bytes, sent by a local server to the game's real client (libcurl): whatever
// comes back ends the request with a response that keeps the client's promises.
//
// Input: one byte of request options (method, answer size limit), then the raw answer.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzSupport.h"
#include "engine/Http.h"
#include "engine/Runtime.h"

namespace {

// Answers every connection with the current answer's bytes, then closes it.
class RawServer {
public:
    RawServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        FUZZ_CHECK(listener >= 0);
        const int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        FUZZ_CHECK(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        FUZZ_CHECK(::listen(listener, 16) == 0);
        socklen_t length = sizeof address;
        FUZZ_CHECK(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        port = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    void SetAnswer(std::string bytes) {
        std::lock_guard lock(mutex);
        answer = std::move(bytes);
    }

    uint16_t port = 0;

private:
    void Serve() {
        while (true) {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            // Reads the request's head (the requests carry no body), so that closing does not
            // reset the connection before the client has read the answer.
            timeval wait{1, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string bytes;
            {
                std::lock_guard lock(mutex);
                bytes = answer;
            }
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::shutdown(client, SHUT_WR);
            // Drains what the client still sends until it closes its side.
            while (::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
            ::close(client);
        }
    }

    int listener = -1;
    std::mutex mutex;
    std::string answer;
};

RawServer* server = nullptr;
engine::Runtime* runtime = nullptr;
std::shared_ptr<engine::CurlHttpClient> client;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    server = new RawServer();
    runtime = new engine::Runtime(0.25);
    client = std::make_shared<engine::CurlHttpClient>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t options = data[0];
    server->SetAnswer(std::string(fuzz::Text(data + 1, size - 1)));

    const std::string url = "http://127.0.0.1:" + std::to_string(server->port) + "/status";
    engine::HttpRequest request;
    switch (options % 3) {
        case 0: request = engine::HttpRequest::Get(url, 5); break;
        case 1: request = engine::HttpRequest::Head(url, 5); break;
        default: request = engine::HttpRequest::Put(url, "", 5); break;
    }
    if (options & 0x80) request.maxResponseBytes = options & 0x3F;

    const engine::Task<engine::HttpResponse> answered = client->Send(request);
    // The request's time-out on the game clock ends every answer the server never finishes.
    for (int frame = 0; frame < 100 && !answered.IsCompleted(); ++frame) {
        client->WaitForActivity(0.05);
        runtime->Loop().RunFrame();
    }
    FUZZ_CHECK(answered.IsCompleted() && !answered.IsFaulted());

    const engine::HttpResponse& r = answered.Result();
    FUZZ_CHECK(r.statusCode >= 0 && r.statusCode <= 999);
    FUZZ_CHECK(!(r.isNetworkError && r.isHttpError));
    FUZZ_CHECK(r.error.empty() == (!r.isNetworkError && !r.isHttpError));
    if (r.isNetworkError) FUZZ_CHECK(r.body.empty());
    FUZZ_CHECK(r.body.size() <= request.maxResponseBytes);
    if (request.method == engine::HttpRequest::Method::Head) FUZZ_CHECK(r.body.empty());
    (void)r.IsSuccess();
    (void)r.Header("Content-Type");
    for (const auto& [name, value] : r.headers) FUZZ_CHECK(r.Header(name).has_value());
    return 0;
}
