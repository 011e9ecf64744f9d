/*
 * Shows the title dialog in a chosen phase, closes it by key, click or timer tick, and checks both
 * its visibility and the phase it leaves behind. The dialog works on the caller's phase variable,
 * so a change from 0 to 1 is read from the test's own local. Act feeds the three kinds of input
 * straight to the dialog, so no test waits for real time. Phase 0 ends on any of them, while
 * phases 1 and 2 ignore the tick.
 */
#include <QtTest>

#include "dialogs/title_dialog.h"

namespace {

// Finds the timer by object name among the dialog's children; the result is null if there is none
// of that name.
QTimer* Timer1(piko::TitleDialog& title) {
    return title.findChild<QTimer*>(QStringLiteral("Timer1"));
}

}  // namespace

// The three ways to close the title, by the phase it was shown in.
class TitleDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void closing_data();
    void closing();
    void anyKeyCloses_data();
    void anyKeyCloses();
    void aboutStaysOpenThroughTicks();
    void timerRunsFromLoadAndStopsAtClose();
    void borderlessAndFullPicture();

  private:
    enum Action { Key, Click, Tick };
    static void Act(piko::TitleDialog& title, Action action);
};

void TitleDialogTest::Act(piko::TitleDialog& title, Action action) {
    switch (action) {
        case Key:
            QTest::keyClick(&title, Qt::Key_Space);
            break;
        case Click:
            // The middle of the 560 by 200 picture.
            QTest::mouseClick(&title, Qt::LeftButton, {}, QPoint(280, 100));
            break;
        // timeout is a private signal that other classes cannot emit, so it is raised by name. The
        // direct call runs the connected slots before Act returns.
        case Tick:
            // As if 3000 ms had passed: the timer's own signal, without the wait.
            QMetaObject::invokeMethod(Timer1(title), "timeout", Qt::DirectConnection);
            break;
    }
}

void TitleDialogTest::closing_data() {
    QTest::addColumn<int>("phaseBefore");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("phaseAfter");
    QTest::newRow("start-up, key") << 0 << int(Key) << true << 1;
    QTest::newRow("start-up, click") << 0 << int(Click) << true << 1;
    QTest::newRow("start-up, 3000 ms") << 0 << int(Tick) << true << 1;
    QTest::newRow("closed, key") << 1 << int(Key) << true << 1;
    QTest::newRow("closed, click") << 1 << int(Click) << true << 1;
    QTest::newRow("closed, 3000 ms") << 1 << int(Tick) << false << 1;
    QTest::newRow("About, key") << 2 << int(Key) << true << 2;
    QTest::newRow("About, click") << 2 << int(Click) << true << 2;
    QTest::newRow("About, 3000 ms") << 2 << int(Tick) << false << 2;
}

void TitleDialogTest::closing() {
    QFETCH(int, phaseBefore);
    QFETCH(int, action);
    QFETCH(bool, closes);
    QFETCH(int, phaseAfter);
    // Declared before the dialog so that it outlives it; the dialog writes the new phase here when
    // it closes.
    int16_t phase = int16_t(phaseBefore);
    piko::TitleDialog title(phase);
    title.show();
    Act(title, Action(action));
    QCOMPARE(title.isVisible(), !closes);
    QCOMPARE(int(phase), phaseAfter);
}

void TitleDialogTest::anyKeyCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    // Qt normally takes Tab to move the focus, yet here it must close the title like other keys.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << int(Qt::ControlModifier);
}

void TitleDialogTest::anyKeyCloses() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    int16_t phase = 0;
    piko::TitleDialog title(phase);
    title.show();
    // A press without its release: the title must not wait for the key to come up.
    QTest::keyPress(&title, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!title.isVisible());
    QCOMPARE(int(phase), 1);
}

void TitleDialogTest::aboutStaysOpenThroughTicks() {
    int16_t phase = 2;
    piko::TitleDialog title(phase);
    title.show();
    // Stands for 30 seconds, ten ticks of 3000 ms.
    for (int tick = 0; tick < 10; ++tick) Act(title, Tick);
    QVERIFY(title.isVisible());
    QCOMPARE(int(phase), 2);
    Act(title, Click);
    QVERIFY(!title.isVisible());
    QCOMPARE(int(phase), 2);
}

void TitleDialogTest::timerRunsFromLoadAndStopsAtClose() {
    int16_t phase = 0;
    piko::TitleDialog title(phase);
    // The interval is already set by the constructor, before the title is shown.
    QCOMPARE(Timer1(title)->interval(), 3000);
    QVERIFY(!Timer1(title)->isSingleShot());
    title.show();
    QVERIFY(Timer1(title)->isActive());
    Act(title, Key);
    QVERIFY(!Timer1(title)->isActive());
}

void TitleDialogTest::borderlessAndFullPicture() {
    int16_t phase = 2;
    piko::TitleDialog title(phase);
    title.show();
    QCOMPARE(title.size(), QSize(560, 200));
    QVERIFY(title.windowFlags() & Qt::FramelessWindowHint);
    title.close();
}

QTEST_MAIN(TitleDialogTest)
#include "title_dialog_tests.moc"
