/*
 * Drives the question and message dialogs through their public calls and checks the answer, the
 * texts, the layout and the keys that close them. AskQuestion and ShowMessageDialog block until
 * their dialog closes, so a test first hands OnModal the action to run on the open dialog, then
 * makes the call and looks at the results. The layout and line-break tests instead build a dialog
 * themselves and show it without blocking, after putting its text in the global piko::MessageText.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "dialogs/message_dialog.h"
#include "dialogs/mirun_lib.h"
#include "dialogs/question_dialog.h"
#include "modal_driver.h"

using piko::testing::ModalWatchdog;
using piko::testing::OnModal;
using piko::testing::PressKey;

class QuestionDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void keysAnswer_data();
    void keysAnswer();
    void everyQuestionStartsFromNo();
    void captionAndMessageAreTakenAtLoad();
    void carriageReturnStartsSecondLine();
    void emptyMessageStillAnswers();
    void layoutAndFrame();
    void messageDialogIgnoresEscAndClosesOnEnter();
    void messageDialogClosesOnClick();
};

// Runs before keysAnswer and gives it one row per key. Keys and modifiers are stored as int, and
// the QFETCH types in keysAnswer must match the column types. Alt+Y and Alt+N work through the &Y
// and &N in the button texts that layoutAndFrame checks.
void QuestionDialogTest::keysAnswer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 0;
    QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(Qt::AltModifier) << 1;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << 0;
}

void QuestionDialogTest::keysAnswer() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, answer);
    ModalWatchdog watchdog;
    OnModal(
        [=](QWidget& modal) { PressKey(modal, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
    QCOMPARE(piko::AskQuestion(QStringLiteral("保存しますか？"), QStringLiteral("ピコタルン")),
             int16_t(answer));
    // The right answer is not enough: the row also fails if the watchdog had to step in.
    QVERIFY(!watchdog.fired());
}

// Answers 1 first and 0 second: if the 1 of the first question were carried over, Esc on the
// second would still give 1. The reverse order could not show that.
void QuestionDialogTest::everyQuestionStartsFromNo() {
    ModalWatchdog watchdog;
    OnModal([](QWidget& modal) { PressKey(modal, Qt::Key_Return); });
    QCOMPARE(piko::AskQuestion(QStringLiteral("もう一度やりなおしますか？"),
                               QStringLiteral("ピコタルン")),
             int16_t(1));
    OnModal([](QWidget& modal) { PressKey(modal, Qt::Key_Escape); });
    QCOMPARE(piko::AskQuestion(QStringLiteral("もう一度やりなおしますか？"),
                               QStringLiteral("ピコタルン")),
             int16_t(0));
    QVERIFY(!watchdog.fired());
}

void QuestionDialogTest::captionAndMessageAreTakenAtLoad() {
    QString caption;
    QString message;
    // The texts are copied out and compared after the call, since a failing QCOMPARE inside the
    // lambda would return before the Esc and leave the dialog open. If the modal is of another
    // type, message stays empty and the comparison below fails.
    OnModal([&](QWidget& modal) {
        caption = modal.windowTitle();
        if (auto* question = qobject_cast<piko::AQuestionDialog*>(&modal))
            message = piko::testing::Child<QLabel>(*question, "lbMessage")->text();
        PressKey(modal, Qt::Key_Escape);
    });
    piko::AskQuestion(QStringLiteral("ステージ番号を指定して開始しますか？"),
                      QStringLiteral("ピコタルン"));
    QCOMPARE(caption, QStringLiteral("ピコタルン"));
    QCOMPARE(message, QStringLiteral("ステージ番号を指定して開始しますか？"));
    QCOMPARE(piko::MessageText, QStringLiteral("ステージ番号を指定して開始しますか？"));
    QCOMPARE(piko::QuestionCaption, QStringLiteral("ピコタルン"));
}

void QuestionDialogTest::carriageReturnStartsSecondLine() {
    piko::MessageText = QStringLiteral("ステージクリア!!\r新記録です!!");
    piko::AMessageDialog dialog;
    QVERIFY(piko::testing::ShowActive(dialog));
    QLabel* label = piko::testing::Child<QLabel>(dialog, "lbMessage");
    QCOMPARE(label->text(), QStringLiteral("ステージクリア!!\n新記録です!!"));
    // Both lines fit the label as designed; only the blank below the last
    // line's glyphs may fall outside.
    QVERIFY(label->heightForWidth(label->width()) - label->fontMetrics().descent() <=
            label->height());
    dialog.close();
}

void QuestionDialogTest::emptyMessageStillAnswers() {
    // Starts non-empty so that an empty label can be told from a lambda that never ran.
    QString shown = QStringLiteral("not loaded");
    OnModal([&](QWidget& modal) {
        shown = piko::testing::Child<QLabel>(modal, "lbMessage")->text();
        piko::testing::Child<QPushButton>(modal, "btnYes")->click();
    });
    QCOMPARE(piko::AskQuestion(QString(), QStringLiteral("ピコタルン")), int16_t(1));
    QCOMPARE(shown, QString());
}

void QuestionDialogTest::layoutAndFrame() {
    piko::MessageText = QStringLiteral("保存しますか？");
    piko::AQuestionDialog question;
    QVERIFY(piko::testing::ShowActive(question));
    QCOMPARE(question.size(), QSize(328, 88));
    QCOMPARE(question.minimumSize(), question.maximumSize());
    QCOMPARE(piko::testing::Child<QLabel>(question, "lbMessage")->geometry(),
             QRect(48, 8, 273, 33));
    QCOMPARE(piko::testing::Child<QPushButton>(question, "btnYes")->geometry(),
             QRect(72, 56, 81, 25));
    QCOMPARE(piko::testing::Child<QPushButton>(question, "btnNo")->geometry(),
             QRect(176, 56, 81, 25));
    QCOMPARE(piko::testing::Child<QPushButton>(question, "btnYes")->text(),
             QStringLiteral("はい(&Y)"));
    QCOMPARE(piko::testing::Child<QPushButton>(question, "btnNo")->text(),
             QStringLiteral("いいえ(&N)"));
    QVERIFY(piko::testing::Child<QPushButton>(question, "btnYes")->isDefault());
    // Focus exists only in the active window, hence ShowActive rather than a plain show.
    QCOMPARE(QApplication::focusWidget(), piko::testing::Child<QPushButton>(question, "btnYes"));
    const Qt::WindowFlags flags = question.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    question.close();

    piko::AMessageDialog message;
    QVERIFY(piko::testing::ShowActive(message));
    QCOMPARE(message.size(), QSize(328, 88));
    QCOMPARE(message.windowTitle(), QStringLiteral("ピコタルン"));
    QCOMPARE(piko::testing::Child<QPushButton>(message, "btnOk")->geometry(),
             QRect(128, 56, 81, 25));
    QVERIFY(piko::testing::Child<QPushButton>(message, "btnOk")->isDefault());
    QVERIFY(!(message.windowFlags() & Qt::WindowCloseButtonHint));
    message.close();
}

void QuestionDialogTest::messageDialogIgnoresEscAndClosesOnEnter() {
    ModalWatchdog watchdog;
    bool openAfterEsc = false;
    OnModal([&](QWidget& modal) {
        PressKey(modal, Qt::Key_Escape);
        // The zero timer fires once control is back in the dialog's event loop, so a close caused
        // by Esc has taken effect by then. If the dialog is still there, Return closes it and lets
        // ShowMessageDialog return.
        QTimer::singleShot(0, [&] {
            QWidget* still = QApplication::activeModalWidget();
            openAfterEsc = still != nullptr && still->isVisible();
            if (still != nullptr) PressKey(*still, Qt::Key_Return);
        });
    });
    piko::ShowMessageDialog(QStringLiteral("ステージクリア!!"));
    QVERIFY(openAfterEsc);
    QVERIFY(!watchdog.fired());
    QCOMPARE(piko::MessageText, QStringLiteral("ステージクリア!!"));
}

void QuestionDialogTest::messageDialogClosesOnClick() {
    ModalWatchdog watchdog;
    OnModal([](QWidget& modal) {
        // Sends a press and a release to the middle of the button, unlike click() in
        // emptyMessageStillAnswers, which skips the mouse events.
        QTest::mouseClick(piko::testing::Child<QPushButton>(modal, "btnOk"), Qt::LeftButton);
    });
    piko::ShowMessageDialog(QStringLiteral("ステージクリア!!"));
    QVERIFY(!watchdog.fired());
}

// Creates the QApplication the widgets need. The moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(QuestionDialogTest)
#include "question_and_message_tests.moc"
