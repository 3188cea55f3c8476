/*
 * Decodes an image file with SDL_image, converts it to one 32-bit pixel layout, checks its size
 * and copies it into a new Image. Both surfaces are freed on every way out, a thrown error
 * included.
 */
#include "assets/PngLoader.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "assets/AssetLibrary.h"

namespace tavro {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Images from the library are screen-sized at most; a bigger one is a damaged or wrong file.
constexpr int kMaxSide = 8192;

}  // namespace

ImagePtr PngLoader::load(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) throw AssetError(file.string() + ": cannot read the image: " + IMG_GetError());
    // ARGB8888 is a packed format: each pixel read as a native uint32_t is 0xAARRGGBB on either
    // byte order.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw AssetError(file.string() + ": cannot convert the image: " + SDL_GetError());
    if (argb->w < 1 || argb->h < 1 || argb->w > kMaxSide || argb->h > kMaxSide)
        throw AssetError(file.string() + ": the image is " + std::to_string(argb->w) + "x" +
                         std::to_string(argb->h) + ", outside 1.." + std::to_string(kMaxSide));
    auto img = std::make_shared<Image>(argb->w, argb->h);
    if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
    auto* src = static_cast<const uint8_t*>(argb->pixels);
    // Copied by row because the pitch counts bytes and may include padding after the pixels, while
    // the Image's rows follow each other directly.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(img->pixels().data() + size_t(y) * size_t(argb->w), src + size_t(y) * size_t(argb->pitch),
                    size_t(argb->w) * sizeof(uint32_t));
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    img->touch();
    return img;
}

}  // namespace tavro
