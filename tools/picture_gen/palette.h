// The shared colours, so that every picture keeps to one small palette.
#pragma once

#include <QRgb>

#include "canvas.h"

namespace picgen {

constexpr QRgb kClear = 0x00000000;
constexpr QRgb kGround = 0xFFC0C0C0;  // the floor's light grey
constexpr QRgb kSeam = 0xFFB2B2B2;    // a faint joint between floor tiles
constexpr QRgb kInk = 0xFF1C1820;     // the darkest outline
constexpr QRgb kWhite = 0xFFFFFFFF;

constexpr Tones kGold{0xFF6A4208, 0xFFFFF2A0, 0xFFF8C830, 0xFFC88A10};
constexpr Tones kBlueBall{0xFF101C58, 0xFF70A8FF, 0xFF2F62D8, 0xFF1C3A98};
constexpr Tones kGreenBall{0xFF0C4418, 0xFF90E070, 0xFF38A838, 0xFF1E7024};
constexpr Tones kRedBall{0xFF580C10, 0xFFFF8C80, 0xFFD83030, 0xFF901820};

// The mascot: a little green sprout sprite.
constexpr Tones kMascot{0xFF184A18, 0xFFB8F088, 0xFF58C040, 0xFF2E8A2E};
constexpr QRgb kLeaf = 0xFF7ED957;
constexpr QRgb kCheek = 0xFFFF9AA8;
constexpr QRgb kYellowBack = 0xFFFFE45C;

// The floor's ground with its joint on the right and bottom edges.
inline void Ground(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, (x == c.width() - 1 || y == c.height() - 1) ? kSeam : kGround);
}

}  // namespace picgen
