/*
 * Checks the greeting dialog, whose text box has the focus at first, so Enter and Esc must not
 * close it. OK closes it by a click, or by Enter once Tab has moved the focus there. Tests that
 * depend on the focus first wait for the window to become active.
 */
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "dialogs/greeting_dialog.h"
#include "modal_driver.h"

class GreetingDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void enterAndEscInTheTextBoxCloseNothing();
    void okClickCloses();
    void okWithTheFocusTakesEnter();
    void textAndLayout();
};

void GreetingDialogTest::enterAndEscInTheTextBoxCloseNothing() {
    piko::ATorumoroDialog dialog;
    QVERIFY(piko::testing::ShowActive(dialog));
    QCOMPARE(QApplication::focusWidget(), piko::testing::Child<QTextEdit>(dialog, "Text1"));
    // Key_Return is the main Enter key and Key_Enter the one on the keypad.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        piko::testing::PressKey(dialog, key);
        QVERIFY(dialog.isVisible());
    }
    // The comparison after the keys also shows that Enter added no line to the box.
    QCOMPARE(piko::testing::Child<QTextEdit>(dialog, "Text1")->toPlainText() + "\n",
             QString(piko::ATorumoroDialog::GreetingText()).replace("\r\n", "\n"));
    dialog.close();
}

void GreetingDialogTest::okClickCloses() {
    piko::testing::ModalWatchdog watchdog;
    // Queued before the modal call, which does not return until the dialog closes.
    piko::testing::OnModal([](QWidget& modal) {
        QTest::mouseClick(piko::testing::Child<QPushButton>(modal, "btnOk"), Qt::LeftButton);
    });
    piko::ShowGreetingDialog();
    QVERIFY(!watchdog.fired());
}

void GreetingDialogTest::okWithTheFocusTakesEnter() {
    piko::ATorumoroDialog dialog;
    QVERIFY(piko::testing::ShowActive(dialog));
    // Tab has to leave the text box instead of typing a tab character into it.
    piko::testing::PressKey(dialog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), piko::testing::Child<QPushButton>(dialog, "btnOk"));
    piko::testing::PressKey(dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
}

void GreetingDialogTest::textAndLayout() {
    piko::ATorumoroDialog dialog;
    QVERIFY(piko::testing::ShowActive(dialog));
    QCOMPARE(piko::ATorumoroDialog::GreetingText(),
             QStringLiteral(
                 "いつも『とるもろ舎』をご利用いただきまして誠にありがとうございます。\r\n"
                 "\r\n"
                 "『とるもろ舎』はいつの時代も変わらない楽しさを皆様にご提供してまいります。\r\n"
                 "今後とも一層のご愛顧を賜りますようお願い申し上げます。\r\n"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ごあいさつ"));
    QCOMPARE(dialog.size(), QSize(368, 112));
    QCOMPARE(piko::testing::Child<QPushButton>(dialog, "btnOk")->geometry(), QRect(280, 8, 81, 25));
    // As a default button, OK would take Enter from elsewhere in the dialog.
    QVERIFY(!piko::testing::Child<QPushButton>(dialog, "btnOk")->isDefault());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QTextEdit* box = piko::testing::Child<QTextEdit>(dialog, "Text1");
    // The whole text must fit in the visible part of the box without scrolling.
    QVERIFY(box->document()->size().height() <= box->viewport()->height());
    dialog.close();
}

QTEST_MAIN(GreetingDialogTest)
#include "greeting_dialog_tests.moc"
