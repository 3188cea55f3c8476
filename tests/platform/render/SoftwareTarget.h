#pragma once
// A software renderer on a surface of a chosen size, whose pixels the tests read back.
#include <SDL.h>

#include <cstdint>

struct SoftwareTarget {
    SDL_Surface* surface;
    SDL_Renderer* renderer;

    SoftwareTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    void clear(uint8_t r = 0, uint8_t g = 0, uint8_t b = 0) {
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderClear(renderer);
    }
    // 0xRRGGBB of a pixel (alpha dropped).
    uint32_t rgb(int x, int y) const {
        auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }
};
