/*
 * The constructor opens a loopback socket and starts the acceptor thread, which gives each
 * connection a thread running serve(). That thread reads one request, looks its path up among the
 * routes, sends the answer and closes the connection. Tests add routes from their own thread while
 * requests are served, so mutex_ guards the map. Waits for input last at most 20 ms before stop_
 * is checked again, which lets the destructor join the threads.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tavro::test {

namespace {

int listenOn(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system choose a free port, which getsockname reads back below.
    a.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 32) != 0)
        throw std::runtime_error("test server cannot listen");
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

void sendAll(int fd, const std::string& s) {
    for (size_t off = 0; off < s.size();) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return;
        off += size_t(n);
    }
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listenFd_ = listenOn(port_);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    stop_ = true;
    // The acceptor must end first: it appends to workers_, and the loop below needs a vector that
    // no longer changes.
    acceptor_.join();
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
}

void TestHttpServer::route(const std::string& path, Answer a) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(a);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::closedPort() {
    int port = 0;
    int fd = listenOn(port);
    ::close(fd);
    return port;
}

void TestHttpServer::acceptLoop() {
    while (!stop_) {
        if (!readable(listenFd_, 20)) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd >= 0) workers_.emplace_back([this, fd] { serve(fd); });
    }
}

// Returns a copy, so the lock is not held while the answer is sent.
TestHttpServer::Answer TestHttpServer::answerFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    if (it != routes_.end()) return it->second;
    Answer missing;
    missing.status = 404;
    missing.body = "not here";
    return missing;
}

void TestHttpServer::serve(int fd) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        if (!readable(fd, 20)) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, size_t(n));
    }
    ++seen_;
    // For "GET /banner HTTP/1.1" the spaces are at 3 and 11, so the path is the 7 characters from
    // 4. A query stays part of it and of the route key.
    size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
    std::string path = sp1 == std::string::npos ? "/" : request.substr(sp1 + 1, sp2 - sp1 - 1);
    Answer a = answerFor(path);
    if (a.silent) {
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else {
        std::string head = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Type: text/html\r\n";
        if (!a.location.empty()) head += "Location: " + a.location + "\r\n";
        if (!a.noLength) head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        sendAll(fd, head + a.body);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}  // namespace tavro::test
