#include "display/Image.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace tavro {

namespace {
uint64_t nextImageId() {
    // Images are made on loader threads too; ids key the renderer's texture cache.
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}
}  // namespace

Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(size_t(width_) * size_t(height_), 0u),
      id_(nextImageId()) {}

Image::Image(int width, int height, Painter painter)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      id_(nextImageId()),
      painter_(std::move(painter)),
      painted_(!painter_) {}

// Marked painted first, so a painter that reads the pixels sees them and paints once. Painting
// is no edit (the picture was this all along), so the version stays.
void Image::paint() const {
    Image& self = const_cast<Image&>(*this);
    painted_ = true;
    pixels_.assign(size_t(width_) * size_t(height_), 0u);
    const uint64_t version = version_;
    painter_(self);
    self.version_ = version;
    paintedVersion_ = version;
}

bool Image::releasePixels() const {
    if (!painter_ || !painted_ || version_ != paintedVersion_) return false;
    std::vector<uint32_t>().swap(pixels_);
    painted_ = false;
    return true;
}

}  // namespace tavro
