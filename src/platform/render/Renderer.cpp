#include "render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "display/Stage.h"
#include "render/SdlCanvas.h"
#include "render/StageCanvas.h"

namespace tavro {

namespace {

constexpr int kStageW = int(Stage::kWidth);
constexpr int kStageH = int(Stage::kHeight);

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

std::string& bytesOf(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

// The PNG is encoded into memory and written by us: SDL_image does not report a write that
// fails (a full disk, /dev/full), and a screenshot that was not written must say so.
bool encodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops* c) { return Sint64(bytesOf(c).size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) {
        return whence == RW_SEEK_CUR && offset == 0 ? Sint64(bytesOf(c).size()) : Sint64(-1);  // tell only
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) { return size_t(0); };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) {
        bytesOf(c).append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

bool writeAll(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();  // the last bytes reach the file here, or fail to
    return bool(out);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), canvas_(std::make_unique<SdlCanvas>(renderer)) {}

Renderer::~Renderer() = default;

Matrix Renderer::fitStage(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return {};
    double s = std::min(pixelWidth / Stage::kWidth, pixelHeight / Stage::kHeight);
    double ox = (pixelWidth - Stage::kWidth * s) / 2;
    double oy = (pixelHeight - Stage::kHeight * s) / 2;
    return Matrix::translate(ox, oy) * Matrix::scale(s, s);
}

Matrix Renderer::stageToPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return fitStage(w, h);
}

// Whatever it draws, the output no longer shows the frame drawIfChanged remembers.
void Renderer::draw(const Stage& stage, const Overlay& overlay) {
    drawWith(stage, overlay, stageToPixels());
    invalidate();
}

bool Renderer::needsDraw(const Stage& stage, uint64_t overlayRevision) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return !last_.valid || last_.stage != &stage || last_.stageRevision != stage.revision() ||
           last_.overlayRevision != overlayRevision || last_.width != w || last_.height != h ||
           canvas_->drawnImagesEdited();
}

bool Renderer::drawIfChanged(const Stage& stage, const Overlay& overlay, uint64_t overlayRevision) {
    if (!needsDraw(stage, overlayRevision)) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Taken before drawing: should drawing itself change something, the next frame shows it.
    Shown now{true, &stage, stage.revision(), overlayRevision, w, h};
    drawWith(stage, overlay, fitStage(w, h));
    last_ = now;
    return true;
}

void Renderer::drawWith(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels) {
    SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    canvas_->begin(stageToPixels);
    stage.render(*canvas_, stageToPixels, 1);
    if (overlay) {
        StageCanvas mapped(*canvas_, stageToPixels);
        overlay(mapped);
    }
    canvas_->end();
    ++frames_;
}

bool Renderer::screenshot(const Stage& stage, const Overlay& overlay, const std::string& file, std::string& error) {
    invalidate();  // it draws over the output, or switches the target
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w == kStageW && h == kStageH && !SDL_GetRenderTarget(renderer_)) {
        drawWith(stage, overlay, {});
        return savePixels(file, error);
    }
    // Another output size: draw the stage alone into a stage-sized target.
    std::unique_ptr<SDL_Texture, TextureDeleter> target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kStageW, kStageH));
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) {
        error = std::string("cannot make a screenshot target: ") + SDL_GetError();
        return false;
    }
    drawWith(stage, overlay, {});
    bool ok = savePixels(file, error);
    SDL_SetRenderTarget(renderer_, nullptr);
    return ok;
}

bool Renderer::savePixels(const std::string& file, std::string& error) {
    std::vector<uint32_t> pixels(size_t(kStageW) * kStageH);
    SDL_Rect area{0, 0, kStageW, kStageH};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kStageW * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kStageW, kStageH, 32, kStageW * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot wrap the frame: ") + SDL_GetError();
        return false;
    }
    std::string png;
    const bool encoded = encodePng(surface, png);
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = "cannot encode the screenshot: " + std::string(IMG_GetError());
        return false;
    }
    if (!writeAll(file, png)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace tavro
