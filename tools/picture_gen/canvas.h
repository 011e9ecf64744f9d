// A small pixel canvas for drawing the 32 x 32 pictures by hand-placed shapes.
// Shapes are pixel masks; painting a mask gives it a one-pixel inner outline and
// a light band on its top-left edge and a shade band on its bottom-right edge.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <functional>
#include <vector>

namespace picgen {

struct Tones {
    QRgb outline;
    QRgb light;
    QRgb base;
    QRgb shade;
};

class Mask {
  public:
    Mask(int w, int h) : w_(w), h_(h), bits_(w * h, 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[y * w_ + x];
    }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[y * w_ + x] = on;
    }
    Mask& ellipse(double cx, double cy, double rx, double ry);
    Mask& rect(int x0, int y0, int x1, int y1);  // inclusive corners
    Mask& polygon(const std::vector<QPointF>& pts);
    Mask& capsule(double x0, double y0, double x1, double y1, double r);
    Mask& path(const std::vector<QPointF>& pts, double r);  // thick polyline, round joins
    Mask& unite(const Mask& o);
    Mask& subtract(const Mask& o);
    Mask& intersect(const Mask& o);
    Mask& mirror();  // left-right
    Mask& shift(int dx, int dy);
    Mask& where(const std::function<bool(double, double)>& inside);  // pixel centres

  private:
    int w_, h_;
    std::vector<char> bits_;
};

class Canvas {
  public:
    Canvas(int w, int h, QRgb fill);
    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    Mask mask() const { return Mask(width(), height()); }

    QRgb get(int x, int y) const;
    void set(int x, int y, QRgb c);
    void fill(const Mask& m, QRgb c);
    // Outline inside the mask, light top-left band, shade bottom-right band.
    void paint(const Mask& m, const Tones& t, int band = 1, bool outline = true);
    // Round shading for balls: light towards the top left, a glint, shade below right.
    void sphere(double cx, double cy, double r, const Tones& t, QRgb glint);
    // Replace colour `from` by `to` inside the mask.
    void recolour(const Mask& m, QRgb from, QRgb to);
    // Pixels of `m` that currently hold one of `on` colours get `c`.
    void paintOver(const Mask& m, const std::vector<QRgb>& on, QRgb c);
    void pixels(const char* const* rows, int x0, int y0,
                const std::function<QRgb(char)>& colour);  // '.' and ' ' are skipped
    void mirror();
    QImage image() const { return img_; }

  private:
    QImage img_;
};

}  // namespace picgen
