/*
 * Loads the PNG pictures from the Qt resources into one store and hands out references to them.
 * The first accessor call fills the store, and later calls read the same static object. The
 * indexed accessors go through a bounds check that answers with a shared null image outside the
 * range; a picture that could not be read is a null image too. The list of entries is built
 * through the same accessors, so each entry points into the store and owns no image.
 */
#include "assets/pictures.h"

#include <QString>
#include <array>

#include "board/cell_codes.h"

namespace piko::pictures {
namespace {

// Elements that LoadStore does not assign stay null images, as obj[7] to obj[11] do.
struct Store {
    std::array<QImage, kPaletteSize> obj;
    std::array<QImage, 9> command;
    std::array<QImage, 8> catX;
    std::array<QImage, 2> dead;
    QImage mainIcon, questionFace, messageFace, title, allClearPicture, allClearIcon, greeting;
};

// A name without a readable PNG gives a null image, which is returned before the conversion.
QImage Read(const QString& name) {
    QImage img(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
    // One pixel format for all, so the window can draw them without converting.
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The fallback is static because the result is a reference and has to outlive the call. The size
// must be the array's length, since the pointer carries no bound: with size 9, index 8 gives the
// last picture, while -1 and 9 give the null image.
const QImage& Pick(const QImage* begin, int size, int index) {
    static const QImage kNone;
    return index >= 0 && index < size ? begin[index] : kNone;
}

Store LoadStore() {
    Store s;
    for (int16_t i = 0; i < kPaletteSize; ++i) {
        // Skips 7 to 11, so no file is looked for under those numbers.
        if (!IsPaletteIndex(i)) continue;
        const int file = i == 6 ? 3 : i;  // a box on a filled pit looks like any box
        // The number is padded to two digits: index 5 reads obj05.png, index 6 reads obj03.png.
        s.obj[i] = Read(QStringLiteral("obj%1").arg(file, 2, 10, QLatin1Char('0')));
    }
    for (int k = 0; k < 9; ++k) s.command[k] = Read(QStringLiteral("command%1").arg(k));
    // Runs after obj is filled, because two entries are copied from it: n = 0 takes obj[18] and n
    // = 6 takes obj[30], both with direction 2. Before that loop they would be null.
    for (int n = 0; n < 8; ++n) {
        // The first frames of cats 0 and 3 are their pictures facing the viewer.
        if (n == 0 || n == 6)
            s.catX[n] = s.obj[16 + 4 * (n / 2) + 2];
        else
            s.catX[n] = Read(QStringLiteral("catx%1").arg(n));
    }
    s.dead[0] = Read(QStringLiteral("dead0"));
    s.dead[1] = Read(QStringLiteral("dead1"));
    s.mainIcon = Read(QStringLiteral("main_icon"));
    s.questionFace = Read(QStringLiteral("question_face"));
    s.messageFace = Read(QStringLiteral("message_face"));
    s.title = Read(QStringLiteral("title"));
    s.allClearPicture = Read(QStringLiteral("all_clear_picture"));
    s.allClearIcon = Read(QStringLiteral("all_clear_icon"));
    s.greeting = Read(QStringLiteral("greeting"));
    return s;
}

// Read on first use, once the application exists.
const Store& TheStore() {
    // A function-local static is built once, at the first call, even if several threads arrive
    // together.
    static const Store store = LoadStore();
    return store;
}

}  // namespace

// An index of 7 to 11 passes the bounds check but finds an unfilled element, so the caller gets a
// null image just as for an index out of range.
const QImage& Obj(int index) {
    return Pick(TheStore().obj.data(), kPaletteSize, index);
}
const QImage& Command(int kind) {
    return Pick(TheStore().command.data(), 9, kind);
}
const QImage& CatX(int index) {
    return Pick(TheStore().catX.data(), 8, index);
}
const QImage& Dead(int index) {
    return Pick(TheStore().dead.data(), 2, index);
}
const QImage& MainIcon() {
    return TheStore().mainIcon;
}
const QImage& QuestionFace() {
    return TheStore().questionFace;
}
const QImage& MessageFace() {
    return TheStore().messageFace;
}
const QImage& Title() {
    return TheStore().title;
}
const QImage& AllClearPicture() {
    return TheStore().allClearPicture;
}
const QImage& AllClearIcon() {
    return TheStore().allClearIcon;
}
const QImage& Greeting() {
    return TheStore().greeting;
}

// Labels and sizes are written out here and not taken from the images, so an image that is missing
// or has the wrong size can be told from its entry.
std::vector<Entry> All() {
    std::vector<Entry> all;
    auto add = [&](const QString& label, const QImage& img, int w, int h, bool opaque) {
        // Keeps the address of the image, so the argument must be a reference into the store; a
        // temporary would leave the entry dangling.
        all.push_back({label, &img, w, h, opaque});
    };
    static const char* const kTiles[] = {
        "floor", "wall", "trap", "box", "hole", "filled hole", "box on filled hole"};
    for (int i = 0; i < 7; ++i)
        add(QStringLiteral("obj %1 %2").arg(i).arg(kTiles[i]), Obj(i), 32, 32, true);
    static const char* const kCats[] = {"black", "tabby", "white", "cyan"};
    static const char* const kDirs[] = {"up", "right", "down", "left"};
    for (int g = 0; g < 4; ++g)
        add(QStringLiteral("obj %1 goal %2").arg(12 + g).arg(kCats[g]), Obj(12 + g), 32, 32, true);
    // The names follow the Direction order: cat 2 facing left is 16 + 4 * 2 + 3, obj 27.
    for (int n = 0; n < 4; ++n)
        for (int d = 0; d < 4; ++d)
            add(QStringLiteral("obj %1 %2 %3").arg(16 + 4 * n + d).arg(kCats[n], kDirs[d]),
                Obj(16 + 4 * n + d), 32, 32, true);
    for (int k = 0; k < 2; ++k)
        for (int f = 0; f < 4; ++f)
            add(QStringLiteral("obj %1 %2 whirl %3")
                    .arg(32 + 4 * k + f)
                    .arg(k ? "red" : "blue")
                    .arg(f),
                Obj(32 + 4 * k + f), 32, 32, true);
    // Indexed by command kind, so the order must match CommandKind.
    static const char* const kCards[] = {"1",     "2",      "3",          "4",     "left",
                                         "right", "u-turn", "until stop", "back 1"};
    for (int k = 0; k < 9; ++k)
        add(QStringLiteral("card %1").arg(kCards[k]), Command(k), 32, 32, true);
    // n = 5 is cat 2, frame 1, and is labelled "cheer white 1".
    for (int n = 0; n < 8; ++n)
        add(QStringLiteral("cheer %1 %2").arg(kCats[n / 2]).arg(n % 2), CatX(n), 32, 32, true);
    add(QStringLiteral("dead killed"), Dead(0), 32, 32, true);
    add(QStringLiteral("dead fell"), Dead(1), 32, 32, true);
    // The entries from here on are not required to be opaque.
    add(QStringLiteral("window icon"), MainIcon(), 32, 32, false);
    add(QStringLiteral("question face"), QuestionFace(), 32, 32, false);
    add(QStringLiteral("message face"), MessageFace(), 32, 32, false);
    add(QStringLiteral("all clear icon"), AllClearIcon(), 32, 32, false);
    add(QStringLiteral("greeting"), Greeting(), 32, 32, false);
    add(QStringLiteral("all clear cat"), AllClearPicture(), 160, 256, false);
    add(QStringLiteral("title"), Title(), 560, 200, false);
    return all;
}

}  // namespace piko::pictures
