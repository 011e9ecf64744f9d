// The wanderers (two-armed whirls) and the two death pictures.
#include <cmath>
#include <vector>

#include "drawings.h"
#include "palette.h"

namespace picgen {

// Kind 0 is blue and any other kind is red. The arms are half a turn apart and each frame adds an
// eighth of a turn, so a fifth frame would look like frame 0 and frames 0 to 3 loop smoothly.
QImage Wanderer(int kind, int frame) {
    // Blue turns anticlockwise, red clockwise; the arms trail behind the spin.
    const double spin = kind == 0 ? 1.0 : -1.0;
    const double phi = spin * frame * M_PI / 4 + M_PI / 4;
    const Tones& t = kind == 0 ? kBlueBall : kRedBall;
    Canvas c(32, 32, kGround);
    Ground(c);
    Mask arms = c.mask();
    for (int a = 0; a < 2; ++a) {
        // Each arm is a chain of overlapping circles, moving out from radius 3 to 13.5 while
        // thinning from 4.1 to 1.1. The step keeps their centres under a pixel apart, so no gaps
        // show.
        for (double s = 0; s <= 1.0; s += 0.02) {
            const double ang = phi + a * M_PI - spin * s * 2.4;
            const double r = 3 + 10.5 * s;
            const double w = 3.0 * (1 - s) + 1.1;
            // The sine is subtracted because y grows downwards; this makes a growing angle turn
            // anticlockwise on screen.
            const double x = 16 + r * std::cos(ang), y = 16 - r * std::sin(ang);
            arms.ellipse(x, y, w, w);
        }
    }
    c.paint(arms, t);
    c.sphere(16, 16, 5.2, t, 0xFFFFFFFF);
    return c.image();
}

QImage DustCloud() {
    Canvas c(32, 32, kGround);
    Ground(c);
    const Tones puff{0xFF7C7C8A, 0xFFFFFFFF, 0xFFF0F0F4, 0xFFCDCDD8};
    struct Lobe {
        double x, y, r;
    };
    // The order is the stacking order: the last lobe, at (16.5, 21.5), lies on top.
    const Lobe lobes[] = {{20.5, 11.5, 6.2}, {13, 12.5, 6},    {25, 18, 5},      {8.5, 18.5, 5.2},
                          {23.5, 24, 4.5},   {8.5, 24.5, 4.2}, {16.5, 21.5, 6.2}};
    // Each puff drawn on its own, back to front, so the cloud billows.
    for (const Lobe& l : lobes) {
        Mask m = c.mask();
        m.ellipse(l.x, l.y, l.r, l.r);
        c.paint(m, puff, 2);
    }
    for (const Lobe& l :
         std::vector<Lobe>{{4.5, 7.5, 3.2}, {27.5, 6, 3}, {28, 28, 2.6}, {4, 28.5, 2.6}}) {
        Mask m = c.mask();
        m.ellipse(l.x, l.y, l.r, l.r);
        c.paint(m, puff, 1);
    }
    // A few dust specks flying off.
    for (auto& p : std::vector<std::pair<int, int>>{{2, 15}, {30, 12}, {15, 3}, {18, 30}, {10, 2}})
        c.set(p.first, p.second, puff.outline);
    return c.image();
}

QImage EyesInPit() {
    QImage img = Hole();
    Canvas c(32, 32, kGround);
    // Copies the finished pit into a canvas so that the eyes can be drawn with masks.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) c.set(x, y, img.pixel(x, y));
    for (double x : {11.0, 21.0}) {
        Mask eye = c.mask();
        eye.ellipse(x, 15, 3.3, 2.6);
        c.fill(eye, 0xFFF6F2C8);
        Mask pupil = c.mask();
        // The pupil is centred 0.4 above the eye, so the gaze tilts upwards.
        pupil.ellipse(x, 14.6, 1.2, 2.0);
        c.fill(pupil, 0xFF000000);
        // Falls left of the pupil, on columns 9 and 19, and is set last so neither fill covers it.
        c.set(static_cast<int>(x) - 2, 14, 0xFFFFFFFF);
    }
    return c.image();
}

}  // namespace picgen
