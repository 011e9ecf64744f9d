// The mascot, a little green sprout sprite, and the small window and dialog pictures.
#include "drawings.h"
#include "palette.h"

namespace picgen {
namespace {

// The same four values as kGreenBall in palette.h, held separately, so a change to one does not
// carry over to the other.
const Tones kBow{0xFF0C4418, 0xFF90E070, 0xFF38A838, 0xFF1E7024};
const Tones kBubble{kInk, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFDCDCE8};

// All sizes are multiples of s, measured from top: the leaves reach 6 * s to each side and 2.5 * s
// above top, and the stem ends 3 * s below it.
void Sprout(Canvas& c, double cx, double top, double s) {
    Mask stem = c.mask();
    stem.capsule(cx, top + 3 * s, cx, top + 0.8 * s, 0.7 * s);
    c.paint(stem, kMascot, 1, s > 0.6);
    Mask leaves = c.mask();
    // Both leaves start from one point on the stem and share a mask, so they are painted as one
    // shape. The right tip sits 1.5 * s higher than the left, which keeps the sprout from looking
    // stiff.
    leaves.polygon({{cx, top + 1.2 * s},
                    {cx - 2.5 * s, top - 1.5 * s},
                    {cx - 6 * s, top},
                    {cx - 3 * s, top + 1.8 * s}});
    leaves.polygon({{cx, top + 1.2 * s},
                    {cx + 2.5 * s, top - 2.5 * s},
                    {cx + 6 * s, top - 1.5 * s},
                    {cx + 3.2 * s, top + 1.6 * s}});
    c.paint(leaves, {kMascot.outline, 0xFFD6FFB0, kLeaf, kMascot.shade});
}

}  // namespace

// The head and sprout scale with r, but the eyes, cheeks and mouth keep a fixed pixel size and
// only their positions scale. The sprout goes first, so the head covers it where they overlap.
void DrawMascotFace(Canvas& c, double cx, double cy, double r) {
    Sprout(c, cx, cy - r - 3.0, r / 9.0);
    Mask head = c.mask();
    head.ellipse(cx, cy, r, r * 0.88);
    c.paint(head, kMascot, 2);
    const int ex = static_cast<int>(r * 0.42), ey = static_cast<int>(cy - r * 0.2);
    for (int side : {-1, 1}) {
        // Casting to int puts the features on whole pixels. For MessageFace (16, 19, 11), ex is 4
        // and ey is 16, so the left eye takes columns 10 and 11 and the right one 19 and 20.
        const int x = static_cast<int>(cx) + side * ex - (side < 0 ? 1 : 0) - 1;
        for (int dy = 0; dy < 4; ++dy) {
            c.set(x, ey + dy, kInk);
            c.set(x + 1, ey + dy, kInk);
        }
        // The glint replaces the eye's upper left ink pixel, so it has to follow the loop.
        c.set(x, ey, kWhite);
        // Rosy cheeks just outside and below each eye.
        const int cheek = side < 0 ? x - 2 : x + 2;
        c.set(cheek, ey + 5, kCheek);
        c.set(cheek + 1, ey + 5, kCheek);
    }
    const int mx = static_cast<int>(cx), my = ey + 6;
    c.set(mx - 2, my, kInk);
    c.set(mx - 1, my + 1, kInk);
    c.set(mx, my + 1, kInk);
    c.set(mx + 1, my, kInk);
}

// At this size the features are single pixels at fixed offsets. They mirror about the line between
// columns cx - 1 and cx: with cx 16 the eyes are at 14 and 17.
void DrawMiniMascot(Canvas& c, int cx, int cy) {
    Mask body = c.mask();
    body.ellipse(cx, cy, 4.2, 3.8);
    c.paint(body, kMascot, 1);
    c.set(cx - 2, cy - 1, kInk);
    c.set(cx + 1, cy - 1, kInk);
    c.set(cx - 1, cy + 1, kInk);
    c.set(cx, cy + 1, kInk);
    c.set(cx - 1, cy - 4, kLeaf);
    c.set(cx - 2, cy - 5, kLeaf);
    c.set(cx, cy - 4, kLeaf);
    c.set(cx + 1, cy - 5, kLeaf);
}

QImage MessageFace() {
    Canvas c(32, 32, kYellowBack);
    DrawMascotFace(c, 16, 19, 11);
    return c.image();
}

QImage QuestionFace() {
    Canvas c(32, 32, kYellowBack);
    // Smaller and lower left than in MessageFace, to leave the upper right for the bubble.
    DrawMascotFace(c, 11, 22, 8.5);
    Mask bubble = c.mask();
    bubble.ellipse(23, 9, 8.2, 7.4);
    bubble.polygon({{16.5, 12}, {20, 14}, {14.5, 18}});
    c.paint(bubble, kBubble, 1);
    static const char* const kMark[] = {".###.", "##.##", "...##", "..##.", ".##..",
                                        ".##..", ".....", ".##..", nullptr};
    c.pixels(kMark, 21, 5, [](char) { return 0xFFD02040; });
    return c.image();
}

static void WhiteCatFigure(Canvas& c) {
    CatPose pose;
    pose.cat = 2;
    pose.view = 2;
    DrawCat(c, pose);
}

QImage MainIcon() {
    Canvas c(32, 32, kClear);
    WhiteCatFigure(c);
    DrawMiniMascot(c, 16, 22);
    return c.image();
}

QImage AllClearIcon() {
    Canvas c(32, 32, kClear);
    WhiteCatFigure(c);
    Mask bow = c.mask();
    // The two loops meet at (16, 20.8); the knot is painted afterwards to cover that point.
    bow.polygon({{9.5, 17}, {9.5, 24.5}, {16, 20.8}});
    bow.polygon({{22.5, 17}, {22.5, 24.5}, {16, 20.8}});
    c.paint(bow, kBow);
    Mask knot = c.mask();
    knot.ellipse(16, 20.8, 2.2, 2.2);
    c.paint(knot, kBow);
    return c.image();
}

// Later parts cover earlier ones, so the face comes after the body and arms. The background stays
// clear because Title() also draws this picture, at twice the size.
QImage Greeting() {
    Canvas c(32, 32, kClear);
    // The mascot standing and waving.
    Mask feet = c.mask();
    feet.ellipse(8.5, 29.6, 2.8, 1.8).ellipse(14.5, 29.6, 2.8, 1.8);
    c.paint(feet, kMascot);
    Mask body = c.mask();
    body.ellipse(11.5, 25, 4.6, 4.2);
    c.paint(body, kMascot);
    Mask belly = c.mask();
    belly.ellipse(11.5, 25.8, 2.6, 2.2);
    c.fill(belly, kMascot.light);
    Mask arms = c.mask();
    // The left arm is centred 4.5 pixels higher than the right, which makes the wave.
    arms.ellipse(5, 21, 1.9, 2.8).ellipse(18, 25.5, 1.9, 2.4);
    c.paint(arms, kMascot);
    DrawMascotFace(c, 11.5, 14, 7.5);
    // A music note.
    const QRgb note = 0xFF2C48B8;
    Mask n = c.mask();
    n.ellipse(24, 11, 2.6, 2.0).rect(26, 2, 26, 11).rect(26, 2, 28, 3).rect(28, 3, 29, 5);
    c.fill(n, note);
    c.set(23, 10, 0xFF8CA4FF);
    // A flower.
    Mask stem = c.mask();
    stem.capsule(25.5, 30, 25.5, 23, 0.7);
    c.fill(stem, kMascot.shade);
    c.set(23, 27, kLeaf);
    c.set(24, 27, kLeaf);
    c.set(24, 26, kLeaf);
    Mask petals = c.mask();
    // Each petal centre is 3 pixels from (25.5, 20) with radius 2.3, so neighbours overlap but a
    // gap stays in the middle, which the yellow disc then covers.
    for (auto& p : {QPointF(25.5, 17), QPointF(28.5, 20), QPointF(25.5, 23), QPointF(22.5, 20)})
        petals.ellipse(p.x(), p.y(), 2.3, 2.3);
    c.paint(petals, {0xFF902040, 0xFFFFB0C8, 0xFFFF6C98, 0xFFD04070}, 1);
    Mask middle = c.mask();
    middle.ellipse(25.5, 20, 1.6, 1.6);
    c.fill(middle, 0xFFFFD030);
    return c.image();
}

}  // namespace picgen
