/*
 * Checks how windows are centred on the screen, first as plain arithmetic in twips and then on
 * real windows. The edge is half of screen minus window, and a pixel counts as 15 twips. The
 * window tests compare the outer frame, not the client area, with the screen.
 */
#include <QScreen>
#include <QtTest>

#include "dialogs/mirun_lib.h"
#include "dialogs/question_dialog.h"

class CenterFormTest : public QObject {
    Q_OBJECT
  private slots:
    void edge_data();
    void edge();
    void movesOuterFrameToTheMiddle();
    void dialogsCentreThemselvesAtLoad();
};

void CenterFormTest::edge_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("edge");
    QTest::newRow("left of 5010 on 12000") << 12000 << 5010 << 3495;
    // 9000 - 1725 = 7275, and half of it, 3637.5, loses its fraction.
    QTest::newRow("top of 1725 on 9000") << 9000 << 1725 << 3637;
    QTest::newRow("odd difference drops the half") << 8275 << 1000 << 3637;
    // Half of -15 is rounded toward zero, to -7 and not -8.
    QTest::newRow("15 twips wider than the screen") << 12000 << 12015 << -7;
    QTest::newRow("same size") << 9000 << 9000 << 0;
}

void CenterFormTest::edge() {
    QFETCH(int, screen);
    QFETCH(int, window);
    QFETCH(int, edge);
    QCOMPARE(piko::CenteredEdgeTwips(screen, window), edge);
}

void CenterFormTest::movesOuterFrameToTheMiddle() {
    QWidget window;
    window.resize(334, 115);  // 5010 x 1725 twips
    window.show();
    // Starts away from the middle, so that CenterForm has to move the window.
    window.move(5, 5);
    piko::CenterForm(window);
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    const int left = piko::CenteredEdgeTwips(screen.width() * 15, frame.width() * 15) / 15;
    const int top = piko::CenteredEdgeTwips(screen.height() * 15, frame.height() * 15) / 15;
    QCOMPARE(frame.topLeft(), screen.topLeft() + QPoint(left, top));
    QCOMPARE(window.size(), QSize(334, 115));
    // 3495 / 15 = 233 and 3637 / 15 = 242 after rounding down, for a frame that adds nothing to
    // the client size.
    if (screen.size() == QSize(800, 600)) QCOMPARE(frame.topLeft(), QPoint(233, 242));
}

void CenterFormTest::dialogsCentreThemselvesAtLoad() {
    piko::AQuestionDialog dialog;
    dialog.show();
    const QRect screen = dialog.screen()->geometry();
    const QPoint middle = screen.center() - dialog.frameGeometry().center();
    // Halving odd sizes can put the two centres one pixel apart.
    QVERIFY(qAbs(middle.x()) <= 1 && qAbs(middle.y()) <= 1);
    dialog.close();
}

QTEST_MAIN(CenterFormTest)
#include "center_form_tests.moc"
