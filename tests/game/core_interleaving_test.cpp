// Wanderers, retries and the end of the program in the middle of a command.
#include <gtest/gtest.h>

#include "core_stages.h"

namespace piko {
namespace {

// What the player sees at one moment.
struct Sight {
    int16_t cat0 = -1;
    Picture shown;  // at the cell looked at
    Picture slot0;
    bool moving = true;
    bool playing = true;
};
Sight Look(const SimGame& g, int16_t cell) {
    return {g.CellOf(0), g.ShownAt(cell), g.game.panel.slots[0].shown, g.game.Moving,
            g.game.Playing};
}

// Loads at t = 0; the banner lasts until t = 1000, the first tick runs then,
// and the wanderers' first move is the tick at t = 2500.
void StartAt0(SimGame& g) {
    ASSERT_TRUE(g.Load(1));
    g.host.RunUntil(2250);
    ASSERT_EQ(g.game.AnimPhase, 3);
}

// Both cards would go on stepping along the open row if nothing stopped them.
class RetryDuringARun : public testing::TestWithParam<int16_t> {};

TEST_P(RetryDuringARun, WandererCatchesTheCommandedCatAndTheRetryRecordsNothing) {
    SimGame g({Ambush(1)});
    StartAt0(g);
    const auto firstDeal = g.PanelKinds();

    // At 2250 cat 0 sets out; after its second step (at 2500) the wanderer drops onto it.
    g.host.At(2250, [&] { g.Apply(0, GetParam(), 2); });
    Sight death;
    g.host.At(2500, [&] { death = Look(g, CellAt(5, 3)); });  // while the death shows
    g.host.AnswerQuestion(1, 300);
    g.host.RunUntil(6000);

    EXPECT_EQ(death.cat0, CellAt(5, 3));
    EXPECT_EQ(death.shown, Picture::dead(Killed));
    EXPECT_FALSE(death.moving);
    EXPECT_FALSE(death.playing);
    ASSERT_EQ(g.host.TextsOf("question"), std::vector<QString>{"もう一度やりなおしますか？"});
    EXPECT_EQ(g.host.shown.back().caption, "ピコタルン");
    EXPECT_EQ(g.host.shown.back().at, 3500);  // after the death showed for 1000 ms
    // The retry put the cat back, and the command took no further step on the new board.
    EXPECT_EQ(g.CellOf(0), CellAt(5, 1));
    EXPECT_EQ(g.game.TurnCount, 0);
    EXPECT_EQ(g.game.MoveLogLength, 0);
    EXPECT_EQ(g.game.LabelTurn, "0");
    EXPECT_EQ(g.PanelKinds(), firstDeal);
    EXPECT_EQ(g.game.panel.slots[2].shown, Picture::command(firstDeal[2]));
    EXPECT_TRUE(g.game.Playing);
}

INSTANTIATE_TEST_SUITE_P(Cards, RetryDuringARun, testing::Values(Forward3, ForwardUntilStopped),
                         [](const auto& info) {
                             return info.param == Forward3 ? "Forward3" : "ForwardUntilStopped";
                         });

TEST(CommandInterleaving, NoToTheRetryEndsTheProgramInTheMiddleOfTheCommand) {
    SimGame g({Bystanders(1)});
    StartAt0(g);

    // Cat 0 walks along row 5 while the wanderer drops onto cat 1 at 2500.
    g.host.At(2250, [&] { g.Apply(0, Forward3); });
    g.host.AnswerQuestion(0, 100);
    EXPECT_THROW(g.host.RunUntil(10000), ProgramEnded);

    EXPECT_EQ(g.ShownAt(CellAt(8, 3)), Picture::dead(Killed));
    EXPECT_EQ(g.CellOf(0), CellAt(5, 3));  // two steps taken, the third never
    EXPECT_EQ(g.game.TurnCount, 0);
    EXPECT_EQ(g.store.batches,
              std::vector<std::vector<SettingEntry>>{g.GeneralEntries("1", "off")});
    EXPECT_EQ(g.host.endCount, 1);
}

TEST(CommandInterleaving, RetryInsideThePauseBeforeTheShiftEndsTheCommand) {
    SimGame g({Ambush(2)});
    StartAt0(g);
    const auto firstDeal = g.PanelKinds();

    // One step to (5,3) lands at 2500 in the pause before the shift, when the
    // wanderer drops onto it.
    g.host.At(2250, [&] { g.Apply(0, Forward1, 0); });
    Sight death;
    g.host.At(2500, [&] { death = Look(g, CellAt(5, 3)); });
    g.host.AnswerQuestion(1);
    g.host.RunUntil(6000);
    EXPECT_EQ(death.shown, Picture::dead(Killed));
    EXPECT_EQ(death.slot0, Picture::none());  // the card was played, not yet shifted

    // The move was counted before the pause; the new attempt starts clean and
    // keeps its fresh deal: the old card is not shifted out of it.
    EXPECT_EQ(g.host.TextsOf("question").size(), 1u);
    EXPECT_EQ(g.CellOf(0), CellAt(5, 2));
    EXPECT_EQ(g.game.TurnCount, 0);
    EXPECT_EQ(g.PanelKinds(), firstDeal);
    EXPECT_EQ(g.game.panel.slots[0].shown, Picture::command(firstDeal[0]));
}

TEST(CommandInterleaving, ExitDuringAPauseEndsTheCommandWithTheSettingsWrittenOnce) {
    SimGame g({OpenField()});
    ASSERT_TRUE(g.Load(1));
    g.host.At(1100, [&] { g.Apply(0, Forward4); });
    g.host.At(1300, [&] { g.game.MenuExit_Click(); });  // runs in the pause after step 2
    EXPECT_THROW(g.host.RunUntil(5000), ProgramEnded);

    EXPECT_EQ(g.CellOf(0), CellAt(5, 3));  // the step at 1600 never came
    EXPECT_EQ(g.game.TurnCount, 0);
    EXPECT_EQ(g.store.writes, g.GeneralEntries("1", "off"));
}

}  // namespace
}  // namespace piko
