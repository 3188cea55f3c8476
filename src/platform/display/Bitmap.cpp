/*
 * Draws an image whole, or as nine pieces once a centre rectangle is set. Without a grid, resizing
 * goes to DisplayObject; with one, it changes a drawn size kept here, which bounds, hit testing
 * and drawing all read. That size is held at or above the two borders together, so the middle
 * pieces never get a negative extent.
 */
#include "display/Bitmap.h"

#include <algorithm>

namespace tavro {

namespace {
// A missing image measures 0 by 0, which leaves the bounds empty and makes every hit test fail.
double imageWidth(const ImagePtr& img) { return img ? img->width() : 0; }
double imageHeight(const ImagePtr& img) { return img ? img->height() : 0; }

// One axis of a nine-slice: the three source spans (in image pixels) and where they go.
struct Spans {
    double src[4];  // edges: 0, centre start, centre end, image size
    double dst[4];  // edges: 0, first border, size - last border, size
};

// The borders keep their source size and the middle takes the rest: a 30 pixel image with its
// centre at 10, 10 wide, drawn at 100 gives dst edges 0, 10, 90, 100.
Spans spans(double imageSize, double centreStart, double centreSize, double drawn) {
    double last = imageSize - centreStart - centreSize;
    return {{0, centreStart, centreStart + centreSize, imageSize}, {0, centreStart, drawn - last, drawn}};
}
}  // namespace

Bitmap::Bitmap(ImagePtr image) : image_(std::move(image)) {
    drawW_ = imageWidth(image_);
    drawH_ = imageHeight(image_);
}

// The centre is kept inside the image: a grid reaching past it would draw pieces from outside.
void Bitmap::setNineSlice(const Rect& centre) {
    double w = imageWidth(image_), h = imageHeight(image_);
    Rect c = centre.intersected({0, 0, w, h});
    changing();
    markChanged();
    if (c.empty()) {
        grid_.reset();
        return;
    }
    grid_ = c;
    // Matters when a grid replaces another: a width shrunk to 20 under the old centre must grow to
    // 26 if the new one leaves 26 pixels of border.
    drawW_ = std::max(drawW_, w - c.width);
    drawH_ = std::max(drawH_, h - c.height);
}

double Bitmap::width() const { return DisplayObject::width(); }
double Bitmap::height() const { return DisplayObject::height(); }

void Bitmap::setWidth(double w) {
    if (!grid_) return DisplayObject::setWidth(w);
    const double drawn = std::max(w, imageWidth(image_) - grid_->width);
    // Compares the raised size, so asking again for anything below the minimum changes nothing.
    if (drawn == drawW_) return;
    changing();
    drawW_ = drawn;
    markChanged();
}

void Bitmap::setHeight(double h) {
    if (!grid_) return DisplayObject::setHeight(h);
    const double drawn = std::max(h, imageHeight(image_) - grid_->height);
    if (drawn == drawH_) return;
    changing();
    drawH_ = drawn;
    markChanged();
}

Rect Bitmap::localBounds() const {
    if (grid_) return {0, 0, drawW_, drawH_};
    return {0, 0, imageWidth(image_), imageHeight(image_)};
}

bool Bitmap::hitSelf(Point stagePoint) const {
    Rect b = localBounds();
    // Tests the rectangle alone, so transparent pixels count as hits.
    return !b.empty() && b.contains(stageToLocal(stagePoint));
}

void Bitmap::drawSelf(Canvas& canvas, const Matrix& m, double alpha) const {
    if (!image_) return;
    const Image& img = *image_;
    if (!grid_) {
        // Source and target are the same rectangle, one image pixel to one local point; any
        // scaling comes from the matrix.
        Rect whole{0, 0, double(img.width()), double(img.height())};
        canvas.drawImage(m, img, whole, whole, alpha);
        return;
    }
    Spans xs = spans(img.width(), grid_->x, grid_->width, drawW_);
    Spans ys = spans(img.height(), grid_->y, grid_->height, drawH_);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect src{xs.src[col], ys.src[row], xs.src[col + 1] - xs.src[col], ys.src[row + 1] - ys.src[row]};
            Rect dst{xs.dst[col], ys.dst[row], xs.dst[col + 1] - xs.dst[col], ys.dst[row + 1] - ys.dst[row]};
            if (src.empty() || dst.empty()) continue;  // a border of width 0
            canvas.drawImage(m, img, src, dst, alpha);
        }
    }
}

}  // namespace tavro
