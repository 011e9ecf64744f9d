// Carrying out one command card on a cat.
#include <gtest/gtest.h>

#include "core_stages.h"

namespace piko {
namespace {

using PauseTaken = SimHost::PauseTaken;

// Open field loaded; the clock stands at 1000 after the banner.
struct ApplyCommandTest : ::testing::Test {
    SimGame g{{OpenField()}};
    void SetUp() override {
        ASSERT_TRUE(g.Load(1));
        // With the timer off no wanderer tick runs inside a command's pauses.
        g.host.SetTimerRunning(false);
        // Drops the one-second banner pause of the load, so the tests can list the command's own
        // pauses.
        g.host.pauses.clear();
    }
    // The panel expected after the card in slot is used up: later cards move one slot down.
    // Playing slot 1 of eight leaves cards 0, 2, 3, 4, 5, 6 and 7. slot must be from 0 to 7.
    std::vector<int16_t> ShiftedOut(const std::vector<int16_t>& before, int slot) {
        std::vector<int16_t> after = before;
        after.erase(after.begin() + slot);
        return after;  // the first seven of the new panel
    }
    // Leaves out the eighth card, which is newly dealt at the shift and cannot be derived from the
    // old panel.
    std::vector<int16_t> FirstSeven() {
        auto kinds = g.PanelKinds();
        kinds.pop_back();
        return kinds;
    }
};

TEST_F(ApplyCommandTest, Forward4OverFreeCellsPausesFiveTimesBeforeTheShift) {
    const auto deal = g.PanelKinds();
    bool blankDuringLastPause = false;
    // Registered before Apply, because Apply itself runs the clock through its pauses. At 2000 the
    // four steps are done and the shift is still to come.
    g.host.At(2000, [&] { blankDuringLastPause = g.game.panel.slots[1].shown == Picture::none(); });

    g.Apply(0, Forward4, 1);

    EXPECT_EQ(g.CellOf(0), CellAt(5, 5));
    // Pairs of start and length: four steps with 250 ms after each, then one pause with the slot
    // blank. The shift follows at 2250.
    EXPECT_EQ(g.host.pauses, (std::vector<PauseTaken>{
                                 {1000, 250}, {1250, 250}, {1500, 250}, {1750, 250}, {2000, 250}}));
    EXPECT_TRUE(blankDuringLastPause);
    EXPECT_EQ(FirstSeven(), ShiftedOut(deal, 1));
    EXPECT_EQ(g.game.TurnCount, 1);
    EXPECT_EQ(g.game.MoveLog[0], (MoveLogEntry{0, 1, Forward4}.value()));
    EXPECT_EQ(g.game.LabelTurn, "1");
}

TEST_F(ApplyCommandTest, BlockedCardIsStillUsedAndCounted) {
    const auto deal = g.PanelKinds();
    g.Apply(3, Forward3, 4);  // cat 3 faces the wall

    EXPECT_EQ(g.CellOf(3), CellAt(3, 1));
    EXPECT_EQ(g.host.pauses, (std::vector<PauseTaken>{{1000, 250}}));
    EXPECT_EQ(FirstSeven(), ShiftedOut(deal, 4));
    EXPECT_EQ(g.game.TurnCount, 1);
    EXPECT_EQ(g.game.MoveLog[0], (MoveLogEntry{3, 4, Forward3}.value()));
}

TEST_F(ApplyCommandTest, UnknownKindMovesNothingButCountsLikeABlockedCard) {
    const auto deal = g.PanelKinds();
    g.Apply(0, 12, 0);
    EXPECT_EQ(g.CellOf(0), CellAt(5, 1));
    EXPECT_EQ(g.host.pauses.size(), 1u);
    EXPECT_EQ(FirstSeven(), ShiftedOut(deal, 0));
    EXPECT_EQ(g.game.MoveLog[0], (MoveLogEntry{0, 0, 12}.value()));
}

TEST_F(ApplyCommandTest, TurnsShowTheNewFacing) {
    // Cat 1 starts facing Up. Left and right are the cat's own: from Down, a left turn gives
    // Right, and a right turn from there gives Down again.
    g.Apply(1, TurnAround);
    EXPECT_EQ(g.game.board.cats[1].direction, Down);
    EXPECT_EQ(g.ShownAt(CellAt(8, 1)), Picture::obj(CatPicture(1, Down)));
    g.Apply(1, TurnLeft);
    EXPECT_EQ(g.game.board.cats[1].direction, Right);
    g.Apply(1, TurnRight);
    EXPECT_EQ(g.game.board.cats[1].direction, Down);
    EXPECT_EQ(g.game.TurnCount, 3);
    EXPECT_EQ(g.host.pauses.size(), 3u);  // one before each shift, none for turning
}

TEST_F(ApplyCommandTest, RunUntilStoppedAndStepBack) {
    g.Apply(0, ForwardUntilStopped);
    EXPECT_EQ(g.CellOf(0), CellAt(5, 10));
    EXPECT_EQ(g.host.pauses.size(), 9u + 1u);  // nine cells, then the wall, then the shift
    g.Apply(0, Back1);
    EXPECT_EQ(g.CellOf(0), CellAt(5, 9));
    EXPECT_EQ(g.game.board.cats[0].direction, Right);
}

TEST_F(ApplyCommandTest, StepOntoATrapIsRecordedThenEndsInAGameOverWithoutShift) {
    const auto deal = g.PanelKinds();
    // Answer 0 declines the retry and ends the program, which shows here as ProgramEnded. It is
    // queued first because the question comes up inside Apply.
    g.host.AnswerQuestion(0);
    EXPECT_THROW(g.Apply(2, Forward2, 3), ProgramEnded);

    EXPECT_EQ(g.ShownAt(CellAt(2, 3)), Picture::dead(Killed));
    EXPECT_EQ(g.game.TurnCount, 1);
    EXPECT_EQ(g.game.MoveLog[0], (MoveLogEntry{2, 3, Forward2}.value()));
    // The slot is blank but the card is still in it: the command never got to the shift.
    EXPECT_EQ(g.PanelKinds(), deal);
    EXPECT_EQ(g.game.panel.slots[3].shown, Picture::none());
    // One step pause, then the death shows for 1000 ms before the question.
    EXPECT_EQ(g.host.pauses, (std::vector<PauseTaken>{{1000, 250}, {1250, 1000}}));
}

TEST(FallIntoAHole, EndsTheAttemptWithTheFallPictureAndTheRetryQuestion) {
    // Cat 0 at (5,1) faces right; a hole lies two cells ahead.
    SimGame g({StageFromMap(
        {
            "############",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..o.......#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#1234......#",
            "############",
        },
        {{CellAt(5, 1), Right}, {CellAt(8, 1), Up}, {CellAt(8, 2), Up}, {CellAt(8, 3), Up}})});
    // The same preparation as in SetUp, which a plain TEST does not get.
    ASSERT_TRUE(g.Load(1));
    g.host.SetTimerRunning(false);
    g.host.pauses.clear();
    const auto deal = g.PanelKinds();
    g.host.AnswerQuestion(0);

    EXPECT_THROW(g.Apply(0, Forward3, 2), ProgramEnded);

    // The run stops in the hole, and the attempt ends there.
    EXPECT_EQ(g.CellOf(0), CellAt(5, 3));
    EXPECT_EQ(g.ShownAt(CellAt(5, 3)), Picture::dead(Fell));
    EXPECT_FALSE(g.game.Playing);
    EXPECT_EQ(g.game.TurnCount, 1);
    EXPECT_EQ(g.game.MoveLog[0], (MoveLogEntry{0, 2, Forward3}.value()));
    // One step pause, then the fall shows for 1000 ms before the question.
    EXPECT_EQ(g.host.pauses, (std::vector<PauseTaken>{{1000, 250}, {1250, 1000}}));
    ASSERT_EQ(g.host.shown.size(), 1u);
    EXPECT_EQ(g.host.shown[0].kind, "question");
    EXPECT_EQ(g.host.shown[0].text, "もう一度やりなおしますか？");
    // The start at 1000, plus 250 for the first step, plus 1000 for the fall.
    EXPECT_EQ(g.host.shown[0].at, 2250);
    // No shift: the played slot stays blank with its card.
    EXPECT_EQ(g.PanelKinds(), deal);
    EXPECT_EQ(g.game.panel.slots[2].shown, Picture::none());
}

TEST_F(ApplyCommandTest, RefusedCommandsChangeNothingButTheCatsHighlight) {
    const auto deal = g.PanelKinds();
    g.game.SetHighlightCell(CellAt(5, 1), true);
    g.game.SetHighlightCell(CellAt(6, 6), true);

    // Refused while Playing is still set, so the empty cell is the sole cause. The highlight
    // stays, as there is no cat whose highlight could be cleared.
    g.game.ApplyCommand(CellAt(6, 6), Forward1, 0);  // no cat there
    EXPECT_TRUE(g.game.board.cells[CellAt(6, 6)].highlight);

    // Now the cat is there but play is over: the command is refused, yet the cat's highlight goes.
    g.game.Playing = false;
    g.Apply(0, Forward1, 0);
    EXPECT_FALSE(g.game.board.cells[CellAt(5, 1)].highlight);

    EXPECT_EQ(g.CellOf(0), CellAt(5, 1));
    EXPECT_EQ(g.PanelKinds(), deal);
    EXPECT_EQ(g.game.panel.slots[0].shown, Picture::command(deal[0]));
    EXPECT_EQ(g.game.TurnCount, 0);
    EXPECT_EQ(g.game.LabelTurn, "0");
    EXPECT_TRUE(g.host.pauses.empty());
}

TEST_F(ApplyCommandTest, MovesPastTheThousandthAreCountedNotRecorded) {
    g.game.TurnCount = 999;
    // A marker just past the last recorded move. The first card goes to index 999, the count
    // before it; the second comes at count 1000 and must leave the 77 alone.
    g.game.MoveLog[1000] = 77;
    g.Apply(1, TurnLeft, 2);
    g.Apply(1, TurnLeft, 3);
    EXPECT_EQ(g.game.MoveLog[999], (MoveLogEntry{1, 2, TurnLeft}.value()));
    EXPECT_EQ(g.game.MoveLog[1000], 77);
    EXPECT_EQ(g.game.TurnCount, 1001);
    EXPECT_EQ(g.game.MoveLogLength, 1001);
    EXPECT_EQ(g.game.LabelTurn, "1001");
}

TEST_F(ApplyCommandTest, TurnCountStopsAt32767) {
    // The first turn reaches 32767, the largest 16-bit signed value; the second must stay there
    // instead of wrapping to a negative count.
    g.game.TurnCount = 32766;
    g.Apply(1, TurnLeft);
    g.Apply(1, TurnLeft);
    EXPECT_EQ(g.game.TurnCount, 32767);
    EXPECT_EQ(g.game.MoveLogLength, 32767);
    EXPECT_EQ(g.game.LabelTurn, "32767");
}

}  // namespace
}  // namespace piko
