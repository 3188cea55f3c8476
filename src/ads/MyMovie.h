#pragma once
// The promotion-movie address the share texts end with, as the ad server hands it out. Empty
// until an answer holding one address has come; it is not saved.
#include <optional>
#include <string>

#include "services/HttpClient.h"

namespace tavro {

class MyMovie {
public:
    explicit MyMovie(HttpClient& http) : http_(http) {}
    // Inline so that whoever owns one can destroy it without linking this library.
    ~MyMovie() {
        if (request_) http_.cancel(request_);
    }
    MyMovie(const MyMovie&) = delete;
    MyMovie& operator=(const MyMovie&) = delete;

    // One loader for every request: a second call while one is under way restarts it.
    void _get_movie_url(const std::string& domain, int appID);
    bool fetching() const { return request_ != 0; }

    // The address of the last 2xx answer whose trimmed body is one absolute http or https
    // address; an answer of any other kind leaves it as it was.
    std::string movie_url;

    static std::optional<std::string> addressIn(const std::string& body);

private:
    void answered(const HttpResponse& r);

    HttpClient& http_;
    HttpRequestId request_ = 0;
};

}  // namespace tavro
