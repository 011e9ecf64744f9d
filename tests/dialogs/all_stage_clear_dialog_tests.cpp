/*
 * Checks the message shown after the last stage is cleared, from the stage set's path to the
 * closed dialog. The base name cut from the path goes into a fixed Japanese text, which the tests
 * read back from the text box with CR LF line ends restored. Most tests show the dialog without a
 * modal loop, after SetFilename has given it a path. The last one runs the real modal call and has
 * to queue its key press or click beforehand.
 */
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "dialogs/all_stage_clear_dialog.h"
#include "modal_driver.h"

namespace {

// The message as the box shows it, with the CR LF line ends it was given: the
// box breaks its lines where a CR LF stood.
QString ShownMessage(piko::AllStageClearDialog& dialog) {
    // The box's plain text has bare line feeds and lacks the message's final line end, so one is
    // added before all of them become CR LF.
    QString shown = piko::testing::Child<QTextEdit>(dialog, "txtMessage")->toPlainText() + "\n";
    return shown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

}  // namespace

class AllStageClearDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs this with baseName() by its name and runs that test once per row.
    void baseName_data();
    void baseName();
    void messageHoldsTheName();
    void emptyNameLeavesTwoSpaces();
    void eachShowingNamesOnlyItsOwnSet();
    void wholeTextShowsInTheBox();
    void layoutAndFrame();
    void okAndEnterClose();
};

void AllStageClearDialogTest::baseName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("default set") << "pikotaru.dat"
                                 << "pikotaru";
    QTest::newRow("backslash folders") << "D:\\games\\pikotaru.dat"
                                       << "pikotaru";
    // Only the part after the last dot is cut, so the dot inside "set.old" stays.
    QTest::newRow("last dot counts") << "D:\\games\\set.old.dat"
                                     << "set.old";
    // A leading dot counts as the start of the extension, which leaves an empty name.
    QTest::newRow("only a leading dot") << ".dat"
                                        << "";
    QTest::newRow("slash folders") << "/home/u/sets/extra.dat"
                                   << "extra";
    // The folder is cut off before a dot is looked for; otherwise the dot in "u.x" would shorten
    // the path to "/home/u".
    QTest::newRow("no dot in the file name") << "/home/u.x/noext"
                                             << "noext";
    QTest::newRow("no dot at all") << "D:\\games\\stages"
                                   << "stages";
    // Both separators count on every platform, and the later one, here the backslash, ends the
    // folder part.
    QTest::newRow("mixed separators") << "C:/sets\\new.dat"
                                      << "new";
}

void AllStageClearDialogTest::baseName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(piko::StageSetBaseName(path), name);
}

void AllStageClearDialogTest::messageHoldsTheName() {
    piko::AllStageClearDialog dialog;
    dialog.SetFilename(QStringLiteral("pikotaru.dat"));
    dialog.show();
    const QString expected = QStringLiteral(
        "あなたは、ピコタルンの世界 pikotaru の\r\n"
        "すべてのステージをクリアしました。\r\n"
        "でも、ピコタルンの世界はこれで終わりではありません。\r\n"
        "ピコタルンにはこんな楽しみかたもあるのです。\r\n"
        "\r\n"
        "■最短記録を更新する\r\n"
        "それぞれのステージの最短記録が残っています。\r\n"
        "[ゲーム]-[最短記録を再生]でじっくり研究して、\r\n"
        "記録を更新してください。\r\n"
        "\r\n"
        "■ピコタルンの世界を自分で作ってみる\r\n"
        "編集モードであなたのピコタルンの世界を作ってください。\r\n"
        "そしてあなたのピコタルンの世界で他のみなさんを\r\n"
        "楽しませてあげましょう。\r\n"
        "\r\n"
        "■他のピコタルンの世界を冒険する\r\n"
        "ピコタルンのホームページにアクセスしてみてください。\r\n"
        "きっと新しいピコタルンの世界があなたを待っています。\r\n");
    QCOMPARE(ShownMessage(dialog), expected);
    // There are 18 lines including the three blank ones, each with its own CR LF.
    QCOMPARE(ShownMessage(dialog).count(QStringLiteral("\r\n")), 18);
    dialog.close();
}

// The text has a space on both sides of the name, so an empty name leaves the two side by side.
void AllStageClearDialogTest::emptyNameLeavesTwoSpaces() {
    piko::AllStageClearDialog dialog;
    dialog.SetFilename(QStringLiteral(".dat"));
    dialog.show();
    QVERIFY(ShownMessage(dialog).startsWith(QStringLiteral("あなたは、ピコタルンの世界  の\r\n")));
    dialog.close();
}

// One dialog object is shown twice with different sets. The second showing must build its message
// afresh, without a trace of the first name.
void AllStageClearDialogTest::eachShowingNamesOnlyItsOwnSet() {
    piko::AllStageClearDialog dialog;
    dialog.SetFilename(QStringLiteral("D:\\games\\first.dat"));
    dialog.show();
    QVERIFY(ShownMessage(dialog).startsWith(QStringLiteral("あなたは、ピコタルンの世界 first の")));
    dialog.close();
    dialog.SetFilename(QStringLiteral("/home/u/second.dat"));
    dialog.show();
    QVERIFY(
        ShownMessage(dialog).startsWith(QStringLiteral("あなたは、ピコタルンの世界 second の")));
    QVERIFY(!ShownMessage(dialog).contains(QStringLiteral("first")));
    QVERIFY(!ShownMessage(dialog).contains(QLatin1Char('*')));
    dialog.close();
}

void AllStageClearDialogTest::wholeTextShowsInTheBox() {
    piko::AllStageClearDialog dialog;
    dialog.SetFilename(QStringLiteral("pikotaru.dat"));
    dialog.show();
    QTextEdit* box = piko::testing::Child<QTextEdit>(dialog, "txtMessage");
    // No scroll bars, so every line must fit the designed box.
    QVERIFY2(box->document()->size().height() <= box->viewport()->height(),
             qPrintable(QStringLiteral("text %1 px, box %2 px")
                            .arg(box->document()->size().height())
                            .arg(box->viewport()->height())));
    QVERIFY(box->isReadOnly());
    dialog.close();
}

void AllStageClearDialogTest::layoutAndFrame() {
    piko::AllStageClearDialog dialog;
    // The window must be active before the focus check below, since focusWidget() is null while no
    // window of the application has the focus.
    QVERIFY(piko::testing::ShowActive(dialog));
    QCOMPARE(dialog.size(), QSize(608, 272));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ピコタルン"));
    QCOMPARE(piko::testing::Child<QPushButton>(dialog, "btnOk")->geometry(), QRect(520, 8, 81, 25));
    QCOMPARE(piko::testing::Child<QTextEdit>(dialog, "txtMessage")->geometry(),
             QRect(176, 24, 329, 241));
    QVERIFY(piko::testing::Child<QPushButton>(dialog, "btnOk")->isDefault());
    QCOMPARE(QApplication::focusWidget(), piko::testing::Child<QPushButton>(dialog, "btnOk"));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // The mask covers both the minimize and the maximize button, so either one alone would fail
    // this.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    dialog.close();
}

// The call that shows the dialog blocks until it closes, so each action is queued first and runs
// inside the dialog's own loop. Enter is tried in the first showing and a click on OK in the
// second.
void AllStageClearDialogTest::okAndEnterClose() {
    // One five-second limit covers both showings. If neither key nor click closes a dialog, the
    // watchdog does, and the check at the end fails instead of the test hanging.
    piko::testing::ModalWatchdog watchdog;
    piko::testing::OnModal([](QWidget& modal) { piko::testing::PressKey(modal, Qt::Key_Return); });
    piko::ShowAllStageClearDialog(QStringLiteral("pikotaru.dat"));
    piko::testing::OnModal([](QWidget& modal) {
        QTest::mouseClick(piko::testing::Child<QPushButton>(modal, "btnOk"), Qt::LeftButton);
    });
    piko::ShowAllStageClearDialog(QStringLiteral("pikotaru.dat"));
    QVERIFY(!watchdog.fired());
}

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(AllStageClearDialogTest)
#include "all_stage_clear_dialog_tests.moc"
