// Renders every picture of the game into one labelled sheet, at 1x and at 4x, and checks
// each picture's size, that the board pictures are opaque and that the small ones keep to
// a 16-colour palette. Exit code 1 when a check fails.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <cstdio>
#include <vector>

#include "assets/pictures.h"

namespace {

using piko::pictures::Entry;

// Fail adds to this and main reads it at the end, so a check reports by calling Fail and needs no
// return value.
int Failures = 0;

void Fail(const QString& what) {
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++Failures;
}

// A null image returns at once, since it has no pixels to look at. A wrong size is reported but
// the scan goes on, so one picture can add several failures.
void Check(const Entry& e) {
    const QImage& img = *e.image;
    if (img.isNull()) return Fail(e.label + ": missing");
    if (img.width() != e.width || img.height() != e.height)
        Fail(QStringLiteral("%1: %2 x %3, wanted %4 x %5")
                 .arg(e.label)
                 .arg(img.width())
                 .arg(img.height())
                 .arg(e.width)
                 .arg(e.height));
    QSet<QRgb> colours;
    bool seeThrough = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            seeThrough = seeThrough || qAlpha(p) != 255;
            // Pixels with alpha 0 can still carry different hidden red, green and blue values.
            // Storing them as 0 counts them as one colour, which takes one of the 16 places.
            colours.insert(qAlpha(p) == 0 ? 0 : p);
        }
    }
    if (e.opaque && seeThrough) Fail(e.label + ": not fully opaque");
    // The wanted size picks the pictures held to the palette limit, not the actual size. Exactly
    // 16 colours still pass.
    if (e.width == 32 && e.height == 32 && colours.size() > 16)
        Fail(QStringLiteral("%1: %2 colours, at most 16").arg(e.label).arg(colours.size()));
}

void CheckSame(const QString& what, const QImage& a, const QImage& b) {
    if (a != b) Fail(what);
}

// Rows of the sheet: the number of entries in each, in the order of All().
const int kRows[] = {11, 4, 4, 4, 4, 8, 9, 8, 7, 2};

// Works in two passes over the same rows: the first measures them to size the sheet, the second
// draws. Both must advance x by the same cell width and use the same row heights, or the drawing
// runs off the sheet. Entries past the sum of kRows, now 61, get no cell, so kRows has to follow
// changes in All().
QImage Sheet(const std::vector<Entry>& all, int scale) {
    // The label height and font do not scale, so a cell keeps at least 96 pixels for its text. At
    // 1x a 32-pixel picture gets 96 + 6 = 102, at 4x it gets 128 + 24 = 152.
    const int pad = 6 * scale, labelH = 14, cellW = std::max(32 * scale, 96) + pad;
    QFont font;
    font.setPixelSize(11);
    // Measure the rows.
    std::vector<std::pair<int, int>> rowSize;  // width, height
    size_t i = 0;
    for (int count : kRows) {
        int w = pad, h = 0;
        // The index i carries on from row to row, and its bound lets a short list end in the
        // middle of a row.
        for (int k = 0; k < count && i < all.size(); ++k, ++i) {
            w += std::max(cellW, all[i].width * scale + pad);
            h = std::max(h, all[i].height * scale + labelH + pad);
        }
        rowSize.push_back({w, h});
    }
    int width = 0, height = pad;
    for (auto& r : rowSize) {
        width = std::max(width, r.first);
        height += r.second;
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(0xFF5A6470);
    QPainter p(&sheet);
    p.setFont(font);
    i = 0;
    int y = pad;
    for (size_t r = 0; r < rowSize.size(); ++r) {
        int x = pad;
        for (int k = 0; k < kRows[r] && i < all.size(); ++k, ++i) {
            const Entry& e = all[i];
            const QRect area(x, y, e.width * scale, e.height * scale);
            // A checkerboard behind shows where a picture is see-through.
            for (int cy = 0; cy < area.height(); cy += 4 * scale)
                for (int cx = 0; cx < area.width(); cx += 4 * scale)
                    p.fillRect(QRect(area.x() + cx, area.y() + cy, 4 * scale, 4 * scale) & area,
                               ((cx + cy) / (4 * scale)) % 2 ? QColor(0xFF, 0x80, 0xFF)
                                                             : QColor(0x40, 0xC0, 0x40));
            // The picture is stretched to the wanted size, so one of the wrong size still fits its
            // cell. A null picture leaves the bare checkerboard above its label.
            if (!e.image->isNull()) p.drawImage(area, *e.image);
            p.setPen(Qt::white);
            p.drawText(
                QRect(x, y + area.height() + 1, std::max(cellW, area.width() + pad) - 2, labelH),
                Qt::AlignLeft | Qt::AlignTop, e.label);
            x += std::max(cellW, area.width() + pad);
        }
        y += rowSize[r].second;
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts and text can be used on an image.
    QGuiApplication app(argc, argv);
    // The folder is not created here, so a missing one shows up as a failed save below.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const std::vector<Entry> all = piko::pictures::All();
    // Failed checks do not stop the run, so the sheets are still written and a bad picture can be
    // looked at.
    for (const Entry& e : all) Check(e);
    CheckSame(QStringLiteral("obj 6 differs from obj 3"), piko::pictures::Obj(6),
              piko::pictures::Obj(3));
    CheckSame(QStringLiteral("cheer black 0 differs from black down"), piko::pictures::CatX(0),
              piko::pictures::Obj(18));
    CheckSame(QStringLiteral("cheer cyan 0 differs from cyan down"), piko::pictures::CatX(6),
              piko::pictures::Obj(30));
    for (int i = 7; i <= 11; ++i)
        if (!piko::pictures::Obj(i).isNull()) Fail(QStringLiteral("obj %1 should be empty").arg(i));
    // These probe just outside the accepted indices, where a null image is the expected answer.
    if (!piko::pictures::Obj(-1).isNull() || !piko::pictures::Obj(40).isNull() ||
        !piko::pictures::Command(9).isNull())
        Fail(QStringLiteral("an index out of range gave a picture"));
    for (int scale : {1, 4}) {
        const QString path = out.filePath(QStringLiteral("contact_sheet_%1x.png").arg(scale));
        if (!Sheet(all, scale).save(path))
            Fail(QStringLiteral("cannot write ") + path);
        else
            std::printf("wrote %s\n", qPrintable(path));
    }
    std::printf("%d pictures, %d failures\n", static_cast<int>(all.size()), Failures);
    // Returning 1 and not the count matters, because many systems keep only the low 8 bits of an
    // exit code and 256 failures would read as 0.
    return Failures ? 1 : 0;
}
