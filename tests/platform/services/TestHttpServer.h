#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the network tests: fixed answers by path, plus a
// path that is accepted and never answered. One thread per connection; stop() ends them all.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavro::test {

class TestHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;  // sends a Location header when set
        bool silent = false;   // read the request, never answer
        bool noLength = false; // no Content-Length: the body ends when the connection closes
    };

    TestHttpServer();  // listens on a free port at once
    ~TestHttpServer();

    void route(const std::string& path, Answer a);
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int requestsSeen() const { return seen_; }

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
    static int closedPort();

private:
    void acceptLoop();
    void serve(int fd);
    Answer answerFor(const std::string& path);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> seen_{0};
    std::mutex mutex_;
    std::map<std::string, Answer> routes_;
    std::thread acceptor_;
    std::vector<std::thread> workers_;  // touched by the acceptor thread only until stop
};

}  // namespace tavro::test
