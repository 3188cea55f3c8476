#include "display/Image.h"

#include <algorithm>
#include <atomic>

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

}  // namespace tavro
