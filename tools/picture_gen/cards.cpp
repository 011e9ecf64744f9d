// The command cards: coloured balls bearing gold numerals and arrows.
#include <cmath>
#include <vector>

#include "drawings.h"
#include "palette.h"

namespace picgen {
namespace {

// The turning arrows: stroke radius, and the head's length and half width, in pixels.
constexpr double kArrowStroke = 1.5;
constexpr double kArrowHeadLength = 7.0;
constexpr double kArrowHeadHalfWidth = 5.0;

const char* const kDigits[4][12] = {
    {"..###..", ".####..", "#####..", "..###..", "..###..", "..###..", "..###..", "..###..",
     "..###..", "#######", "#######", nullptr},
    {".#####.", "###.###", "##...##", ".....##", "....###", "...###.", "..###..", ".###...",
     "###....", "#######", "#######", nullptr},
    {".#####.", "###.###", "##...##", ".....##", "..####.", "..####.", ".....##", "##...##",
     "###.###", ".#####.", ".......", nullptr},
    {"....###", "...####", "..#####", ".##.###", "##..###", "#...###", "#######", "#######",
     "....###", "....###", "....###", nullptr},
};

Mask Glyph(const Canvas& c, int digit, int x0, int y0) {
    Mask m = c.mask();
    for (int r = 0; kDigits[digit][r]; ++r)
        for (int col = 0; kDigits[digit][r][col]; ++col)
            if (kDigits[digit][r][col] == '#') m.set(x0 + col, y0 + r);
    return m;
}

// A symbol in gold with a dark ring around it, so it stands out from the ball.
void GoldSymbol(Canvas& c, const Mask& m) {
    Mask ring = c.mask();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (m.at(x, y) || m.at(x - 1, y) || m.at(x + 1, y) || m.at(x, y - 1) || m.at(x, y + 1))
                ring.set(x, y);
    c.fill(ring, kGold.outline);
    c.paint(m, kGold, 0, false);
}

Canvas Ball(const Tones& t) {
    Canvas c(32, 32, kGround);
    Ground(c);
    // A soft contact shadow under the ball.
    Mask shadow = c.mask();
    shadow.ellipse(17.5, 28.5, 11, 2.6);
    c.fill(shadow, 0xFF9E9E9E);
    c.sphere(16, 15.5, 14.2, t, 0xFFFFFFFF);
    return c;
}

// A curved arrow running anticlockwise on screen from angle a0 to a1 (degrees,
// y up), its head past a1. The head is wide and follows the curve, so that the
// turning sense reads at 32 x 32.
Mask ArcArrow(const Canvas& c, double cx, double cy, double r, double a0, double a1) {
    Mask m = c.mask();
    std::vector<QPointF> pts;
    const double k = M_PI / 180.0;
    const auto at = [&](double radius, double degrees) {
        return QPointF(cx + radius * std::cos(degrees * k), cy - radius * std::sin(degrees * k));
    };
    for (double a = a0; a <= a1 + 0.01; a += 5) pts.push_back(at(r, a));
    m.path(pts, kArrowStroke);
    const double headDegrees = kArrowHeadLength / r / k;
    m.polygon({at(r + kArrowHeadHalfWidth, a1), at(r, a1 + headDegrees),
               at(r - kArrowHeadHalfWidth, a1)});
    return m;
}

}  // namespace

QImage CommandCard(int kind) {
    const Tones& t = kind <= 3 || kind == 7 ? kBlueBall : kind == 8 ? kRedBall : kGreenBall;
    Canvas c = Ball(t);
    if (kind <= 3) {
        GoldSymbol(c, Glyph(c, kind, 13, 10));
    } else if (kind == 8) {
        GoldSymbol(c, Glyph(c, 0, 13, 10));
    } else if (kind == 4 || kind == 5) {
        // Two hooked arrows chasing each other round the middle.
        Mask m = ArcArrow(c, 16, 15.5, 8, 35, 115);
        m.unite(ArcArrow(c, 16, 15.5, 8, 215, 295));
        if (kind == 5) m.mirror();
        GoldSymbol(c, m);
    } else if (kind == 6) {
        Mask m = c.mask();
        std::vector<QPointF> pts{{11, 24}, {11, 14}};
        for (double a = 180; a >= 0; a -= 10)
            pts.push_back({16 + 5 * std::cos(a * M_PI / 180), 14 - 5 * std::sin(a * M_PI / 180)});
        pts.push_back({21, 18});
        m.path(pts, 1.3);
        m.polygon({{16.5, 18.5}, {25.5, 18.5}, {21, 25}});
        GoldSymbol(c, m);
    } else {
        Mask m = c.mask();
        std::vector<QPointF> pts;
        for (double a = 0; a <= 2 * M_PI + 0.01; a += 0.08) {
            const double s = std::sin(a), d = 1 + s * s;
            pts.push_back({16 + 10.0 * std::cos(a) / d, 16.5 + 10.0 * s * std::cos(a) / d});
        }
        m.path(pts, 1.5);
        GoldSymbol(c, m);
    }
    return c.image();
}

}  // namespace picgen
