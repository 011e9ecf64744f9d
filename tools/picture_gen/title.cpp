// The title artwork: the game's name in bold lettering above the four cats.
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "drawings.h"
#include "palette.h"

namespace picgen {
namespace {

QImage Sprite(const CatPose& pose) {
    Canvas c(32, 32, kClear);
    DrawCat(c, pose);
    return c.image();
}

void Shadow(QPainter& p, double cx, double y, double rx) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(cx, y), rx, rx * 0.18);
}

}  // namespace

QImage Title() {
    QImage img(560, 200, QImage::Format_ARGB32);
    img.fill(0xFFFFFFFF);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Lettering: each kana its own colour, a thick dark outline and a soft drop shadow.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(100);
    font.setWeight(QFont::Black);
    const QString title = QString::fromUtf8("ピコタルン");
    const QColor tops[] = {QColor(0xFF, 0x8F, 0xB0), QColor(0xFF, 0xD4, 0x4A),
                           QColor(0x8C, 0xE8, 0x6A), QColor(0x6A, 0xE4, 0xF4),
                           QColor(0xB4, 0x9A, 0xFF)};
    const QColor bottoms[] = {QColor(0xE0, 0x30, 0x64), QColor(0xF0, 0x8A, 0x10),
                              QColor(0x2E, 0xA0, 0x34), QColor(0x18, 0x98, 0xC8),
                              QColor(0x68, 0x48, 0xD8)};
    const QFontMetricsF fm(font);
    double width = 0;
    for (const QChar ch : title) width += fm.horizontalAdvance(ch) - 4;
    double x = (560 - width) / 2;
    const double base = 104;
    for (int i = 0; i < title.size(); ++i) {
        QPainterPath glyph;
        const double lift = (i % 2) ? -6 : 2;  // a playful up-and-down
        glyph.addText(QPointF(x, base + lift), font, title.mid(i, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x50, 60));
        p.drawPath(glyph.translated(6, 6));
        p.setPen(QPen(QColor(0x24, 0x1C, 0x40), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
        QLinearGradient g(0, base - 80 + lift, 0, base + lift);
        g.setColorAt(0, tops[i]);
        g.setColorAt(1, bottoms[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(glyph);
        // A glint on the top left of each kana.
        p.save();
        p.setClipPath(glyph);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawRect(QRectF(x - 10, base + lift - 90, 140, 34));
        p.restore();
        x += fm.horizontalAdvance(title[i]) - 4;
    }

    // The four cats in a row, drawn as their pixel sprites at twice the size.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    CatPose poses[4];
    for (int i = 0; i < 4; ++i) {
        poses[i].cat = i;
        poses[i].view = 2;
    }
    poses[1].view = 1;
    poses[2].smile = true;
    poses[3].view = 3;
    const double centres[] = {140, 230, 330, 420};
    for (int i = 0; i < 4; ++i) {
        Shadow(p, centres[i], 190, 26);
        p.drawImage(QRectF(centres[i] - 32, 128, 64, 64), Sprite(poses[i]));
    }
    // The mascot waves from the edge.
    QImage mascot = Greeting();
    p.drawImage(QRectF(480, 128, 64, 64), mascot);
    Shadow(p, 504, 190, 18);
    // Paw prints leading in from the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xC8, 0xE8));
    for (int k = 0; k < 3; ++k) {
        const double px = 22 + k * 26, py = 178 - (k % 2) * 14;
        p.drawEllipse(QPointF(px, py), 5.5, 4.5);
        for (int t = -1; t <= 1; ++t)
            p.drawEllipse(QPointF(px + t * 5, py - 7 + (t ? 1.5 : 0)), 2.2, 2.4);
    }
    p.end();
    return img;
}

}  // namespace picgen
