// On a screen with two device pixels to a window pixel the pictures grow by
// whole pixels: every picture pixel becomes a 2 x 2 block of its own colour.
#include <QTest>

#include "assets/pictures.h"
#include "ui/image_area.h"
#include "window_fixture.h"

class HighDensityTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void picturesStayCrisp() {
        piko::testing::WindowFixture f;
        QVERIFY(f.OpenAndRun());
        QCOMPARE(f.window->devicePixelRatio(), 2);
        const QImage shot = f.window->surface()->grab().toImage();
        QCOMPARE(shot.size(), QSize(2 * 480, 2 * 400));
        // Cell 0 holds a wall, cell 26 the black cat.
        for (const auto& [cell, picture] :
             {std::pair{0, &piko::pictures::Obj(piko::Wall)},
              std::pair{26, &piko::pictures::Obj(piko::CatPicture(0, piko::Right))}}) {
            QCOMPARE(f.window->controls().field[cell]->picture(), picture);
            const QPoint corner = 2 * QPoint(8 + 32 * (cell % 12), 8 + 32 * (cell / 12));
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    for (int d = 0; d < 4; ++d) {
                        const QPoint device = corner + QPoint(2 * x + d % 2, 2 * y + d / 2);
                        if (shot.pixel(device) != picture->pixel(x, y))
                            QFAIL(qPrintable(QStringLiteral("cell %1 blurred at %2,%3")
                                                 .arg(cell)
                                                 .arg(x)
                                                 .arg(y)));
                    }
        }
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_density_test.moc"
