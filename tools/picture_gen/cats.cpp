// The four cats in their four directions and their celebration frames.
#include <vector>

#include "drawings.h"
#include "palette.h"

namespace picgen {
namespace {

// The colours and markings that tell one cat from another; the shapes are shared by all four.
struct CatLook {
    Tones fur;
    QRgb iris;
    QRgb stripe;    // 0: no stripes
    bool whiteBib;  // white muzzle, chest and paws
};

// Indexed by CatPose::cat, so the order of the rows decides which cat a number draws. Only row 1
// has stripes and a bib.
const CatLook kLooks[4] = {
    {{0xFF000000, 0xFF60606E, 0xFF33333C, 0xFF1E1E24}, 0xFFF0E040, 0, false},
    {{0xFF6A3A08, 0xFFFFE48A, 0xFFF5BA3C, 0xFFD08A1E}, 0xFF3CB83C, 0xFFB8600C, true},
    {{0xFF50505E, 0xFFFFFFFF, 0xFFF2F2F6, 0xFFCACAD6}, 0xFF3C82F0, 0, false},
    {{0xFF083C4C, 0xFFB0FAFF, 0xFF3ECCE0, 0xFF1E8CA8}, 0xFFF0B818, 0, false},
};
constexpr QRgb kPink = 0xFFFF8EA6;
constexpr QRgb kBib = 0xFFFFFFFF;
constexpr QRgb kBibShade = 0xFFE0E0E8;

// Draws in the right-facing frame; `flip` mirrors every shape so that the left
// profile keeps its light from the top left.
struct Pen {
    Canvas& c;
    bool flip;
    // X mirrors a position and P a pixel index, hence 32 and 31. Pixel 23 has its centre at 23.5,
    // which goes to 8.5, the centre of pixel 8 = 31 - 23. Using one in place of the other would
    // move things by a pixel.
    double X(double x) const { return flip ? 32.0 - x : x; }
    int P(int x) const { return flip ? 31 - x : x; }
    QPointF Pt(double x, double y) const { return {X(x), y}; }
    Mask Ellipse(double cx, double cy, double rx, double ry) const {
        Mask m = c.mask();
        m.ellipse(X(cx), cy, rx, ry);
        return m;
    }
    // The points come in by value because they are mirrored in place.
    Mask Poly(std::vector<QPointF> pts) const {
        for (auto& p : pts) p.setX(X(p.x()));
        Mask m = c.mask();
        m.polygon(pts);
        return m;
    }
    Mask Path(std::vector<QPointF> pts, double r) const {
        for (auto& p : pts) p.setX(X(p.x()));
        Mask m = c.mask();
        m.path(pts, r);
        return m;
    }
    void Dot(double x, double y, QRgb col) const {
        // The cast cuts off fractions, so a y of 19.5 lands on row 19.
        c.set(P(static_cast<int>(x)), static_cast<int>(y), col);
    }
};

// The outline colour is left out on purpose: paintOver with this list changes fur only, so stripes
// and white patches never break the dark edge.
std::vector<QRgb> FurColours(const CatLook& k) {
    return {k.fur.light, k.fur.base, k.fur.shade};
}

// Clips thin lines to the given area and recolours only fur pixels there. A stripe colour of 0
// ends it early, so callers can pass stripes for any cat.
void Stripes(Canvas& c, const CatLook& k, const Mask& area,
             const std::vector<std::vector<QPointF>>& lines) {
    if (!k.stripe) return;
    Mask s = c.mask();
    for (auto& l : lines) s.path(l, 0.5);
    s.intersect(area);
    c.paintOver(s, FurColours(k), k.stripe);
}

// Draws one eye in a 3 x 3 block with its corner at x, y. A smile wins over closed eyes when both
// are set: the smile arches up, the closed eye sags down. The look argument moves the pupil
// column, 0 for the middle and 1 for the side towards the nose in the side view.
void Eye(const Pen& p, const CatLook& k, int x, double y, const CatPose& pose, int look) {
    if (pose.smile) {  // a closed, smiling arc
        p.Dot(x, y + 1, k.fur.outline);
        p.Dot(x + 1, y, k.fur.outline);
        p.Dot(x + 2, y + 1, k.fur.outline);
        return;
    }
    if (pose.closedEyes) {
        p.Dot(x, y + 1, k.fur.outline);
        p.Dot(x + 1, y + 2, k.fur.outline);
        p.Dot(x + 2, y + 1, k.fur.outline);
        return;
    }
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) p.Dot(x + dx, y + dy, k.iris);
    for (int dy = 0; dy < 3; ++dy) p.Dot(x + 1 + look, y + dy, kInk);
    // The glint sits in the column just before the pupil, so it moves along when the pupil does.
    p.Dot(x + (look > 0 ? 1 : 0), y, kWhite);
}

// Draws the cat from the front when face is true and from behind otherwise, working from the tail
// forwards so that each part covers the root of the one before.
void FrontView(Canvas& c, const CatPose& pose, bool face) {
    const CatLook& k = kLooks[pose.cat];
    Pen p{c, false};
    // Added to the heights of ears, head and face but not to the body, so a small value bobs the
    // head. The head overlaps the body enough to leave no gap at -1 or 1.
    const double hy = pose.headDy;
    // Tail, body and paws.
    Mask tail = face ? (pose.tailRaised
                            ? p.Path({{10, 28}, {6, 26.5}, {4, 23}, {3.8, 18}, {5.5, 15}}, 1.6)
                            : p.Path({{22, 28}, {26, 27.5}, {28, 25}, {28.4, 21}, {27, 18.5}}, 1.6))
                     : p.Path({{10, 28}, {6, 27.5}, {4, 25}, {3.6, 21}, {5, 18.5}}, 1.6);
    {
        c.paint(tail, k.fur);
        // One list serves the left and the right tail, because Stripes drops any line that misses
        // the tail mask.
        Stripes(c, k, tail,
                {{{27.5, 26}, {29.5, 26}},
                 {{26.5, 22}, {29.5, 22}},
                 {{5.5, 24}, {3, 25}},
                 {{5, 19}, {2.5, 19}}});
    }
    Mask body = p.Ellipse(16, 25, 8, 5.6);
    c.paint(body, k.fur);
    Stripes(c, k, body,
            {{{9, 22}, {11, 23}},
             {{8.5, 25}, {10.5, 25.5}},
             {{23, 22}, {21, 23}},
             {{23.5, 25}, {21.5, 25.5}},
             {{14, 21}, {18, 21}}});
    if (face) {
        if (k.whiteBib) {
            Mask bib = p.Ellipse(16, 24.5, 3.6, 4.5);
            // Clipping to the body keeps the white from spilling on to parts already drawn around
            // it.
            bib.intersect(body);
            c.paintOver(bib, FurColours(k), kBib);
        }
        for (double x : {12.5, 19.5}) {
            if (pose.paw && x < 16) continue;  // that paw is up at the face
            Mask paw = p.Ellipse(x, 28.6, 2.7, 1.9);
            // A white paw keeps the fur's outline, so it still stands out against the white bib.
            c.paint(paw, k.whiteBib ? Tones{k.fur.outline, kBib, kBib, kBibShade} : k.fur);
        }
    } else {
        Stripes(c, k, body, {{{13, 21.5}, {19, 21.5}}, {{11.5, 24.5}, {20.5, 24.5}}});
    }
    // Ears, then the head over their roots.
    Mask ears = p.Poly({{6.6, 12.5 + hy}, {7.8, 2.2 + hy}, {14.2, 6.6 + hy}});
    // Both ears go into one mask, but they do not touch, so paint gives each its own outline and
    // shading.
    ears.unite(p.Poly({{25.4, 12.5 + hy}, {24.2, 2.2 + hy}, {17.8, 6.6 + hy}}));
    c.paint(ears, k.fur);
    if (face) {
        Mask inner = p.Poly({{8.8, 9.5 + hy}, {9.3, 4.6 + hy}, {12.4, 7.2 + hy}});
        inner.unite(p.Poly({{23.2, 9.5 + hy}, {22.7, 4.6 + hy}, {19.6, 7.2 + hy}}));
        // Done before the head is painted, so the head trims the lower end of the pink as well as
        // the ear.
        c.paintOver(inner, FurColours(k), kPink);
    }
    Mask head = p.Ellipse(16, 12.8 + hy, 9.6, 7.6);
    c.paint(head, k.fur);
    if (face) {
        Stripes(c, k, head,
                {{{13, 6 + hy}, {13, 8 + hy}},
                 {{16, 5.5 + hy}, {16, 8.5 + hy}},
                 {{19, 6 + hy}, {19, 8 + hy}},
                 {{7, 12 + hy}, {8.5, 12 + hy}},
                 {{25, 12 + hy}, {23.5, 12 + hy}}});
        if (k.whiteBib) {
            Mask muzzle = p.Ellipse(16, 16.8 + hy, 4.4, 2.8);
            muzzle.intersect(head);
            c.paintOver(muzzle, FurColours(k), kBib);
        }
        // The blocks cover columns 10 to 12 and 19 to 21, which mirror each other on a grid of 0
        // to 31.
        Eye(p, k, 10, 11 + hy, pose, 0);
        Eye(p, k, 19, 11 + hy, pose, 0);
        // Nose and mouth.
        p.Dot(15, 15 + hy, kPink);
        p.Dot(16, 15 + hy, kPink);
        if (pose.mouthOpen) {
            Mask m = p.Ellipse(16, 18.3 + hy, 2.0, 1.9);
            // The open mouth borrows the fur outline but has its own reds, and the pink tongue
            // pixels go on top.
            c.paint(m, {k.fur.outline, 0xFFD0304A, 0xFFD0304A, 0xFF9A1830}, 1);
            p.Dot(15, 18 + hy, kPink);
            p.Dot(16, 18 + hy, kPink);
        } else {
            p.Dot(15, 16 + hy, k.fur.outline);
            p.Dot(16, 16 + hy, k.fur.outline);
            p.Dot(14, 17 + hy, k.fur.outline);
            p.Dot(17, 17 + hy, k.fur.outline);
        }
        // Adds one pixel to each end of the closed mouth, widening it from columns 14 and 17 to 13
        // and 18.
        if (pose.smile) {  // a wide smile under the closed eyes
            p.Dot(13, 17 + hy, k.fur.outline);
            p.Dot(18, 17 + hy, k.fur.outline);
        }
        if (pose.paw) {
            // Stage 1 holds the paw at mouth height and any other stage at 12.5, level with the
            // eyes. Arm and paw come after the face because they pass in front of it.
            const double py = pose.paw == 1 ? 17.5 : 12.5;
            Mask arm = p.Path({{11.5, 25}, {10.5, py + 2.5}}, 2.2);
            c.paint(arm, k.fur);
            Mask paw = p.Ellipse(11, py, 2.9, 2.7);
            c.paint(paw, k.whiteBib ? Tones{k.fur.outline, kBib, kBib, kBibShade} : k.fur);
            // The paw reaches to about x = 13.9, so the tongue at columns 14 and 15 joins it to
            // the mouth.
            if (pose.paw == 1) {  // the tongue licking the paw
                p.Dot(14, 18 + hy, 0xFFE0506A);
                p.Dot(15, 18 + hy, 0xFFE0506A);
            }
            p.Dot(10, py + 2, k.fur.outline);
            p.Dot(12, py + 2, k.fur.outline);
        }
    } else {
        Stripes(c, k, head,
                {{{13, 6.5 + hy}, {13, 10 + hy}},
                 {{16, 6 + hy}, {16, 11 + hy}},
                 {{19, 6.5 + hy}, {19, 10 + hy}}});
    }
}

// Builds the profile from the far side to the near side: tail, far legs, body, near legs, far ear,
// near ear, head. The view facing left uses the same numbers with flip set.
void SideView(Canvas& c, const CatPose& pose, bool flip) {
    const CatLook& k = kLooks[pose.cat];
    Pen p{c, flip};
    // Light and base are both replaced by the shade tone, so the far legs and far ear look flat
    // and dark and fall behind the near ones.
    const Tones farFur{k.fur.outline, k.fur.shade, k.fur.shade, k.fur.shade};
    Mask tail = p.Path({{7.5, 21.5}, {4.5, 19}, {3, 14.5}, {3.6, 10.5}, {6, 8.6}}, 1.6);
    c.paint(tail, k.fur);
    Stripes(c, k, tail, {{{2, 13}, {5, 13}}, {{2.5, 17}, {5.5, 16.5}}});
    for (double x : {9.0, 19.5}) c.paint(p.Path({{x, 24}, {x, 28.8}}, 1.6), farFur);
    Mask body = p.Ellipse(13.5, 22.2, 9.4, 5.6);
    c.paint(body, k.fur);
    Stripes(c, k, body, {{{8, 17}, {8.5, 21}}, {{11.5, 16.5}, {12, 21}}, {{15, 17}, {15.3, 20.5}}});
    // The near legs stand 2.5 pixels behind the far ones in x, so all four can be seen.
    for (double x : {6.5, 17.0}) {
        Mask leg = p.Path({{x, 24}, {x, 29}}, 1.7);
        c.paint(leg, k.fur);
        if (k.whiteBib) {
            Mask toe = p.Ellipse(x, 29, 2.0, 1.0);
            toe.intersect(leg);
            c.paintOver(toe, FurColours(k), kBib);
        }
    }
    if (k.whiteBib) {
        Mask chest = p.Ellipse(21, 22, 2.6, 4);
        chest.intersect(body);
        c.paintOver(chest, FurColours(k), kBib);
    }
    // Far ear, near ear, head with its muzzle.
    c.paint(p.Poly({{22, 7.5}, {25.6, 1.4}, {28, 9}}), farFur);
    Mask ear = p.Poly({{16.6, 9}, {18.2, 1.4}, {23.6, 7}});
    c.paint(ear, k.fur);
    c.paintOver(p.Poly({{18.6, 7.4}, {18.9, 4.2}, {21.4, 6.6}}), FurColours(k), kPink);
    Mask head = p.Ellipse(21.5, 12.6, 7.6, 6.6);
    // Joining the muzzle to the head before painting gives one outline round both; painted apart,
    // a dark line would cross the face.
    head.unite(p.Ellipse(26.8, 15, 3.6, 2.8));
    c.paint(head, k.fur);
    Stripes(c, k, head, {{{16, 11}, {18, 11.5}}, {{16.5, 14}, {18.5, 14}}, {{20, 7}, {21, 9}}});
    if (k.whiteBib) {
        Mask muzzle = p.Ellipse(27, 16.5, 3.6, 2.4);
        muzzle.intersect(head);
        c.paintOver(muzzle, FurColours(k), kBib);
    }
    Eye(p, k, 23, 10, pose, 1);
    // Dot ignores the head mask, so this pixel sticks out past the muzzle, whose edge is at 26.8 +
    // 3.6 = 30.4 while the pixel's centre is at 30.5.
    p.Dot(30, 14, kPink);
    p.Dot(29, 14, kPink);
    p.Dot(28, 17, k.fur.outline);
    p.Dot(27, 17, k.fur.outline);
}

}  // namespace

// View 1 faces right, 3 left and 2 the viewer; any other value gives the back.
void DrawCat(Canvas& c, const CatPose& pose) {
    if (pose.view == 1 || pose.view == 3)
        SideView(c, pose, pose.view == 3);
    else
        FrontView(c, pose, pose.view == 2);
}

// Sets only the cat and the view and leaves the rest of the pose at its defaults. The cat number
// indexes kLooks unchecked and must be 0 to 3.
QImage Cat(int cat, int view) {
    Canvas c(32, 32, kGround);
    Ground(c);
    CatPose pose;
    pose.cat = cat;
    pose.view = view;
    DrawCat(c, pose);
    return c.image();
}

// Two frames, 0 and 1, for each cat, each cat with its own movement.
QImage Celebration(int cat, int frame) {
    Canvas c(32, 32, kGround);
    Ground(c);
    CatPose pose;
    pose.cat = cat;
    // The raised tail, the lifted paw and the open mouth are drawn only in the front view, so the
    // poses below depend on this value.
    pose.view = 2;
    switch (cat) {
        case 0:
            pose.tailRaised = frame == 1;
            break;
        case 1:
            // Frame 0 gives stage 1, licking the paw, and frame 1 gives stage 2, the paw up at the
            // eyes. Zero would mean no lifted paw.
            pose.paw = frame + 1;
            pose.closedEyes = true;
            break;
        case 2:
            pose.smile = true;
            // The head goes from one pixel up to one pixel down, a bob of 2 pixels between the
            // frames.
            pose.headDy = frame == 0 ? -1 : 1;
            break;
        default:
            pose.mouthOpen = frame == 1;
            break;
    }
    DrawCat(c, pose);
    return c.image();
}

}  // namespace picgen
