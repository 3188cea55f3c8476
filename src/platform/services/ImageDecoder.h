#pragma once
// Decodes the pictures web pages ask for, on a thread of its own so a frame never waits on a
// decode. Only PNG, JPEG and GIF (its first frame) are read, and only when the file's own header
// gives a size within the caps: the size is read before any pixel is, so a small file that
// claims a huge picture costs nothing.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "display/Image.h"

namespace tavro {

class ImageDecoder {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr int64_t kMaxPixels = 1 << 20;  // 4 MiB decoded

    enum class Format { Unknown, Png, Jpeg, Gif };
    struct Header {
        Format format = Format::Unknown;
        int width = 0, height = 0;
    };
    // What the first bytes say; Unknown (and no size) for anything else or a cut-off header.
    static Header sniff(const std::string& bytes);
    // Decodes now, on the calling thread; null when the bytes are not a picture within the caps.
    static ImagePtr decodeNow(const std::string& bytes);

    using Job = uint64_t;
    ImageDecoder();
    ~ImageDecoder();  // drops queued work and waits for the one decode under way
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    Job decode(std::string bytes);
    // The result once the job is done (the picture, or null when unreadable), then forgotten.
    std::optional<ImagePtr> take(Job job);
    // Forgets a job, queued, under way or done.
    void cancel(Job job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<Job, std::string>> queue_;
    std::map<Job, ImagePtr> done_;
    Job working_ = 0;  // the job being decoded, 0 when none
    bool workingCancelled_ = false;
    Job next_ = 1;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace tavro
