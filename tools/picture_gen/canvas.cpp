/*
 * Builds shapes as sets of on and off pixels and turns them into shaded colour on an image. Shape
 * calls on a Mask only switch pixels on, so chained calls add up to one shape, which can then be
 * combined with others of the same size. A Canvas reads the finished mask, taking outline, light
 * and shade from which neighbours are missing. Writes outside either grid are dropped and reads
 * there give off or transparent, so shapes may hang over the border. Later painting replaces
 * earlier colour without blending.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace picgen {

// Tests the centre of each pixel, hence the 0.5. Pixels that fail the test keep their old state,
// which is how ellipse, polygon and capsule add to what is there.
Mask& Mask::where(const std::function<bool(double, double)>& inside) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (inside(x + 0.5, y + 0.5)) set(x, y);
    return *this;
}

// Both radii must be above zero, as they divide. With cx = 16 and rx = 2, a row through the centre
// gets pixels 14 to 17, whose centres are at most 1.5 away.
Mask& Mask::ellipse(double cx, double cy, double rx, double ry) {
    return where([=](double x, double y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    });
}

Mask& Mask::rect(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) set(x, y);
    return *this;
}

// Counts edge crossings to one side of the point, and an odd number means inside. The test on y
// takes one end of an edge and not the other, so a shared corner is not counted twice, and it
// skips level edges, which would divide by zero.
Mask& Mask::polygon(const std::vector<QPointF>& pts) {
    return where([&](double x, double y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const QPointF &a = pts[i], &b = pts[j];
            if ((a.y() > y) != (b.y() > y) &&
                x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x())
                in = !in;
        }
        return in;
    });
}

static double SegmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    // A segment of length zero uses t = 0 and measures to its start point, so such a capsule
    // becomes a disc.
    double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
    // Holding t between 0 and 1 measures to the nearer end beyond the segment, which gives
    // capsules their round ends.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

Mask& Mask::capsule(double x0, double y0, double x1, double y1, double r) {
    return where([=](double x, double y) { return SegmentDistance(x, y, x0, y0, x1, y1) <= r; });
}

Mask& Mask::path(const std::vector<QPointF>& pts, double r) {
    // A single point makes no segment and so draws nothing.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        capsule(pts[i].x(), pts[i].y(), pts[i + 1].x(), pts[i + 1].y(), r);
    return *this;
}

Mask& Mask::unite(const Mask& o) {
    // Masks are combined by flat index, so both must have the same width and height; nothing here
    // checks it.
    for (size_t i = 0; i < bits_.size(); ++i) bits_[i] = bits_[i] || o.bits_[i];
    return *this;
}

Mask& Mask::subtract(const Mask& o) {
    for (size_t i = 0; i < bits_.size(); ++i) bits_[i] = bits_[i] && !o.bits_[i];
    return *this;
}

Mask& Mask::intersect(const Mask& o) {
    for (size_t i = 0; i < bits_.size(); ++i) bits_[i] = bits_[i] && o.bits_[i];
    return *this;
}

Mask& Mask::mirror() {
    for (int y = 0; y < h_; ++y) std::reverse(bits_.begin() + y * w_, bits_.begin() + (y + 1) * w_);
    return *this;
}

Mask& Mask::shift(int dx, int dy) {
    // A second buffer is needed, because moving in place would read pixels already overwritten.
    // What leaves the grid is lost and the space left behind is off.
    std::vector<char> out(bits_.size(), 0);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x - dx, y - dy)) out[y * w_ + x] = 1;
    bits_.swap(out);
    return *this;
}

Canvas::Canvas(int w, int h, QRgb fill) : img_(w, h, QImage::Format_ARGB32) {
    img_.fill(fill);
}

QRgb Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    return img_.pixel(x, y);
}

void Canvas::set(int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < width() && y < height()) img_.setPixel(x, y, c);
}

void Canvas::fill(const Mask& m, QRgb c) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (m.at(x, y)) set(x, y, c);
}

// Looks along the left, top and top-left for light and the opposite way for shade. In a tall shape
// 10 pixels wide, with band 1 and an outline, columns 0 and 9 are outline, 1 is light, 8 is shade
// and 2 to 7 are base. Band 0 without an outline gives flat base colour.
void Canvas::paint(const Mask& m, const Tones& t, int band, bool outline) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (!m.at(x, y)) continue;
            const bool edge =
                !m.at(x - 1, y) || !m.at(x + 1, y) || !m.at(x, y - 1) || !m.at(x, y + 1);
            QRgb c = t.base;
            if (outline && edge) {
                c = t.outline;
            } else {
                bool lit = false, dark = false;
                // The outline takes up the first step inwards, so the search goes one further to
                // leave the band its full width.
                for (int k = 1; k <= band + (outline ? 1 : 0); ++k) {
                    lit = lit || !m.at(x - k, y - k) || !m.at(x - k, y) || !m.at(x, y - k);
                    dark = dark || !m.at(x + k, y + k) || !m.at(x + k, y) || !m.at(x, y + k);
                }
                // A pixel near both edges stays base, so thin parts do not turn all light or all
                // shade.
                if (lit && !dark) c = t.light;
                if (dark && !lit) c = t.shade;
            }
            set(x, y, c);
        }
    }
}

void Canvas::sphere(double cx, double cy, double r, const Tones& t, QRgb glint) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            if (d > r) continue;
            QRgb c = t.base;
            if (d > r - 1.0) {
                c = t.outline;
            } else {
                // Distance from a light spot up and to the left of the centre.
                const double l = std::hypot(dx + r * 0.38, dy + r * 0.38) / r;
                // The limits are fractions of the radius. The centre of the ball itself has l =
                // 0.38 * 1.414 = 0.54 and so is still light.
                if (l < 0.22)
                    c = glint;
                else if (l < 0.62)
                    c = t.light;
                else if (l > 1.18)
                    c = t.shade;
            }
            set(x, y, c);
        }
    }
}

void Canvas::recolour(const Mask& m, QRgb from, QRgb to) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (m.at(x, y) && get(x, y) == from) set(x, y, to);
}

// Colours must match exactly. Leaving the outline colour out of the list keeps outlines intact
// under a patch.
void Canvas::paintOver(const Mask& m, const std::vector<QRgb>& on, QRgb c) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (m.at(x, y) && std::find(on.begin(), on.end(), get(x, y)) != on.end()) set(x, y, c);
}

void Canvas::pixels(const char* const* rows, int x0, int y0,
                    const std::function<QRgb(char)>& colour) {
    // The row list must end with a null pointer, which is what stops this loop.
    for (int r = 0; rows[r]; ++r)
        for (int c = 0; rows[r][c]; ++c)
            if (rows[r][c] != '.' && rows[r][c] != ' ') set(x0 + c, y0 + r, colour(rows[r][c]));
}

// This flips finished pixels, so the light band moves to the right side with them.
void Canvas::mirror() {
    img_ = img_.mirrored(true, false);
}

}  // namespace picgen
