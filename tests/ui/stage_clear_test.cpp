// A whole stage played with the pointer alone, to its clear: one card by
// click, one by drag; the best record and its move log are written.
#include <QFile>
#include <QLabel>
#include <QTest>

#include "assets/pictures.h"
#include "stages/move_log.h"
#include "ui/image_area.h"
#include "window_fixture.h"

using piko::testing::WindowFixture;

class StageClearTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void playedToTheClearThroughTheWindow() {
        WindowFixture f;
        QVERIFY(f.OpenAndRun());
        // The fixture's new settings file holds no record for stage 1, and the label shows 999 for
        // that.
        QCOMPARE(f.window->controls().labelMin->text(), QStringLiteral("999"));

        const int first = f.ForwardSlot();
        QVERIFY(first >= 0);
        // Kept before the card is played, because the log entry checked below must name the card
        // that was in the slot then.
        const int16_t firstKind = f.game->panel.slots[first].kind;
        f.Click(f.SlotCenter(first));
        f.Click(f.CellCenter(26));
        // Cat 0 starts on cell 26 and its goal is 27; cats 2 and 3 were home from the start, so
        // this one makes three.
        QCOMPARE(f.game->board.cats[0].cell, 27);
        QCOMPARE(f.game->board.catsHome, 3);

        const int second = f.ForwardSlot();
        QVERIFY(second >= 0);
        const int16_t secondKind = f.game->panel.slots[second].kind;
        bool celebrationShown = false;
        // The pauses of the clear run while the release below is handled, so the hook has to be
        // set before it. Cell 51 is cat 1's goal; its picture is recognised by address, not by
        // content.
        f.host->onPause = [&](int) {
            const QImage* shown = f.window->controls().field[51]->picture();
            celebrationShown |=
                shown == &piko::pictures::CatX(2) || shown == &piko::pictures::CatX(3);
        };
        f.Press(f.SlotCenter(second));
        f.Move(f.CellCenter(50));
        f.Release(f.CellCenter(50));
        f.host->onPause = nullptr;
        QVERIFY(celebrationShown);

        QCOMPARE(f.host->messages,
                 std::vector<QString>{QStringLiteral("ステージクリア!!\r新記録です!!")});
        // Two cards were played, so the record is 2, kept under the stage file's name with the
        // stage number as key.
        QCOMPARE(f.store->ReadSetting(f.stageFile, QStringLiteral("1"), QString()),
                 QStringLiteral("2"));
        const piko::MoveLogReadResult log = piko::ReadMoveLog(piko::MoveLogPath(f.stageFile, 1));
        QCOMPARE(log.status, piko::LogStatus::Ok);
        QCOMPARE(log.length, int16_t{2});
        QCOMPARE(log.entries[0],
                 (piko::MoveLogEntry{0, static_cast<int16_t>(first), firstKind}.value()));
        QCOMPARE(log.entries[1],
                 (piko::MoveLogEntry{1, static_cast<int16_t>(second), secondKind}.value()));

        // The set has one stage: the all-cleared dialog, then stage 1 again with its record.
        QCOMPARE(f.host->allCleared, std::vector<QString>{f.stageFile});
        QCOMPARE(f.game->CurrentStage, int16_t{1});
        QCOMPARE(f.window->controls().labelMin->text(), QStringLiteral("2"));
        QCOMPARE(f.window->controls().labelTurn->text(), QStringLiteral("0"));
        QVERIFY(f.game->Playing);
        QVERIFY(f.window->menus().menuStart->isEnabled());
    }
};

QTEST_MAIN(StageClearTest)
#include "stage_clear_test.moc"
