// Writes the game's own pictures as PNG files for the help page, so that the
// page shows exactly what the player sees in the window.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "assets/pictures.h"
#include "board/cell_codes.h"

namespace {

bool Save(const QDir& folder, const QString& name, const QImage& image) {
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "help_images: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A build step: it never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_images <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "help_images: cannot make %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (int16_t index = 0; index < piko::kPaletteSize; ++index) {
        if (!piko::IsPaletteIndex(index)) continue;
        ok &= Save(folder, QStringLiteral("obj%1").arg(index, 2, 10, QLatin1Char('0')),
                   piko::pictures::Obj(index));
    }
    for (int kind = 0; kind <= 8; ++kind)
        ok &= Save(folder, QStringLiteral("command%1").arg(kind), piko::pictures::Command(kind));
    for (int reason = 0; reason <= 1; ++reason)
        ok &= Save(folder, QStringLiteral("dead%1").arg(reason), piko::pictures::Dead(reason));
    ok &= Save(folder, QStringLiteral("title"), piko::pictures::Title());
    return ok ? 0 : 1;
}
