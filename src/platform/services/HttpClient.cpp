#include "services/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>

#include "services/Url.h"

namespace tavro {

namespace {

struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    bool tooLarge = false;
    HttpClient::Done done;
};

struct Finished {
    HttpRequestId id;
    HttpClient::Done done;
    HttpResponse response;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > HttpClient::kMaxBody) {
        t->tooLarge = true;
        return 0;  // curl stops the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse::Error errorOf(CURLcode rc, const Transfer& t) {
    switch (rc) {
    case CURLE_OK: return HttpResponse::Error::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpResponse::Error::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpResponse::Error::Refused;
    case CURLE_FILESIZE_EXCEEDED: return HttpResponse::Error::TooLarge;
    case CURLE_WRITE_ERROR: return t.tooLarge ? HttpResponse::Error::TooLarge : HttpResponse::Error::Io;
    default: return HttpResponse::Error::Io;
    }
}

void restrictProtocols(CURL* e) {
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
}

// curl resolves names on a thread of its own. Removing a request whose name is still resolving
// (a cancel, a time-out, closing the client) would wait for that thread, and with a DNS server
// that never answers that is many seconds of frozen frames. Quick exit lets the thread finish on
// its own and free what it holds; nothing of ours is waited for.
void letResolverGo(CURL* e) {
#if LIBCURL_VERSION_NUM >= 0x075700
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#else
#error "libcurl 7.87 or later is needed: earlier ones wait for a cancelled request's name resolve"
#endif
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
    std::deque<Finished> finished;    // waiting for the next poll
    std::deque<Finished> delivering;  // this poll's batch, while its callbacks run

    bool start();
    CURL* makeEasy(Transfer& t, int timeoutMs);
    void drain();
    HttpResponse responseOf(CURLcode rc, Transfer& t);
    void release(Transfer& t);
    void failSoon(HttpRequestId id, Transfer& t, HttpResponse::Error error, const char* message);
};

// The TLS library's start-up pages in megabytes of its tables; a game that never asks for an
// address never pays for them.
bool HttpClient::Impl::start() {
    if (multi) return true;
    globalInit();
    multi = curl_multi_init();
    return multi != nullptr;
}

CURL* HttpClient::Impl::makeEasy(Transfer& t, int timeoutMs) {
    CURL* e = curl_easy_init();
    if (!e) return nullptr;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBody));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Tavro");
    restrictProtocols(e);
    letResolverGo(e);
    return e;
}

HttpResponse HttpClient::Impl::responseOf(CURLcode rc, Transfer& t) {
    HttpResponse r;
    r.url = t.url;
    r.error = errorOf(rc, t);
    char* final = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &final);
    r.finalUrl = final ? final : t.url;
    if (r.ok()) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = int(status);
        r.body = std::move(t.body);
    } else {
        r.message = r.error == HttpResponse::Error::TooLarge ? "body over the size cap" : curl_easy_strerror(rc);
    }
    return r;
}

void HttpClient::Impl::release(Transfer& t) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
}

// A request that never reached curl still answers at the next poll, never inside get().
void HttpClient::Impl::failSoon(HttpRequestId id, Transfer& t, HttpResponse::Error error, const char* message) {
    HttpResponse r;
    r.url = r.finalUrl = t.url;
    r.error = error;
    r.message = message;
    finished.push_back({id, std::move(t.done), std::move(r)});
}

// Moves every transfer curl has finished to the delivery queue.
void HttpClient::Impl::drain() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        HttpResponse r = responseOf(msg->data.result, *t);
        HttpRequestId id = t->id;
        finished.push_back({id, std::move(t->done), std::move(r)});
        release(*t);
        running.erase(id);
    }
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
    for (auto& [id, t] : impl_->running) impl_->release(*t);
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpRequestId HttpClient::get(const std::string& url, int timeoutMs, Done done) {
    log_.add(url);
    HttpRequestId id = impl_->nextId++;
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->url = url;
    t->done = std::move(done);
    if (!Url::isWeb(url)) {
        impl_->failSoon(id, *t, HttpResponse::Error::Refused, "only http and https addresses are fetched");
        return id;
    }
    if (!impl_->start()) {
        impl_->failSoon(id, *t, HttpResponse::Error::Io, "cannot start the HTTP client");
        return id;
    }
    t->easy = impl_->makeEasy(*t, timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
    if (!t->easy || curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        if (t->easy) curl_easy_cleanup(t->easy);
        impl_->failSoon(id, *t, HttpResponse::Error::Io, "cannot start the request");
        return id;
    }
    impl_->running[id] = std::move(t);
    return id;
}

void HttpClient::cancel(HttpRequestId id) {
    if (auto it = impl_->running.find(id); it != impl_->running.end()) {
        impl_->release(*it->second);
        impl_->running.erase(it);
        return;
    }
    auto same = [id](const Finished& f) { return f.id == id; };
    std::erase_if(impl_->finished, same);
    std::erase_if(impl_->delivering, same);
}

void HttpClient::poll() {
    if (impl_->multi) {
        int active = 0;
        curl_multi_perform(impl_->multi, &active);
        impl_->drain();
    }
    // Callbacks may start requests (delivered next poll) or cancel ones of this batch.
    auto& batch = impl_->delivering;
    for (auto& f : impl_->finished) batch.push_back(std::move(f));
    impl_->finished.clear();
    while (!batch.empty()) {
        Finished f = std::move(batch.front());
        batch.pop_front();
        if (f.done) f.done(f.response);
    }
}

size_t HttpClient::pending() const { return impl_->running.size() + impl_->finished.size() + impl_->delivering.size(); }

}  // namespace tavro
