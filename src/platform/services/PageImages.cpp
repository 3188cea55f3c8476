/*
 * Takes each address of a page from wanted through fetching and decoding to ready or failed.
 * start() sends the requests, fetched() checks the file caps and queues the decode, and poll()
 * collects results, so pictures appear only if it keeps being called. bytes_ counts files accepted
 * for decoding and pixels_ the pictures kept, both until the next reset().
 */
#include "services/PageImages.h"

namespace tavro {

namespace {
constexpr int kFirstErrorStatus = 400;
}

PageImages::PageImages(HttpClient& http, ImageDecoder& decoder) : http_(http), decoder_(decoder) {}

// The callbacks hold this object's address, so requests must be cancelled before it goes.
PageImages::~PageImages() { cancel(); }

void PageImages::reset(const std::vector<std::string>& urls) {
    cancel();
    entries_.clear();
    bytes_ = 0;
    pixels_ = 0;
    for (const std::string& url : urls) {
        if (entries_.size() >= kMaxImages) break;
        // A repeated address shares one entry and uses up no extra place.
        entries_.try_emplace(url);
    }
}

void PageImages::start() {
    for (auto& [url, e] : entries_) {
        if (e.state != State::Wanted) continue;
        e.state = State::Fetching;
        const std::string key = url;
        e.request = http_.get(url, kTimeoutMs, [this, key](const HttpResponse& r) { fetched(key, r); });
    }
}

void PageImages::stop(Entry& e) {
    if (e.state == State::Fetching) http_.cancel(e.request);
    if (e.state == State::Decoding) {
        decoder_.cancel(e.job);
        // The file will be fetched again, so its bytes are given back rather than counted twice.
        bytes_ -= e.bytes;
        e.bytes = 0;
    }
    e.state = State::Wanted;
}

void PageImages::cancel() {
    for (auto& [url, e] : entries_)
        if (e.state == State::Fetching || e.state == State::Decoding) stop(e);
}

void PageImages::fetched(const std::string& url, const HttpResponse& r) {
    auto it = entries_.find(url);
    // An answer for an address that was dropped or stopped is ignored.
    if (it == entries_.end() || it->second.state != State::Fetching) return;
    Entry& e = it->second;
    e.request = 0;
    const bool fits = r.body.size() <= kMaxFileBytes && bytes_ + r.body.size() <= kMaxTotalBytes;
    if (!r.ok() || r.status >= kFirstErrorStatus || r.body.empty() || !fits) {
        e.state = State::Failed;
        return;
    }
    e.bytes = r.body.size();
    bytes_ += e.bytes;
    e.job = decoder_.decode(r.body);
    e.state = State::Decoding;
}

bool PageImages::poll() {
    bool arrived = false;
    for (auto& [url, e] : entries_) {
        if (e.state != State::Decoding) continue;
        std::optional<ImagePtr> img = decoder_.take(e.job);
        if (!img) continue;
        const int64_t px = *img ? int64_t((*img)->width()) * (*img)->height() : 0;
        // A picture over the total adds nothing to pixels_, so a smaller one may still fit.
        if (!*img || pixels_ + px > kMaxTotalPixels) {
            e.state = State::Failed;
            continue;
        }
        pixels_ += px;
        e.image = std::move(*img);
        e.state = State::Ready;
        arrived = true;
    }
    return arrived;
}

const Image* PageImages::find(const std::string& url) const {
    auto it = entries_.find(url);
    return it != entries_.end() && it->second.state == State::Ready ? it->second.image.get() : nullptr;
}

bool PageImages::busy() const {
    for (const auto& [url, e] : entries_)
        if (e.state == State::Fetching || e.state == State::Decoding) return true;
    return false;
}

}  // namespace tavro
