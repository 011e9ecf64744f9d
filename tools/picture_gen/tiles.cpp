// Floor, wall, trap, box, pit, filled pit and the four goal cushions.
#include <algorithm>
#include <cmath>

#include "drawings.h"
#include "palette.h"

namespace picgen {

// The joint lies only on the right and bottom edges, so neighbouring tiles show one line between
// them, not two. Tiles that start with Ground() keep the same joint.
QImage Floor() {
    Canvas c(32, 32, kGround);
    Ground(c);
    return c.image();
}

// Each pixel is coloured by its distance to the nearest edge, giving a bevel three pixels wide
// that is lit from the upper left. Every pixel is written, so the wall has no floor joint.
QImage Wall() {
    Canvas c(32, 32, kGround);
    const QRgb face = 0xFF9A9AA6, lightEdge = 0xFFF0F0F8, lighter = 0xFFCACAD4;
    const QRgb darkEdge = 0xFF3C3C46, darker = 0xFF6A6A76;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // For (10, 1), nearLit is 1 and nearDark is 21, so d is 1 and the pixel gets the
            // lighter tone.
            const int nearLit = std::min(x, y), nearDark = std::min(31 - x, 31 - y);
            const int d = std::min(nearLit, nearDark);
            QRgb p = face;
            if (d < 3) {
                // Ties occur only where x + y is 31. The x < y test splits that diagonal: the
                // lower left corner goes to the lit side and the upper right to the dark side.
                const bool lit = nearLit < nearDark || (nearLit == nearDark && x < y);
                p = lit ? (d == 0 ? lightEdge : lighter) : (d == 0 ? darkEdge : darker);
            }
            c.set(x, y, p);
        }
    }
    // A soft speckle on the face, so the block reads as stone rather than a plate.
    const int dots[][2] = {{8, 9}, {19, 6}, {23, 17}, {11, 21}, {16, 14}, {6, 16}, {21, 24}};
    // Each dot also writes the pixel diagonally below it, so coordinates must stay within 3 to 27
    // to keep off the bevel.
    for (auto& d : dots) {
        c.set(d[0], d[1], darker);
        c.set(d[0] + 1, d[1] + 1, lighter);
    }
    return c.image();
}

QImage Trap() {
    Canvas c(32, 32, kGround);
    Ground(c);
    Mask plate = c.mask();
    plate.rect(2, 2, 29, 29);
    c.paint(plate, {kInk, 0xFFD8DEE6, 0xFF8E9AA8, 0xFF5E6874}, 2);
    // Rivets in the corners.
    const int rv[][2] = {{5, 5}, {25, 5}, {5, 25}, {25, 25}};
    for (auto& r : rv) {
        c.set(r[0], r[1], 0xFFF4F8FF);
        c.set(r[0] + 1, r[1], 0xFFD8DEE6);
        c.set(r[0], r[1] + 1, 0xFFD8DEE6);
        c.set(r[0] + 1, r[1] + 1, 0xFF3A424C);
    }
    // A sunken ring and the red button.
    Mask ring = c.mask();
    ring.ellipse(16, 16, 8.5, 8.5);
    // Light and shade trade places compared with the plate's tones, which makes the ring look
    // sunken. It extends two pixels beyond the button painted over it.
    c.paint(ring, {0xFF3A424C, 0xFF5E6874, 0xFF6E7884, 0xFFD8DEE6}, 1);
    c.sphere(16, 16, 6.5, kRedBall, 0xFFFFE0D8);
    return c.image();
}

// Paints a box with crossed ribbons inside the given corners; shared by Box() and FilledHole().
static void RibbonBox(Canvas& c, int x0, int y0, int x1, int y1, const Tones& box,
                      const Tones& ribbon, bool bow) {
    Mask m = c.mask();
    m.rect(x0, y0, x1, y1);
    c.paint(m, box, 2);
    // The band runs from mx - 1 to mx + 2, four pixels, and is centred when x0 + x1 is odd. For 2
    // and 27, mx is 14 and the band takes columns 13 to 16.
    const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    Mask band = c.mask();
    band.rect(mx - 1, y0 + 1, mx + 2, y1 - 1).rect(x0 + 1, my - 1, x1 - 1, my + 2);
    c.fill(band, ribbon.base);
    for (int y = y0 + 1; y < y1; ++y) {
        c.set(mx - 1, y, ribbon.light);
        c.set(mx + 2, y, ribbon.shade);
    }
    for (int x = x0 + 1; x < x1; ++x) {
        // Skipping the upright band's columns lets it run unbroken over the level one.
        if (x >= mx - 1 && x <= mx + 2) continue;
        c.set(x, my - 1, ribbon.light);
        c.set(x, my + 2, ribbon.shade);
    }
    if (bow) {
        Mask loops = c.mask();
        // The loops sit 4 pixels either side of mx + 1, the middle of the band, and the knot then
        // covers their inner ends.
        loops.ellipse(mx - 3.0, my + 0.5, 3.6, 2.6).ellipse(mx + 5.0, my + 0.5, 3.6, 2.6);
        c.paint(loops, ribbon, 1);
        Mask knot = c.mask();
        knot.rect(mx - 1, my - 1, mx + 2, my + 2);
        c.paint(knot, ribbon, 1);
    }
}

QImage Box() {
    Canvas c(32, 32, kGround);
    Ground(c);
    Mask shadow = c.mask();
    // Painted before the box and shifted to the lower right, so only the strip beyond the box
    // stays visible.
    shadow.rect(6, 6, 30, 30);
    c.fill(shadow, 0xFF8A8A8A);
    RibbonBox(c, 2, 2, 27, 27, {0xFF4A0C0C, 0xFFFF7A6A, 0xFFD42A2A, 0xFF96181C},
              {0xFF6A4208, 0xFFFFF6A8, 0xFFF8D030, 0xFFC89410}, true);
    return c.image();
}

// The shared base of Hole(), FilledHole() and, through Hole(), EyesInPit(), so a change here shows
// in all three.
static void Pit(Canvas& c) {
    Ground(c);
    Mask pit = c.mask();
    pit.rect(2, 2, 29, 29);
    c.fill(pit, 0xFF000000);
    // The far walls catch a little light: the lower and right inner faces.
    for (int i = 3; i <= 28; ++i) {
        c.set(i, 28, 0xFF2A2A30);
        c.set(28, i, 0xFF2A2A30);
        c.set(i, 29, 0xFF44444C);
        c.set(29, i, 0xFF44444C);
    }
    // The rim: light catches the lower and right edge of the floor around the hole.
    for (int i = 1; i <= 30; ++i) {
        // Dark above and left, light below and right: the reverse of the wall's bevel, so the
        // square reads as sunk. The corners (1, 30) and (30, 1) are written twice and end dark,
        // from the last pass.
        c.set(i, 1, 0xFF8A8A8A);
        c.set(1, i, 0xFF8A8A8A);
        c.set(i, 30, 0xFFE4E4E4);
        c.set(30, i, 0xFFE4E4E4);
    }
}

QImage Hole() {
    Canvas c(32, 32, kGround);
    Pit(c);
    return c.image();
}

QImage FilledHole() {
    Canvas c(32, 32, kGround);
    Pit(c);
    Mask m = c.mask();
    m.rect(2, 2, 29, 29);
    // The box takes the same square as the pit, leaving the rim around it. Muted tones and no bow
    // set it apart from a box that still stands on the floor.
    RibbonBox(c, 2, 2, 29, 29, {0xFF240404, 0xFF8A2A26, 0xFF6C1A18, 0xFF4A0E0E},
              {0xFF2A2A08, 0xFF9A9A40, 0xFF7A7A2A, 0xFF5A5A1C}, false);
    return c.image();
}

// cat indexes the four cushions without a check, so it must be 0 to 3.
QImage Goal(int cat) {
    static const Tones kCushion[4] = {
        {0xFF2E2E34, 0xFF9C9CA4, 0xFF76767E, 0xFF55555C},
        {0xFF6A4A00, 0xFFFFF4A0, 0xFFF4D040, 0xFFC89A18},
        {0xFF5A5A66, 0xFFFFFFFF, 0xFFF0F0F4, 0xFFCCCCD6},
        {0xFF0C4C5C, 0xFFB4FCFF, 0xFF48D8E8, 0xFF2098B0},
    };
    const Tones& t = kCushion[cat];
    Canvas c(32, 32, kGround);
    Ground(c);
    Mask cushion = c.mask();
    // A puffy square: a rounded square whose sides bow outwards a little.
    cushion.where([](double x, double y) {
        // With fourth powers the edge is 13.5 pixels from the centre along the axes and about 11.4
        // along the diagonals, where a circle would also have 13.5.
        const double u = std::abs(x - 16) / 13.5, v = std::abs(y - 16) / 13.5;
        return std::pow(u, 4) + std::pow(v, 4) <= 1.0;
    });
    c.paint(cushion, t, 2);
    // Tuft lines from the corners to the middle and the dark mark.
    for (int k = 6; k <= 12; ++k) {
        c.set(k, k, t.shade);
        c.set(31 - k, k, t.shade);
        c.set(k, 31 - k, t.shade);
        c.set(31 - k, 31 - k, t.shade);
    }
    Mask mark = c.mask();
    mark.ellipse(16, 16, 2.6, 2.6);
    c.fill(mark, t.outline);
    c.set(15, 15, t.shade);
    return c.image();
}

}  // namespace picgen
