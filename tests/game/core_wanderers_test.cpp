// The wanderer tick and the window's timer.
#include <gtest/gtest.h>

#include "core_stages.h"

namespace piko {
namespace {

TEST(WandererTick, MovesOnEveryFourthTickAndAnimatesOnEvery) {
    SimGame g({Bystanders(1)});
    g.host.SetTimerRunning(false);
    ASSERT_TRUE(g.Load(1));
    g.game.AnimPhase = 0;
    const int16_t pocket = CellAt(7, 3);
    for (int16_t frame : {1, 2, 3}) {
        g.game.TickWanderers();
        EXPECT_EQ(g.game.board.wanderers[0].cell, pocket);
        EXPECT_EQ(g.ShownAt(pocket), Picture::obj(WandererPicture(BlueWanderer, frame)));
    }
    g.host.AnswerQuestion(0);
    EXPECT_THROW(g.game.TickWanderers(), ProgramEnded);  // drops onto cat 1
    EXPECT_EQ(g.ShownAt(pocket), Picture::obj(Floor));
    EXPECT_EQ(g.ShownAt(CellAt(8, 3)), Picture::dead(Killed));
}

TEST(WandererTick, EditModeFreezesEverything) {
    SimGame g({Bystanders(1)});
    g.game.Mode = EditMode;
    ASSERT_TRUE(g.Load(1));
    g.game.AnimPhase = 3;
    const Board before = g.game.board;
    g.game.TickWanderers();
    EXPECT_EQ(g.game.AnimPhase, 3);
    EXPECT_EQ(g.game.board.wanderers, before.wanderers);
    EXPECT_EQ(g.ShownAt(CellAt(7, 3)), before.cells[CellAt(7, 3)].shown);
}

TEST(WandererTick, CatStartingOnAWandererDiesAtTheFirstTick) {
    StageData stage = OpenField();
    stage.wanderers[0] = {CellAt(2, 1), Up, BlueWanderer};  // on cat 2
    SimGame g({stage});
    g.host.AnswerQuestion(0);
    ASSERT_TRUE(g.Load(1));  // the tick due at 500 waits for the end of the banner
    EXPECT_THROW(g.host.RunUntil(5000), ProgramEnded);
    EXPECT_EQ(g.host.shown.at(0).at, 1000 + 1000);
    EXPECT_EQ(g.ShownAt(CellAt(2, 1)), Picture::dead(Killed));
}

TEST(WandererTick, TwoCatsReachedAtOnceOnlyTheLowerDies) {
    {
        // Wanderers stored on cats 1 and 2: the retry puts both back, so a tick
        // that went on after it would catch cat 2 and ask a second time.
        StageData stage = OpenField();
        stage.wanderers[0] = {CellAt(8, 1), Up, BlueWanderer};
        stage.wanderers[1] = {CellAt(2, 1), Up, RedWanderer};
        SimGame g({stage});
        g.host.SetTimerRunning(false);
        ASSERT_TRUE(g.Load(1));
        g.game.AnimPhase = 1;  // a tick without a move
        g.host.AnswerQuestion(1);
        g.host.AnswerQuestion(1);
        g.game.TickWanderers();
        EXPECT_EQ(g.host.TextsOf("question").size(), 1u);
        EXPECT_TRUE(g.game.Playing);
    }

    // Both drop at once; the board as the question shows.
    SimGame g({Bystanders(2)});
    g.host.SetTimerRunning(false);
    ASSERT_TRUE(g.Load(1));
    g.game.AnimPhase = 3;
    g.host.AnswerQuestion(0);
    EXPECT_THROW(g.game.TickWanderers(), ProgramEnded);
    EXPECT_EQ(g.ShownAt(CellAt(8, 3)), Picture::dead(Killed));
    EXPECT_EQ(g.ShownAt(CellAt(8, 7)), Picture::obj(WandererPicture(RedWanderer, 0)));
}

TEST(Timer, FirstTickAfterTheTitleLoadsTheStageThenTicks) {
    SimGame g({Bystanders(1)});
    g.game.TitlePhase = TitleShowing;
    g.host.RunUntil(1000);
    EXPECT_EQ(g.game.WindowCaption, kAppName);  // title still showing

    g.game.TitlePhase = TitleClosed;
    g.host.RunUntil(1500);  // the tick at 1500 loads, then ticks once
    EXPECT_EQ(g.game.TitlePhase, GameRunning);
    EXPECT_TRUE(g.game.Playing);
    EXPECT_EQ(g.host.now(), 2500);
    EXPECT_EQ(g.game.AnimPhase, 1);
    EXPECT_EQ(g.ShownAt(CellAt(7, 3)), Picture::obj(WandererPicture(BlueWanderer, 1)));
}

TEST(Timer, TicksDoNothingWhileTheBoardIsNotLive) {
    // A wanderer that four moves cannot bring to a cat, so that ticks that ran show only here.
    StageData stage = OpenField();
    stage.wanderers[0] = {CellAt(9, 9), Up, BlueWanderer};
    SimGame g({stage});
    g.game.Mode = EditMode;
    ASSERT_TRUE(g.Load(1));
    g.game.Mode = PlayMode;
    g.game.Playing = false;
    g.game.TitlePhase = GameRunning;
    g.host.RunUntil(9500);  // 19 ticks: had they run, AnimPhase would stand at 3
    EXPECT_EQ(g.game.AnimPhase, 0);
    EXPECT_EQ(g.game.board.wanderers[0].cell, CellAt(9, 9));
}

}  // namespace
}  // namespace piko
