// Loading a stage onto the board.
#include <gtest/gtest.h>

#include <QFile>
#include <array>

#include "core_stages.h"
#include "stages/stage_file.h"

namespace piko {
namespace {

TEST(LoadStage, FillsTheBoardPanelAndTexts) {
    SimGame g({OpenField(), OpenField(), OpenField(QStringLiteral("third"))});
    g.SetBest(3, 42);
    // Leftovers from earlier play that the load has to reset.
    g.game.SelectedSlot = 2;
    g.game.SetHighlightSlot(2, true);
    ASSERT_TRUE(g.Load(3));

    // Captions are padded with spaces to 16 characters: 5 for the name and 11 blanks.
    EXPECT_EQ(g.game.WindowCaption, "ピコタルン #3: third" + QString(11, u' '));
    EXPECT_EQ(g.game.txtCaption, "third" + QString(11, u' '));
    EXPECT_EQ(g.game.txtStage, "3");
    EXPECT_EQ(g.game.LabelTurn, "0");
    EXPECT_EQ(g.game.LabelMin, "42");
    EXPECT_EQ(g.game.BestTurns, 42);
    EXPECT_EQ(g.ShownAt(CellAt(0, 0)), Picture::obj(Wall));
    EXPECT_EQ(g.ShownAt(CellAt(2, 3)), Picture::obj(Trap));
    EXPECT_EQ(g.ShownAt(CellAt(8, 1)), Picture::obj(CatPicture(1, Up)));
    for (const auto& slot : g.game.panel.slots) {
        EXPECT_EQ(slot.shown, Picture::command(slot.kind));
        EXPECT_FALSE(slot.highlight);
    }
    EXPECT_EQ(g.game.SelectedSlot, -1);
    EXPECT_TRUE(g.game.Playing);
}

// The deal is seeded from the stage number, so a reload starts the same run of cards again.
TEST(LoadStage, SameStageDealsTheSameCardsEveryTime) {
    SimGame g({OpenField()});
    ASSERT_TRUE(g.Load(1));
    const auto first = g.PanelKinds();
    g.Apply(1, TurnLeft);
    g.Apply(1, TurnLeft, 3);
    // Without a changed panel the last comparison would prove nothing.
    ASSERT_NE(g.PanelKinds(), first);
    ASSERT_TRUE(g.Load(1));
    EXPECT_EQ(g.PanelKinds(), first);
}

TEST(LoadStage, BannerShowsForOneSecondInPlayModeOnly) {
    SimGame g({OpenField()});
    bool bannerDuringLoad = false;
    // Runs inside Load, when the clock stands at 0 and the banner pause begins.
    g.host.At(0, [&] { bannerDuringLoad = g.game.bannerVisible; });
    g.game.Modified = true;
    ASSERT_TRUE(g.Load(1));
    EXPECT_TRUE(bannerDuringLoad);
    EXPECT_FALSE(g.game.bannerVisible);
    EXPECT_EQ(g.host.pauses, (std::vector<SimHost::PauseTaken>{{0, 1000}}));
    EXPECT_TRUE(g.game.Modified);

    // In edit mode there is no banner, so the count of pauses stays at 1, and the load clears
    // Modified, which it left alone in play mode.
    g.game.Mode = EditMode;
    ASSERT_TRUE(g.Load(1));
    EXPECT_EQ(g.host.pauses.size(), 1u);
    EXPECT_FALSE(g.game.Modified);
}

TEST(LoadStage, FlagsAreSetOnlyAfterTheBanner) {
    SimGame g({OpenField()});
    // Set beforehand, so the banner callback can tell that the load clears them after the pause
    // and not before.
    g.game.Busy = true;
    g.game.Moving = true;
    bool busyDuringBanner = false;
    g.host.At(0, [&] { busyDuringBanner = g.game.Busy && g.game.Moving && !g.game.Playing; });
    ASSERT_TRUE(g.Load(1));
    EXPECT_TRUE(busyDuringBanner);
    EXPECT_FALSE(g.game.Busy);
    EXPECT_FALSE(g.game.Moving);
}

TEST(LoadStage, PiecesOnTheirCells) {
    StageData stage = HomeStretch();
    stage.cats[3].cell = CellAt(5, 3);                       // all four at home
    stage.wanderers[0] = {CellAt(2, 2), Left, RedWanderer};  // over cat 0
    SimGame g({stage});
    ASSERT_TRUE(g.Load(1));
    EXPECT_EQ(g.game.board.catsHome, 4);
    // The wanderer is drawn over the cat that shares its cell; the cat still counts as home.
    EXPECT_EQ(g.ShownAt(CellAt(2, 2)), Picture::obj(WandererPicture(RedWanderer, Left)));
    EXPECT_EQ(g.ShownAt(CellAt(3, 2)), Picture::obj(CatPicture(1, Right)));
}

// Whatever cannot be loaded leaves the board of the previous stage.
TEST(LoadStage, NothingToLoadChangesOnlyTheNumberCountsAndSeed) {
    struct Case {
        const char* what;
        // Applied after stage 1 has loaded and before the failing load.
        std::function<void(SimGame&)> spoil;
        int16_t stage;
        // The first two cards of the stage number's own deal. Without the
        // reseed they would go on from stage 1's: 6 and 4.
        std::array<int16_t, 2> nextCards;
    };
    // Stage 3 has no record because the set holds two stages. In the missing file case the first
    // card is 6 with or without the reseed, so it takes the second, 1 instead of 4, to tell them
    // apart.
    const std::vector<Case> cases = {
        {"empty record", [](SimGame&) {}, 3, {4, 4}},
        {"stage 0", [](SimGame&) {}, 0, {4, 0}},
        {"negative stage", [](SimGame&) {}, -5, {5, 7}},
        {"missing file",
         [](SimGame& g) { g.game.StageFile = g.dir.filePath("none.dat"); },
         1,
         {6, 1}},
        {"damaged record",
         [](SimGame& g) {
             RecordBytes bytes = EncodeRecord(OpenField());
             bytes[0] = 9;  // a cell code that never occurs
             // Replaces the good record of stage 2.
             ASSERT_TRUE(WriteStageRecord(g.stageFile, 2, bytes));
         },
         2,
         {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so one case's damage cannot reach the next.
        SimGame g({OpenField(QStringLiteral("first")), OpenField()});
        ASSERT_TRUE(g.Load(1));
        // Brings the turn count and its label to 1. The failed load resets the count to 0 but
        // leaves the label, so the two differ in the checks below.
        g.Apply(0, Forward1);
        g.game.SetHighlightSlot(1, true);
        g.game.SelectedSlot = 1;
        const Game before = g.game;
        const auto kindsBefore = g.PanelKinds();
        c.spoil(g);

        EXPECT_FALSE(g.Load(c.stage));
        EXPECT_EQ(g.game.txtStage, QString::number(c.stage));
        EXPECT_EQ(g.game.TurnCount, 0);
        EXPECT_EQ(g.game.board.catsHome, 0);
        EXPECT_EQ(g.game.BestTurns, kNoBest);
        EXPECT_EQ(g.game.LabelTurn, "1");
        EXPECT_EQ(g.game.WindowCaption, before.WindowCaption);
        EXPECT_EQ(g.game.txtCaption, before.txtCaption);
        EXPECT_EQ(g.CellOf(0), CellAt(5, 2));
        EXPECT_EQ(g.ShownAt(CellAt(5, 2)), before.board.cells[CellAt(5, 2)].shown);
        EXPECT_EQ(g.PanelKinds(), kindsBefore);
        EXPECT_TRUE(g.game.panel.slots[1].highlight);
        EXPECT_EQ(g.game.SelectedSlot, 1);
        EXPECT_TRUE(g.game.Playing);

        // The board of the previous stage plays on with the new stage's deal.
        g.Apply(1, TurnLeft, 0);
        g.Apply(1, TurnLeft, 0);
        // Each shift puts one new card in slot 7, so after two the first new card is in slot 6 and
        // the second in slot 7.
        EXPECT_EQ((std::array{g.game.panel.slots[6].kind, g.game.panel.slots[7].kind}),
                  c.nextCards);
    }
}

}  // namespace
}  // namespace piko
