// Real pointer sequences on the window: selecting and playing cards by click
// and by drag, and the highlights that follow the pointer.
#include <QLabel>
#include <QTest>

#include "ui/card_drag.h"
#include "ui/image_area.h"
#include "window_fixture.h"

using piko::testing::WindowFixture;

namespace {
// Cells count row by row from 0, 12 to a row: cell 26 is row 2, column 2, and a step to the right
// adds 1.
constexpr int kCat0Cell = 26;  // faces its goal on 27
constexpr int kCat1Cell = 50;  // faces its goal on 51
constexpr int kEmptyCell = 74;
}  // namespace

// The tests share one window and each starts from a freshly loaded stage. They compare what the
// window shows, its highlights and its drag, with the game's own selection, turn count and cats.
class PlayInputTests : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(f_.OpenAndRun()); }
    // Runs before each test; a failed check here skips the test, so the bodies can use the forward
    // card's slot without testing it again.
    void init() {
        f_.game->LoadStage();
        f_.window->Sync();
        QVERIFY(f_.game->Playing);
        QVERIFY(f_.ForwardSlot() >= 0);
    }
    // Runs after a failed test too. The pause hooks capture locals of the test by reference, so
    // they must not outlive it, and a check that fails between press and release leaves a button
    // down.
    void cleanup() {
        f_.host->onPause = nullptr;
        f_.ReleaseAll();
    }

    void selectACardThenClickACat() {
        const int slot = f_.ForwardSlot();
        f_.Click(f_.SlotCenter(slot));
        QCOMPARE(f_.game->SelectedSlot, slot);
        QVERIFY(Slot(slot)->highlighted());
        // The press highlight is off again before the card is played.
        bool pressHighlightDuringMove = true;
        // The flag starts as true, so a move that never pauses fails the check as well. Each pause
        // overwrites it, and the last one counts.
        f_.host->onPause = [&](int) {
            pressHighlightDuringMove = f_.window->controls().field[kCat0Cell]->highlighted();
        };
        f_.Click(f_.CellCenter(kCat0Cell));
        QVERIFY(!pressHighlightDuringMove);
        QCOMPARE(f_.game->board.cats[0].cell, kCat0Cell + 1);
        QCOMPARE(f_.game->TurnCount, 1);
        QCOMPARE(f_.window->controls().labelTurn->text(), QStringLiteral("1"));
        QCOMPARE(f_.game->SelectedSlot, -1);
        for (int s = 0; s < 5; ++s) QVERIFY(!Slot(s)->highlighted());
    }

    void dragAndDropOntoACat() {
        const int slot = f_.ForwardSlot();
        const piko::CardDrag& drag = f_.window->cardDrag();
        f_.Press(f_.SlotCenter(slot));
        QVERIFY(drag.active());
        QVERIFY(drag.icon().isVisible());
        f_.Move(f_.At(QPoint(300, 300)));
        f_.Move(f_.CellCenter(kCat1Cell));
        QVERIFY(Cell(kCat1Cell)->highlighted());
        // The icon's corner lies 16 pixels up and left of the pointer. The cell centre is in
        // window coordinates, so it is mapped to the surface first: cell 50 centres on (88,152)
        // there, which puts the corner at (72,136).
        QCOMPARE(drag.icon().geometry().topLeft() + QPoint(16, 16),
                 f_.window->surface()->mapFrom(f_.window.get(), f_.CellCenter(kCat1Cell)));
        // Over a cat and off it again: the drag-over highlight follows.
        f_.Move(f_.CellCenter(kCat1Cell - 12));
        // Cell 50 - 12 = 38 is the one straight above.
        QVERIFY(!Cell(kCat1Cell)->highlighted());
        f_.Move(f_.CellCenter(kCat1Cell) + QPoint(3, 3));
        QVERIFY(Cell(kCat1Cell)->highlighted());
        f_.Release(f_.CellCenter(kCat1Cell) + QPoint(3, 3));
        QVERIFY(!drag.active());
        QVERIFY(!drag.icon().isVisible());
        QCOMPARE(f_.game->board.cats[1].cell, kCat1Cell + 1);
        QCOMPARE(f_.game->TurnCount, 1);
        QCOMPARE(f_.game->SelectedSlot, -1);
        // The drop used up the card: a click on another cat moves nothing.
        f_.Click(f_.CellCenter(kCat0Cell));
        QCOMPARE(f_.game->board.cats[0].cell, kCat0Cell);
        QCOMPARE(f_.game->TurnCount, 1);
    }

    void releaseAwayFromTheBoardKeepsTheCard_data() {
        QTest::addColumn<QPoint>("client");
        // A negative x stands for the forward card's own slot, which the test looks up at run
        // time.
        QTest::newRow("own slot") << QPoint(-1, -1);
        QTest::newRow("upcoming slot") << QPoint(432, 104);
        QTest::newRow("beside the board") << QPoint(470, 20);
        QTest::newRow("outside the window") << QPoint(600, 200);
    }
    void releaseAwayFromTheBoardKeepsTheCard() {
        QFETCH(QPoint, client);
        const int slot = f_.ForwardSlot();
        const QPoint release = client.x() < 0 ? f_.SlotCenter(slot) : f_.At(client);
        f_.Press(f_.SlotCenter(slot));
        f_.Move(f_.CellCenter(kCat0Cell));
        QVERIFY(Cell(kCat0Cell)->highlighted());
        f_.Move(release);
        QVERIFY(!Cell(kCat0Cell)->highlighted());
        f_.Release(release);
        QVERIFY(!f_.window->cardDrag().active());
        QCOMPARE(f_.game->TurnCount, 0);
        // The press selected the card and the release without a target leaves it so; the click
        // below can still play it.
        QCOMPARE(f_.game->SelectedSlot, slot);
        QVERIFY(Slot(slot)->highlighted());
        f_.Click(f_.CellCenter(kCat0Cell));
        QCOMPARE(f_.game->board.cats[0].cell, kCat0Cell + 1);
    }

    void pressOnAnUpcomingCardGivesUpTheSelection() {
        f_.Click(f_.SlotCenter(2));
        QCOMPARE(f_.game->SelectedSlot, 2);
        // Slot 6 is among the upcoming cards, which cannot be dragged. Pressing it resets the
        // selection to -1, so the later click on the cat has no card to play.
        f_.Press(f_.SlotCenter(6));
        QVERIFY(!f_.window->cardDrag().active());
        f_.Release(f_.SlotCenter(6));
        QCOMPARE(f_.game->SelectedSlot, -1);
        for (int s = 0; s < 8; ++s) QVERIFY(!Slot(s)->highlighted());
        f_.Click(f_.CellCenter(kCat0Cell));
        QCOMPARE(f_.game->TurnCount, 0);
        QCOMPARE(f_.game->board.cats[0].cell, kCat0Cell);
    }

    void rightButtonSelectsLikeTheLeft() {
        const int slot = f_.ForwardSlot();
        f_.Click(f_.SlotCenter(slot), Qt::RightButton);
        QCOMPARE(f_.game->SelectedSlot, slot);
        QVERIFY(Slot(slot)->highlighted());
        f_.Click(f_.CellCenter(kCat0Cell));
        QCOMPARE(f_.game->board.cats[0].cell, kCat0Cell + 1);
    }

    void pressHighlightLeavesAndReturnsWithThePointer() {
        const QPoint center = f_.CellCenter(kCat0Cell);
        f_.Press(center);
        QVERIFY(Cell(kCat0Cell)->highlighted());
        QCOMPARE(f_.game->PressedCell, kCat0Cell);
        // Out across each edge and back in: the pressed cell gets every move.
        for (const QPoint out : {QPoint(17, 0), QPoint(-17, 0), QPoint(0, -17), QPoint(0, 17)}) {
            // Cells are 32 pixels wide and high, so 17 from the centre is just past the edge in
            // either direction.
            f_.Move(center + out);
            QVERIFY2(!Cell(kCat0Cell)->highlighted(), "still highlighted outside the cell");
            f_.Move(center);
            QVERIFY(Cell(kCat0Cell)->highlighted());
        }
        // Released outside: no click, so no card is played.
        f_.Move(center + QPoint(40, 0));
        // 40 pixels to the right is over cell 27. Letting go there still ends the press begun on
        // cell 26 and sets PressedCell back to -1.
        f_.Release(center + QPoint(40, 0));
        QVERIFY(!Cell(kCat0Cell)->highlighted());
        QCOMPARE(f_.game->PressedCell, -1);

        // A press on a cell without a cat shows nothing.
        f_.Press(f_.CellCenter(kEmptyCell));
        QVERIFY(!Cell(kEmptyCell)->highlighted());
        f_.Move(f_.CellCenter(kEmptyCell) + QPoint(2, 2));
        QVERIFY(!Cell(kEmptyCell)->highlighted());
        f_.Release(f_.CellCenter(kEmptyCell));
    }

    void aSecondCardIsRefusedWhileAMoveRuns() {
        const int slot = f_.ForwardSlot();
        const int other = slot == 0 ? 1 : 0;
        f_.Click(f_.SlotCenter(slot));
        int selectedDuringMove = -2;
        bool dragDuringMove = true;
        f_.host->onPause = [&](int ms) {
            // -2 means not tried yet, as -1 already stands for no selection. Only the first 250 ms
            // pause acts, while the click on the cat below has not returned.
            if (ms != 250 || selectedDuringMove != -2) return;
            f_.Press(f_.SlotCenter(other));
            dragDuringMove = f_.window->cardDrag().active();
            f_.Release(f_.SlotCenter(other));
            selectedDuringMove = f_.game->SelectedSlot;
        };
        f_.Click(f_.CellCenter(kCat0Cell));
        QCOMPARE(selectedDuringMove, slot);
        QVERIFY(!dragDuringMove);
        QCOMPARE(f_.game->TurnCount, 1);
        QVERIFY(!Slot(other)->highlighted());
    }

  private:
    piko::ImageArea* Slot(int k) const { return f_.window->controls().command[k]; }
    piko::ImageArea* Cell(int c) const { return f_.window->controls().field[c]; }

    WindowFixture f_;
};

// While the title shows, a click on the board plays nothing, but selecting a card and dropping it
// on a cat both work. The test opens its own fixture, since the tests above use one that is
// already running.
class BeforeTheFirstStageTests : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void boardClicksAreIgnoredCardPressesAreNot() {
        WindowFixture f;
        // The title stays up, so no tick starts the stage; the board is filled by hand.
        f.host->titleCloses = false;
        QVERIFY(f.Open());
        f.game->LoadStage();
        f.window->Sync();
        // Guards the premise: loading the stage by hand must not have moved the title phase on.
        QCOMPARE(f.game->TitlePhase, piko::TitleShowing);
        const int slot = f.ForwardSlot();
        QVERIFY(slot >= 0);
        f.Click(f.SlotCenter(slot));
        QCOMPARE(f.game->SelectedSlot, slot);
        QVERIFY(f.window->controls().command[slot]->highlighted());
        f.Click(f.CellCenter(kCat0Cell));
        QCOMPARE(f.game->board.cats[0].cell, kCat0Cell);
        QCOMPARE(f.game->SelectedSlot, slot);
        // A drop tests no title phase.
        f.Press(f.SlotCenter(slot));
        f.Move(f.CellCenter(kCat0Cell));
        f.Release(f.CellCenter(kCat0Cell));
        QCOMPARE(f.game->board.cats[0].cell, kCat0Cell + 1);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int status = 0;
    {
        // The block destroys the first class and its window before the second opens one.
        PlayInputTests play;
        // qExec returns nonzero when a test fails; combined by OR, the status is 0 only if both
        // classes pass.
        status |= QTest::qExec(&play, argc, argv);
    }
    BeforeTheFirstStageTests before;
    status |= QTest::qExec(&before, argc, argv);
    return status;
}

#include "play_input_tests.moc"
