#pragma once
// The pictures of one web view's page: fetched with the HTTP client (so only http and https),
// decoded off the frame, within caps for each file and for the view as a whole. A picture over
// a cap, unreadable or not found simply does not show, as in a browser.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "display/Image.h"
#include "services/HttpClient.h"
#include "services/ImageDecoder.h"

namespace tavro {

class PageImages {
public:
    static constexpr size_t kMaxImages = 32;            // distinct addresses a page may show
    static constexpr size_t kMaxFileBytes = 512 << 10;  // one picture's file
    static constexpr size_t kMaxTotalBytes = 2 << 20;   // all of a view's picture files
    static constexpr int64_t kMaxTotalPixels = 2 << 20; // all of a view's decoded pictures (8 MiB)
    static constexpr int kTimeoutMs = 15000;

    PageImages(HttpClient& http, ImageDecoder& decoder);
    ~PageImages();
    PageImages(const PageImages&) = delete;
    PageImages& operator=(const PageImages&) = delete;

    // A new page's pictures (absolute addresses); the last page's are dropped.
    void reset(const std::vector<std::string>& urls);
    // Starts fetching what is neither in nor failed.
    void start();
    // Stops fetches and decodes under way; start() asks for them again.
    void cancel();
    // Takes finished decodes in; true when a picture arrived since the last call.
    bool poll();
    // The picture for an address, once in; null otherwise.
    const Image* find(const std::string& url) const;
    bool busy() const;  // a fetch or decode is under way

private:
    enum class State { Wanted, Fetching, Decoding, Ready, Failed };
    struct Entry {
        State state = State::Wanted;
        HttpRequestId request = 0;
        ImageDecoder::Job job = 0;
        size_t bytes = 0;
        ImagePtr image;
    };
    void fetched(const std::string& url, const HttpResponse& r);
    void stop(Entry& e);

    HttpClient& http_;
    ImageDecoder& decoder_;
    std::map<std::string, Entry> entries_;
    size_t bytes_ = 0;
    int64_t pixels_ = 0;
};

}  // namespace tavro
