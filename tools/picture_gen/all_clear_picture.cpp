// The all-clear dialog's picture: a seated tabby-and-white cat, painted smoothly.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "drawings.h"

namespace picgen {
namespace {

const QColor kOutline(0x6A, 0x38, 0x14);
const QColor kStripe(0xB4, 0x5E, 0x1A);
const QColor kWhiteFur(0xFC, 0xFA, 0xF6);
const QColor kWhiteShade(0xD8, 0xD2, 0xCC);

// The gradient is placed relative to the given rectangle, so each part gets its own highlight at
// the upper left. The left ear spans x 40 to 74 and y 22 to 76, which puts the centre at (50.2,
// 35.5) with a radius of 30.6. Beyond the radius the last, darkest colour carries on.
QBrush Fur(const QRectF& r) {
    QRadialGradient g(r.left() + r.width() * 0.3, r.top() + r.height() * 0.25, r.width() * 0.9);
    g.setColorAt(0, QColor(0xFF, 0xCC, 0x7A));
    g.setColorAt(0.55, QColor(0xEC, 0x98, 0x40));
    g.setColorAt(1, QColor(0xC0, 0x6C, 0x24));
    return g;
}

// Same idea as Fur, but the larger radius of 1.1 widths makes the shade arrive later, so white
// parts stay mostly bright.
QBrush WhiteFur(const QRectF& r) {
    QRadialGradient g(r.left() + r.width() * 0.3, r.top() + r.height() * 0.2, r.width() * 1.1);
    g.setColorAt(0, kWhiteFur);
    g.setColorAt(0.6, QColor(0xF2, 0xEE, 0xE8));
    g.setColorAt(1, kWhiteShade);
    return g;
}

void Stroke(QPainter& p, const QPainterPath& path, const QColor& c, double w) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // QPainter fills open paths as if they were closed, so a brush left over from an earlier Fill
    // would flood the area under the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Fill(QPainter& p, const QPainterPath& path, const QBrush& b, double outline = 2.0) {
    // No outline has to mean Qt::NoPen, because a QPen of width 0 still draws a hairline. The pen
    // runs along the middle of the path, so half its width lies outside the shape.
    p.setPen(outline > 0 ? QPen(kOutline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen));
    p.setBrush(b);
    p.drawPath(path);
}

// Takes a start point and then groups of three: two control points and an end point. The count
// must be 1 + 3n, for example 13 points for four joined cubics; any other count would read past
// the end of the list.
QPainterPath Curve(std::initializer_list<QPointF> pts) {
    auto it = pts.begin();
    QPainterPath path(*it++);
    while (it != pts.end()) {
        // Declarators in one statement are evaluated left to right, so the three reads come in the
        // order of the list.
        const QPointF c1 = *it++, c2 = *it++, e = *it++;
        path.cubicTo(c1, c2, e);
    }
    return path;
}

}  // namespace

// Paints from back to front: room, shadow, body, tail, head, face. Later parts hide the raw edges
// of earlier ones, so moving a block changes what is covered. The cat is built around x = 80, and
// a left-hand x has its partner at 160 - x.
QImage AllClearPicture() {
    // A new QImage holds undefined pixels. The wall covers rows 0 to 196 and the floor 196 to 256,
    // both in opaque colours, so together they set the whole image and no separate fill is needed.
    QImage img(160, 256, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // A warm room: wall, skirting, wooden floor.
    QLinearGradient wall(0, 0, 0, 196);
    wall.setColorAt(0, QColor(0xFB, 0xF1, 0xDC));
    wall.setColorAt(1, QColor(0xEC, 0xDA, 0xB8));
    p.fillRect(QRectF(0, 0, 160, 196), wall);
    // A white glow laid over the wall, strongest at (30, 20) with alpha 170 and gone at 120
    // pixels.
    QRadialGradient window(30, 20, 120);
    window.setColorAt(0, QColor(255, 255, 255, 170));
    window.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 160, 196), window);
    QLinearGradient floor(0, 196, 0, 256);
    floor.setColorAt(0, QColor(0xB8, 0x86, 0x52));
    floor.setColorAt(1, QColor(0x8E, 0x5E, 0x34));
    p.fillRect(QRectF(0, 196, 160, 60), floor);
    // Drawn after wall and floor, this strip from 190 to 197 hides their seam at 196.
    p.fillRect(QRectF(0, 190, 160, 7), QColor(0xF6, 0xF0, 0xE4));
    p.setPen(QPen(QColor(0x7A, 0x50, 0x2C, 120), 1));
    for (double y : {212.0, 232.0, 250.0}) p.drawLine(QPointF(0, y), QPointF(160, y));
    // The gradient reaches alpha 0 at 66 pixels, inside the ellipse's half width of 70, so the
    // left and right ends of the shadow show no edge.
    QRadialGradient shadow(82, 236, 66);
    shadow.setColorAt(0, QColor(40, 20, 0, 110));
    shadow.setColorAt(1, QColor(40, 20, 0, 0));
    // Without this the pen of the floor lines would draw a ring round the shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(82, 236), 70, 14);

    // Body: haunches and torso, the white bib and front legs over it.
    const QPainterPath body = Curve({{56, 112},
                                     {40, 130},
                                     {26, 170},
                                     {30, 210},
                                     {32, 228},
                                     {42, 236},
                                     {80, 236},
                                     {118, 236},
                                     {128, 228},
                                     {130, 210},
                                     {134, 170},
                                     {120, 130},
                                     {104, 112}});
    // The curve is open between (104, 112) and (56, 112). The fill closes it but the outline does
    // not, and the head, which reaches down to y = 122, later covers the gap.
    Fill(p, body, Fur(body.boundingRect()));
    Stroke(p, Curve({{36, 196}, {40, 176}, {56, 168}, {62, 196}}), kStripe, 2.5);
    Stroke(p, Curve({{124, 196}, {120, 176}, {104, 168}, {98, 196}}), kStripe, 2.5);
    // Each lower pair of stripes starts a little further in: at y = 172 the outer ends are at 37.2
    // and 122.8, against 34 and 126 at y = 140.
    for (double y : {140.0, 156.0, 172.0}) {
        Stroke(p, Curve({{34 + (y - 140) * 0.1, y}, {40, y - 4}, {46, y - 2}, {50, y + 4}}),
               kStripe, 3);
        Stroke(p, Curve({{126 - (y - 140) * 0.1, y}, {120, y - 4}, {114, y - 2}, {110, y + 4}}),
               kStripe, 3);
    }
    const QPainterPath bib = Curve({{62, 112},
                                    {56, 140},
                                    {54, 175},
                                    {58, 230},
                                    {70, 236},
                                    {90, 236},
                                    {102, 230},
                                    {106, 175},
                                    {104, 140},
                                    {98, 112}});
    // No outline here, so the white meets the fur directly instead of looking like a separate
    // piece.
    Fill(p, bib, WhiteFur(bib.boundingRect()), 0);
    Stroke(p, Curve({{80, 180}, {80, 200}, {80, 215}, {80, 232}}), kWhiteShade.darker(115), 2);
    QPainterPath paws;
    // Each paw is 13 wide either side of its centre, so the two meet at x = 80, where the line
    // between the legs comes down. Drawing them after that line covers its lower end.
    paws.addEllipse(QPointF(67, 231), 13, 7.5);
    paws.addEllipse(QPointF(93, 231), 13, 7.5);
    Fill(p, paws, WhiteFur(paws.boundingRect()), 1.5);
    p.setPen(QPen(kWhiteShade.darker(130), 1.2));
    // Three toe lines for each paw, at its centre and 5 pixels to either side.
    for (double x : {62.0, 67.0, 72.0, 88.0, 93.0, 98.0})
        p.drawLine(QPointF(x, 227), QPointF(x, 233));

    // The tail curls round in front on the right.
    const QPainterPath tail =
        Curve({{124, 214}, {150, 206}, {152, 240}, {120, 244}, {104, 246}, {96, 242}, {92, 240}});
    // One path is stroked twice, 15 wide and then 11 wide, which leaves a rim of (15 - 11) / 2 = 2
    // pixels, the same as the default outline in Fill. The order matters, as the wide stroke would
    // hide the narrow one.
    Stroke(p, tail, kOutline, 15);
    Stroke(p, tail, QColor(0xEC, 0x98, 0x40), 11);
    Stroke(p, Curve({{128, 214}, {146, 210}, {148, 232}, {132, 238}}), QColor(0xFF, 0xC8, 0x78), 3);
    for (double x : {142.0, 128.0, 112.0})
        Stroke(p, Curve({{x, 234}, {x + 2, 238}, {x + 2, 242}, {x, 248}}), kStripe, 3);

    // Head: ears first, then the face over their roots.
    for (int side : {-1, 1}) {
        // The side factor of -1 or 1 mirrors the ear about x = 80. The lower points lie inside the
        // head, which is painted later and hides them.
        QPainterPath ear;
        ear.moveTo(80 + side * 40, 76);
        ear.lineTo(80 + side * 36, 22);
        ear.lineTo(80 + side * 6, 54);
        ear.closeSubpath();
        Fill(p, ear, Fur(ear.boundingRect()));
        QPainterPath inner;
        inner.moveTo(80 + side * 34, 64);
        inner.lineTo(80 + side * 33, 32);
        inner.lineTo(80 + side * 14, 54);
        inner.closeSubpath();
        Fill(p, inner, QColor(0xF6, 0xB0, 0xB4), 0);
    }
    const QPainterPath head = Curve({{80, 48},
                                     {108, 48},
                                     {126, 64},
                                     {124, 90},
                                     {122, 112},
                                     {100, 122},
                                     {80, 122},
                                     {60, 122},
                                     {38, 112},
                                     {36, 90},
                                     {34, 64},
                                     {52, 48},
                                     {80, 48}});
    // This curve ends where it starts, so unlike the body it gets an outline all the way round.
    Fill(p, head, Fur(head.boundingRect()));
    // Forehead marks and cheek stripes of the tabby.
    Stroke(p, Curve({{70, 56}, {72, 62}, {74, 66}, {76, 70}}), kStripe, 3);
    Stroke(p, Curve({{90, 56}, {88, 62}, {86, 66}, {84, 70}}), kStripe, 3);
    Stroke(p, Curve({{80, 52}, {80, 58}, {80, 62}, {80, 66}}), kStripe, 3);
    for (int side : {-1, 1})
        for (double y : {88.0, 96.0})
            Stroke(p,
                   Curve({{80 + side * 43.0, y},
                          {80 + side * 38.0, y - 1},
                          {80 + side * 34.0, y},
                          {80 + side * 31.0, y + 2}}),
                   kStripe, 2.5);
    // The white blaze and muzzle.
    const QPainterPath blaze = Curve({{80, 64},
                                      {86, 74},
                                      {88, 84},
                                      {96, 94},
                                      {108, 100},
                                      {104, 118},
                                      {80, 118},
                                      {56, 118},
                                      {52, 100},
                                      {64, 94},
                                      {72, 84},
                                      {74, 74},
                                      {80, 64}});
    // Painted after the forehead marks, so the tip at y = 64 covers the lower end of the middle
    // one.
    Fill(p, blaze, WhiteFur(blaze.boundingRect()), 0);
    // Eyes.
    for (int side : {-1, 1}) {
        // The eyes sit at x = 61 and x = 99. The iris centre and the white glint are moved to the
        // left in both, not mirrored, so the light comes from one side.
        const QPointF c(80 + side * 19, 84);
        QRadialGradient iris(c.x() - 2, c.y() - 3, 10);
        iris.setColorAt(0, QColor(0xD8, 0xF0, 0x70));
        iris.setColorAt(1, QColor(0x58, 0xA0, 0x28));
        p.setPen(QPen(QColor(0x30, 0x20, 0x10), 2));
        p.setBrush(iris);
        p.drawEllipse(c, 9, 8);
        // The pupil and the glint need the pen off, or the dark iris outline would be drawn round
        // them too.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawEllipse(c, 3, 6.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x() - 3.5, c.y() - 3.5), 2.2, 2.2);
    }
    // Nose, mouth and whiskers.
    QPainterPath nose;
    nose.moveTo(74, 98);
    nose.lineTo(86, 98);
    nose.lineTo(80, 105);
    nose.closeSubpath();
    Fill(p, nose, QColor(0xF0, 0x88, 0x98), 1.2);
    // Both halves of the mouth start at the nose tip (80, 105), then part to the left and right.
    Stroke(p, Curve({{80, 105}, {80, 108}, {76, 112}, {72, 110}}), QColor(0x70, 0x50, 0x48), 1.6);
    Stroke(p, Curve({{80, 105}, {80, 108}, {84, 112}, {88, 110}}), QColor(0x70, 0x50, 0x48), 1.6);
    p.setPen(QPen(QColor(0x90, 0x88, 0x80), 1.0));
    // The roots are 3 pixels apart and the tips 7, so the whiskers fan out: the top one rises 6
    // pixels, the middle one rises 2 and the lowest drops 2.
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(80 + side * 16, 104 + k * 3), QPointF(80 + side * 48, 98 + k * 7));
    // Painting has to be finished before the image is handed back, since an active painter still
    // refers to it.
    p.end();
    return img;
}

}  // namespace picgen
