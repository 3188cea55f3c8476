// The HTTP client's handling of answers: a server on 127.0.0.1 answers every request with the
// input's bytes (status line, headers, body) and closes. Whatever comes, the request completes
// once, within its time-out, and a success never carries more than the body cap.
#include "FuzzInput.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "services/HttpClient.h"

namespace {

// Answers each connection with the current answer; runs for the life of the process.
class RawServer {
public:
    RawServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 16) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            std::abort();
        port_ = ntohs(a.sin_port);
        std::thread([this] { loop(); }).detach();
    }
    int port() const { return port_; }
    void setAnswer(std::string answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = std::move(answer);
    }

private:
    void loop() {
        for (;;) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            readRequest(c);
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                answer = answer_;
            }
            for (size_t sent = 0; sent < answer.size();) {
                const ssize_t n = ::send(c, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
            ::shutdown(c, SHUT_WR);
            ::close(c);
        }
    }
    // Up to the blank line that ends the request's headers, or a short wait.
    static void readRequest(int c) {
        std::string got;
        char buf[4096];
        while (got.find("\r\n\r\n") == std::string::npos) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0) return;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            got.append(buf, size_t(n));
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    static RawServer server;
    static HttpClient client;
    server.setAnswer(std::string(fuzz::bytes(data, size)));

    constexpr int kTimeoutMs = 1000;
    int calls = 0;
    HttpResponse got;
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/ad?x=1";
    client.get(url, kTimeoutMs, [&](const HttpResponse& r) {
        ++calls;
        got = r;
    });
    const auto start = std::chrono::steady_clock::now();
    while (client.pending() > 0) {
        client.poll();
        // Redirects may lead elsewhere; each hop has the time-out, at most 10 hops.
        fuzz::require(std::chrono::steady_clock::now() - start < std::chrono::seconds(15));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    fuzz::require(calls == 1);
    fuzz::require(got.url == url);
    if (got.ok()) fuzz::require(got.body.size() <= HttpClient::kMaxBody);
    else fuzz::require(got.body.empty() || got.error != HttpResponse::Error::TooLarge);
    return 0;
}
