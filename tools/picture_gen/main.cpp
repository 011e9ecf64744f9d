// Draws every picture of the game and writes them as PNG files into the given folder.
// Its output is kept in assets/pictures; the game's build never runs it.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "drawings.h"

using namespace picgen;

namespace {

bool Save(const QDir& dir, const QString& name, const QImage& img) {
    if (!img.save(dir.filePath(name + ".png"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_gen OUTPUT_FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) return 1;
    bool ok = true;
    auto save = [&](const QString& name, const QImage& img) { ok = Save(dir, name, img) && ok; };
    const QImage tiles[] = {Floor(), Wall(), Trap(), Box(), Hole(), FilledHole()};
    for (int i = 0; i < 6; ++i) save(QString("obj%1").arg(i, 2, 10, QChar('0')), tiles[i]);
    for (int g = 0; g < 4; ++g) save(QString("obj%1").arg(12 + g), Goal(g));
    for (int cat = 0; cat < 4; ++cat)
        for (int d = 0; d < 4; ++d) save(QString("obj%1").arg(16 + 4 * cat + d), Cat(cat, d));
    for (int k = 0; k < 2; ++k)
        for (int f = 0; f < 4; ++f) save(QString("obj%1").arg(32 + 4 * k + f), Wanderer(k, f));
    for (int k = 0; k < 9; ++k) save(QString("command%1").arg(k), CommandCard(k));
    // Frame 0 of cats 0 and 3 is their facing picture; the loader reuses it.
    for (int n : {1, 2, 3, 4, 5, 7}) save(QString("catx%1").arg(n), Celebration(n / 2, n % 2));
    save("dead0", DustCloud());
    save("dead1", EyesInPit());
    save("main_icon", MainIcon());
    save("question_face", QuestionFace());
    save("message_face", MessageFace());
    save("all_clear_icon", AllClearIcon());
    save("greeting", Greeting());
    save("title", Title());
    save("all_clear_picture", AllClearPicture());
    return ok ? 0 : 1;
}
