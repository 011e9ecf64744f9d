// Every drawing of the game's pictures; each returns a finished image.
#pragma once

#include <QImage>

#include "canvas.h"

namespace picgen {

// Tiles.
QImage Floor();
QImage Wall();
QImage Trap();
QImage Box();
QImage Hole();
QImage FilledHole();
QImage Goal(int cat);

// Cats: view 0 from behind, 1 facing right, 2 facing the viewer, 3 facing left.
struct CatPose {
    int cat = 0;
    int view = 2;
    bool tailRaised = false;  // tail swung up on the other side
    int paw = 0;              // 0 none, 1 at the mouth, 2 raised to the eye
    bool smile = false;       // closed, smiling eyes
    bool closedEyes = false;  // contented closed eyes
    int headDy = 0;
    bool mouthOpen = false;
};
void DrawCat(Canvas& c, const CatPose& pose);
QImage Cat(int cat, int view);
QImage Celebration(int cat, int frame);

// Wanderers, command cards, deaths.
QImage Wanderer(int kind, int frame);
QImage CommandCard(int kind);
QImage DustCloud();
QImage EyesInPit();

// The mascot and the window and dialog pictures.
void DrawMascotFace(Canvas& c, double cx, double cy, double r);
void DrawMiniMascot(Canvas& c, int cx, int cy);
QImage MainIcon();
QImage QuestionFace();
QImage MessageFace();
QImage AllClearIcon();
QImage Greeting();
QImage Title();
QImage AllClearPicture();

}  // namespace picgen
