#pragma once
// A CPU-side RGBA picture: loaded PNGs, rendered text, generated placeholders.
// The renderer uploads it once per version and keeps the texture until the image dies. It also
// watches the versions of the images it drew last, so editing a shown image redraws the frame.
#include <cstdint>
#include <memory>
#include <vector>

namespace tavro {

class Image : public std::enable_shared_from_this<Image> {
public:
    Image(int width, int height);  // transparent
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels as 0xAARRGGBB, row-major, premultiplied alpha: no.
    std::vector<uint32_t>& pixels() { return pixels_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint64_t id() const { return id_; }
    // Bumped by whoever edits the pixels, so cached textures are refreshed.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace tavro
