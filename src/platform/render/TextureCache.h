#pragma once
// Textures of the images drawn, keyed by Image::id(). An image is uploaded once per version; a
// texture that was neither drawn nor kept (keep: still on the picture) in the last kKeepSweeps
// sweeps is released, which is how textures of images that died go away (the canvas only ever
// sees images by reference). Once uploaded, a
// placeholder's own pixels are freed (Image::releasePixels): the texture is the copy kept.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace tavro {

class Image;

class TextureCache {
public:
    static constexpr uint64_t kKeepSweeps = 60;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // What the pictures uploaded since the last call cost (painting them, sending them), counted
    // only while TAVRO_FRAME_LOG is set: the frame log's figures.
    struct Work {
        int pictures = 0;
        size_t pixels = 0;
        double paintMs = 0, uploadMs = 0;
    };
    Work takeWork();

    // The image's texture, uploaded or refreshed as needed; null when SDL cannot make one.
    SDL_Texture* texture(const Image& img);
    // The image's texture, if there is one, counts as used in this sweep.
    void keep(uint64_t imageId);
    // Called once a drawn frame: releases textures unused for kKeepSweeps sweeps.
    void sweep();
    void clear();
    size_t size() const { return entries_.size(); }
    uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    bool upload(const Image& img, Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t sweeps_ = 0;
    uint64_t uploads_ = 0;
    Work work_;
};

}  // namespace tavro
