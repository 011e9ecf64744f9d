// The real host's boxes and its pause, answered from inside their modal loops.
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "stages/settings_store.h"
#include "ui/qt_host.h"

namespace {

// Runs `action` on the modal dialog once its loop runs.
template <typename Dialog>
void OnModal(std::function<void(Dialog&)> action) {
    // A call that opens a box blocks until the box closes, so this is queued beforehand and the
    // zero timer fires inside the box's own loop. The action is captured by copy because OnModal
    // has returned by then.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // A dialog of another type is closed without running the action, so that the blocked
            // call returns.
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        action(*dialog);
        // A failed check inside the action must not leave the test waiting.
        if (dialog->isVisible()) dialog->reject();
    });
}

}  // namespace

// The box tests queue their answer first and then make the blocking call. Checks inside the answer
// see the open dialog; those around the call see its result.
class QtHostTests : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fileDialogFilters_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("the game's own") << "ピコタルファイル(*.dat)|*.dat"
                                        << "ピコタルファイル(*.dat)";
        // The text does not name its pattern, so the pattern is added in parentheses; in the row
        // above it is there already and is not repeated.
        QTest::newRow("pattern not in the text") << "Stage sets|*.dat"
                                                 << "Stage sets (*.dat)";
        // Texts and patterns alternate between the bars. The semicolon within a pattern becomes a
        // space, and the pairs are joined by two semicolons, as Qt expects.
        QTest::newRow("two pairs, two patterns") << "Sets|*.dat;*.bak|All|*.*"
                                                 << "Sets (*.dat *.bak);;All (*.*)";
    }
    void fileDialogFilters() {
        QFETCH(QString, game);
        QFETCH(QString, dialog);
        QCOMPARE(piko::FileDialogFilter(game), dialog);
    }

    void inputBoxGivesTheTextOrNothing() {
        OnModal<QInputDialog>([](QInputDialog& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("ピコタルン"));
            QCOMPARE(box.labelText(), QStringLiteral("ステージ番号(1-5)を入力してください。"));
            QCOMPARE(box.textValue(), QStringLiteral("3"));
            box.setTextValue(QStringLiteral(" 4 "));
            box.accept();
        });
        // The blanks come back untrimmed: the caller gets what was entered.
        QCOMPARE(host_.InputBox(QStringLiteral("ステージ番号(1-5)を入力してください。"),
                                QStringLiteral("ピコタルン"), QStringLiteral("3")),
                 QStringLiteral(" 4 "));
        // Cancelling yields an empty string, not the preset 3.
        OnModal<QInputDialog>([](QInputDialog& box) { box.reject(); });
        QCOMPARE(host_.InputBox(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("3")),
                 QString());
    }

    void fileDialogShowsTheFilterAndThePreset() {
        QTemporaryDir dir;
        const QString preset = dir.filePath(QStringLiteral("pikotaru.dat"));
        OnModal<QFileDialog>([&](QFileDialog& dialog) {
            QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("ピコタルファイル(*.dat)")});
            // The dialog opens in the preset's folder; both sides go through QDir so that they are
            // spelled alike.
            QCOMPARE(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
            dialog.reject();
        });
        QCOMPARE(host_.ChooseStageFile(QStringLiteral("ピコタルファイル(*.dat)|*.dat"), preset),
                 std::nullopt);
    }

    void messageBoxHasNoIcon() {
        OnModal<QMessageBox>([](QMessageBox& box) {
            QCOMPARE(box.icon(), QMessageBox::NoIcon);
            QCOMPARE(box.windowTitle(), QStringLiteral("ピコタルン"));
            QCOMPARE(box.text(), QStringLiteral("書き込めません。"));
            QCOMPARE(box.standardButtons(), QMessageBox::Ok);
            box.accept();
        });
        host_.ShowMessageBox(QStringLiteral("書き込めません。"), QStringLiteral("ピコタルン"));
    }

    void pauseHandlesWaitingEventsThenSleeps() {
        // The clock only orders the two: the whole sleep must follow the event.
        qint64 ranAt = -1;
        QElapsedTimer clock;
        QTimer::singleShot(0, [&] { ranAt = clock.elapsed(); });
        clock.start();
        host_.Pause(30);
        const qint64 end = clock.elapsed();
        // Without this check an event that never ran would pass the next one: -1 makes a 30 ms
        // pause count as 31.
        QVERIFY(ranAt >= 0);
        // An event handled at 2 ms allows the end at 32 ms at the earliest. Sleeping first would
        // run the event at about 30 and leave almost nothing after it.
        QVERIFY2(end - ranAt >= 30,
                 qPrintable(QStringLiteral("ran at %1 of %2 ms").arg(ranAt).arg(end)));
    }

  private:
    piko::MemorySettingsStore store_;
    // Declared after the store, so the store is built first and destroyed last.
    piko::QtHost host_{store_};
};

QTEST_MAIN(QtHostTests)
#include "qt_host_tests.moc"
