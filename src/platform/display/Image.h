#pragma once
// A CPU-side RGBA picture: loaded PNGs, rendered text, generated placeholders.
// The renderer uploads it once per version and keeps the texture until the image dies. It also
// watches the versions of the images it drew last, so editing a shown image redraws the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tavro {

class Image : public std::enable_shared_from_this<Image> {
public:
    Image(int width, int height);  // transparent
    // A picture painted when its pixels are first asked for (placeholders): until then it holds
    // only its size, so pictures that are built but never shown cost neither time nor memory.
    // The painter gets the transparent picture, on the thread that first asks.
    using Painter = std::function<void(Image&)>;
    Image(int width, int height, Painter painter);
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels as 0xAARRGGBB, row-major, premultiplied alpha: no.
    std::vector<uint32_t>& pixels() {
        paintIfPending();
        return pixels_;
    }
    const std::vector<uint32_t>& pixels() const {
        paintIfPending();
        return pixels_;
    }
    bool painted() const { return painted_; }
    // Frees the pixels of a painted picture nobody has edited since, to be painted again when
    // next asked for (the renderer keeps a texture of them). False, keeping them, otherwise.
    bool releasePixels() const;
    uint64_t id() const { return id_; }
    // Bumped by whoever edits the pixels, so cached textures are refreshed.
    uint64_t version() const { return version_; }
    void touch() { touch(0, 0, width_, height_); }
    // An edit inside this rectangle only: a texture of the version before takes just that part.
    void touch(int x, int y, int w, int h) {
        ++version_;
        lastEdit_ = {x, y, w, h};
    }
    struct Edit {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Where the last touch edited (the whole picture, for touch()).
    const Edit& lastEdit() const { return lastEdit_; }

private:
    void paintIfPending() const {
        if (!painted_) paint();
    }
    void paint() const;

    int width_, height_;
    mutable std::vector<uint32_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
    Edit lastEdit_;
    Painter painter_;
    mutable bool painted_ = true;
    mutable uint64_t paintedVersion_ = 0;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace tavro
