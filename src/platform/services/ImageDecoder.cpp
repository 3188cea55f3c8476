/*
 * Decodes PNG, JPEG and GIF bytes into images on one worker thread. Callers queue bytes, get a job
 * number and ask for the result later, while the worker takes jobs in order and files each result
 * under its number. The format and size are read from the header first, so an oversized picture is
 * refused before the image library allocates its pixels. The queue, the results and the note of
 * the job in progress are shared under one mutex, which is released during the decoding itself.
 */
#include "services/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace tavro {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// These readers do not check bounds; callers make sure the bytes exist. The uint8_t casts stop
// bytes of 0x80 and up from sign-extending. Bytes 01 02 read as 258 here and as 513 in le16.
uint32_t be16(const std::string& b, size_t at) { return uint32_t(uint8_t(b[at])) << 8 | uint8_t(b[at + 1]); }
uint32_t le16(const std::string& b, size_t at) { return uint32_t(uint8_t(b[at + 1])) << 8 | uint8_t(b[at]); }
uint32_t be32(const std::string& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

ImageDecoder::Header png(const std::string& b) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 24 || b.compare(0, 8, kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0) return {};
    // Width and height are at fixed offsets, so the 24 bytes checked above cover both reads.
    const uint32_t w = be32(b, 16), h = be32(b, 20);
    if (w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX)) return {};
    return {ImageDecoder::Format::Png, int(w), int(h)};
}

// The logical screen and the first frame's box: the larger of each side counts.
ImageDecoder::Header gif(const std::string& b) {
    if (b.size() < 13 || (b.compare(0, 6, "GIF87a") != 0 && b.compare(0, 6, "GIF89a") != 0)) return {};
    int w = int(le16(b, 6)), h = int(le16(b, 8));
    size_t at = 13;
    // Skips the global colour table, three bytes an entry: size bits of 7 give 3 << 8 = 768 bytes,
    // so the blocks start at 781.
    if (uint8_t(b[10]) & 0x80) at += 3u << ((uint8_t(b[10]) & 7) + 1);
    while (at < b.size()) {
        const uint8_t kind = uint8_t(b[at]);
        if (kind == 0x2C) {
            if (at + 9 >= b.size()) return {};
            // A frame 5 wide placed at 8 on a screen 10 wide makes the width 13.
            w = std::max(w, int(le16(b, at + 1) + le16(b, at + 5)));
            h = std::max(h, int(le16(b, at + 3) + le16(b, at + 7)));
            return {ImageDecoder::Format::Gif, w, h};
        }
        if (kind != 0x21 || at + 2 >= b.size()) return {};
        at += 2;  // introducer and label, then data blocks up to an empty one
        while (at < b.size() && uint8_t(b[at]) != 0) at += size_t(uint8_t(b[at])) + 1;
        ++at;
    }
    return {};
}

// Walks the segments by their lengths until a frame header gives the size. Running out of bytes
// first gives Unknown.
ImageDecoder::Header jpeg(const std::string& b) {
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return {};
    size_t at = 2;
    while (at + 3 < b.size()) {
        if (uint8_t(b[at]) != 0xFF) return {};
        const uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // no length
            at += 2;
            continue;
        }
        const size_t length = be16(b, at + 2);
        // C4, C8 and CC lie in the same range but are not frame headers, so reading a size from
        // them would give nonsense.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 8 >= b.size()) return {};
            return {ImageDecoder::Format::Jpeg, int(be16(b, at + 7)), int(be16(b, at + 5))};
        }
        // The length counts its own two bytes, so anything smaller is malformed.
        if (length < 2) return {};
        at += 2 + length;
    }
    return {};
}

bool withinCaps(const ImageDecoder::Header& h) {
    // The product is taken in 64 bits, so it cannot overflow before it is compared.
    return h.width > 0 && h.height > 0 && h.width <= ImageDecoder::kMaxSide && h.height <= ImageDecoder::kMaxSide &&
           int64_t(h.width) * h.height <= ImageDecoder::kMaxPixels;
}

}  // namespace

ImageDecoder::Header ImageDecoder::sniff(const std::string& bytes) {
    for (Header (*read)(const std::string&) : {png, jpeg, gif}) {
        Header h = read(bytes);
        if (h.format != Format::Unknown) return h;
    }
    return {};
}

ImagePtr ImageDecoder::decodeNow(const std::string& bytes) {
    const Header h = sniff(bytes);
    if (h.format == Format::Unknown || !withinCaps(h)) return nullptr;
    // The stream reads the caller's bytes in place, so they must outlive it. The loaders leave it
    // open, hence the close below on success and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    // The loader of the sniffed format only: no other reader ever sees page-supplied bytes.
    SurfacePtr loaded(h.format == Format::Png ? IMG_LoadPNG_RW(rw) : h.format == Format::Jpeg ? IMG_LoadJPG_RW(rw) : IMG_LoadGIF_RW(rw));
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Checked again on the decoded surface, whose size is what the copy below relies on.
    if (!argb || argb->w < 1 || argb->h < 1 || argb->w > kMaxSide || argb->h > kMaxSide) return nullptr;
    auto img = std::make_shared<Image>(argb->w, argb->h);
    if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
    const auto* src = static_cast<const uint8_t*>(argb->pixels);
    // Copied row by row because the surface's pitch may be wider than its pixels.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(img->pixels().data() + size_t(y) * size_t(argb->w), src + size_t(y) * size_t(argb->pitch),
                    size_t(argb->w) * sizeof(uint32_t));
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    img->touch();
    return img;
}

// The thread uses the other members at once, so thread_ must be declared after them.
ImageDecoder::ImageDecoder() : thread_([this] { run(); }) {}

ImageDecoder::~ImageDecoder() {
    {
        // Setting stop_ under the lock keeps the worker from missing the wake-up between its check
        // and its sleep. Queued jobs are dropped, but join() still waits for a decode in progress.
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

ImageDecoder::Job ImageDecoder::decode(std::string bytes) {
    std::lock_guard lock(mutex_);
    const Job job = next_++;
    queue_.emplace_back(job, std::move(bytes));
    wake_.notify_one();
    return job;
}

// No value means the job is not finished, or was cancelled or already taken; a null image means
// decoding failed. A result is handed out once.
std::optional<ImagePtr> ImageDecoder::take(Job job) {
    std::lock_guard lock(mutex_);
    auto it = done_.find(job);
    if (it == done_.end()) return std::nullopt;
    ImagePtr img = std::move(it->second);
    done_.erase(it);
    return img;
}

// A job may be queued, finished or in progress. One in progress is not interrupted; the worker
// drops its result when it returns.
void ImageDecoder::cancel(Job job) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [job](const auto& q) { return q.first == job; });
    done_.erase(job);
    if (working_ == job) workingCancelled_ = true;
}

void ImageDecoder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        // Moved out before the pop, so the worker owns the bytes while the lock is released.
        auto [job, bytes] = std::move(queue_.front());
        queue_.pop_front();
        working_ = job;
        workingCancelled_ = false;
        lock.unlock();
        ImagePtr img = decodeNow(bytes);
        lock.lock();
        if (!workingCancelled_) done_[job] = std::move(img);
        // Zero marks the worker as idle, so no job may have that number.
        working_ = 0;
    }
}

}  // namespace tavro
