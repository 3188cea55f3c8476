#pragma once
// Filled shapes (rounded rectangles, ellipses, gradients) for a software renderer. SDL's software
// renderer fills triangles one by one, each through a blended scratch picture of its own bounding
// box, and a fan of thin triangles has large boxes: a large ellipse costs it a million pixels or
// more. Here the triangles are rasterised by rows, with the renderer's own rules (corners
// truncated to whole pixels, pixel centres, the top-left rule, colours interpolated and divided
// as it does), into one picture of the shape's part on the output, which is then blitted blended:
// the very pixels of the triangles drawn directly, each pixel blended once.
//
// A shape seen a second time keeps its picture, so a shape at rest costs a blit. Shapes are told
// apart by their corners relative to their picture, so one drawn again at another whole-pixel
// place is the same picture. A shape whose corners share one alpha is told apart without it:
// its picture is that alpha wherever the shape covers and nothing elsewhere, whatever the
// alpha, so one fading in or out keeps its picture (and, once it fades, an opaque copy, counted
// with the pictures) and has it given the new alpha once a frame, however many regions draw it,
// where it would otherwise be a new shape to paint each time it is drawn. Pictures not drawn for kKeepSweeps sweeps are released, and the
// oldest go first once they hold more than kMaxBytes; so are the scratch picture and buffer,
// which grow to the largest shape drawn (a whole-stage gradient is 2.3 MiB each).
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace tavro {

class ShapeCache {
public:
    static constexpr uint64_t kKeepSweeps = 60;
    static constexpr size_t kMaxBytes = size_t(16) << 20;
    static constexpr size_t kMaxSeen = 4096;

    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Draws the triangles (pixel positions, untextured). False when they are not ones to draw
    // here, or a picture cannot be made: then draw them directly. Two triangles in one colour that
    // make an upright rectangle the renderer fills as a rectangle from the corners as given, not
    // as triangles: shapes that may hold such a pair are not for here.
    bool draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // Called once a drawn frame.
    void sweep();
    void clear();
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    // What the scratch picture and buffer hold beside the kept pictures.
    size_t scratchBytes() const { return size_t(scratchW_) * size_t(scratchH_) * 4 + pixels_.capacity() * 4; }
    // Pictures kept so far.
    uint64_t made() const { return made_; }
    // Kept pictures painted again at another alpha.
    uint64_t repainted() const { return repainted_; }

    // A triangle's corners in whole pixels (as the renderer truncates them) and their colours as
    // 0xAARRGGBB.
    struct Corner {
        int x = 0, y = 0;
        uint32_t argb = 0;
    };
    // Writes the triangle's pixels into an ARGB picture of width x height, rows stride pixels
    // apart (the renderer's rules; what its scratch picture would hold).
    static void rasterise(const Corner& a, const Corner& b, const Corner& c, uint32_t* pixels, int width, int height,
                          int stride);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::vector<Corner> corners;  // relative to the picture's origin; one alpha: opaque
        std::vector<int> indices;
        uint64_t lastUsed = 0;
        uint32_t alpha = 0;  // of a shape in one alpha, what its picture holds
        std::vector<uint32_t> opaque;  // of a shape in one alpha once it faded: its picture opaque
    };
    using Entries = std::unordered_map<uint64_t, Entry>;
    void paint(const std::vector<int>& indices, int w, int h);
    void paintInto(uint32_t* pixels, int stride, const std::vector<int>& indices, int w, int h) const;
    void rasteriseAll(uint32_t* pixels, int stride, const std::vector<int>& indices, int w, int h) const;
    bool repaint(Entry& e);
    static void giveAlpha(uint32_t* out, const uint32_t* opaque, int w, uint32_t alpha);
    SDL_Texture* scratch(int w, int h);
    void release(Entries::iterator it);
    void makeRoom(size_t bytes, const Entry* keep = nullptr);

    SDL_Renderer* renderer_;
    Entries entries_;                          // by a hash of the corners
    std::unordered_map<uint64_t, uint64_t> seen_;  // shapes drawn once, by hash: the sweep they were drawn in
    std::vector<Corner> corners_;              // reused
    uint32_t alpha_ = 0;                       // the alpha of a shape in one alpha, else 0
    std::vector<uint32_t> pixels_;             // reused
    SDL_Texture* scratch_ = nullptr;           // for shapes drawn once
    int scratchW_ = 0, scratchH_ = 0;
    uint64_t scratchUsed_ = 0, paintedAt_ = 0;  // the sweeps they were last used in
    size_t bytes_ = 0;
    uint64_t sweeps_ = 0;
    uint64_t made_ = 0;
    uint64_t repainted_ = 0;
};

}  // namespace tavro
