// Every picture of the game, drawn for it and compiled in as a Qt resource.
// They are read on first use, which needs a QGuiApplication; the accessors
// then hand out shared copies.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace piko::pictures {

// The palette `obj`: 0-6 and 12-15 tiles, 16-31 cats (16 + 4 * cat + direction),
// 32-39 wanderers (32 + 4 * kind + frame). A null image for 7 to 11.
const QImage& Obj(int index);
const QImage& Command(int kind);  // imageCommand 0 to 8
const QImage& CatX(int index);    // imageCatX 0 to 7: celebration, 2 * cat + frame
const QImage& Dead(int index);    // imageDead 0 killed, 1 fell
const QImage& MainIcon();         // 32 x 32: the white cat with a small green mascot at its neck
const QImage& QuestionFace();     // 32 x 32: mascot face with a question bubble, on yellow
const QImage& MessageFace();      // 32 x 32: mascot face alone, on yellow
const QImage& Title();            // 560 x 200: the title artwork on white
const QImage& AllClearPicture();  // 160 x 256: a seated tabby-and-white cat
const QImage& AllClearIcon();     // 32 x 32: a white cat's figure with a green bow
const QImage& Greeting();  // 32 x 32: mascot beside a music note and a flower, transparent ground

// Every picture with a label and its required size, for the contact sheet and tests.
struct Entry {
    QString label;
    const QImage* image;
    int width;
    int height;
    bool opaque;  // board pictures must be fully opaque
};
std::vector<Entry> All();

}  // namespace piko::pictures
