// Start-up, modes and the end of the game.
#include <gtest/gtest.h>

#include "core_stages.h"

namespace piko {
namespace {

// With nothing stored, each setting takes its default. Form_Load returns once the title has
// closed, but the board is not live yet: the stage is loaded by the first timer tick after that,
// which this test does not run.
TEST(FormLoad, EmptyStoreStartsStage1OfTheDefaultSetInPlayMode) {
    SimGame g;
    g.game.Form_Load();

    EXPECT_EQ(g.game.StageFile, "pikotaru.dat");
    EXPECT_EQ(g.game.CurrentStage, 1);
    EXPECT_EQ(g.game.ReachedStage, 1);
    EXPECT_EQ(g.game.Mode, PlayMode);
    EXPECT_FALSE(g.game.editorEnabled);
    EXPECT_TRUE(g.game.menus.open && g.game.menus.replayRecord && g.game.menus.editMap);
    EXPECT_FALSE(g.game.Playing || g.game.Moving || g.game.Busy);
    EXPECT_EQ(g.game.PressedCell, -1);
    // The title closed by itself after 3000 ms.
    EXPECT_EQ(g.host.TextsOf("title").size(), 1u);
    EXPECT_EQ(g.host.now(), 3000);
    EXPECT_EQ(g.game.TitlePhase, TitleClosed);
    EXPECT_TRUE(g.store.writes.empty());
}

TEST(FormLoad, StoredGameResumesOnTheFirstTick) {
    SimGame g({OpenField(), OpenField(QStringLiteral("second"))});
    // The "general" section holds the set and the stage to resume, while the section named after
    // the set's file holds the highest stage reached in it. The two numbers differ here so that
    // mixing them up would show.
    g.store.entries = {{{"general", "filename"}, g.stageFile},
                       {{"general", "stage"}, "2"},
                       {{g.stageFile, "stage"}, "5"}};
    // A key at 100 ms closes the title before the tick at 500, so the state between the two can be
    // checked.
    g.host.titleKeyMs = 100;
    g.game.Form_Load();
    EXPECT_EQ(g.game.ReachedStage, 5);
    EXPECT_EQ(g.game.WindowCaption, kAppName);  // nothing loaded before the title closed

    g.host.RunUntil(500);
    EXPECT_TRUE(g.game.WindowCaption.startsWith("ピコタルン #2: second"));
    EXPECT_TRUE(g.game.Playing);
}

// The comparison is case-sensitive, and any other value listed here means play mode.
TEST(FormLoad, ConstructOnStartsInEditModeOnlyWhenExactlyOn) {
    for (auto [value, mode] : std::vector<std::pair<QString, int16_t>>{
             {"on", 1}, {"On", 0}, {"ON", 0}, {"off", 0}, {"", 0}}) {
        SCOPED_TRACE(value.toStdString());
        SimGame g({OpenField()});
        g.store.entries = {{{"general", "filename"}, g.stageFile},
                           {{"general", "construct"}, value}};
        // A piece is selected beforehand to tell the modes apart: starting in edit mode drops the
        // selection and its highlight, starting in play mode touches neither.
        g.game.SelectedPiece = 5;
        g.game.paletteHighlight[5] = true;
        g.game.Form_Load();

        EXPECT_EQ(g.game.Mode, mode);
        EXPECT_EQ(g.game.editorEnabled, mode == 1);
        EXPECT_EQ(g.game.SelectedPiece, mode == 1 ? -1 : 5);
        EXPECT_EQ(g.game.paletteHighlight[5], mode == 0);
        // Edit mode loads the stage at once, without a banner; the board stays still.
        EXPECT_EQ(g.game.WindowCaption.startsWith("ピコタルン #1"), mode == 1);
        EXPECT_TRUE(g.host.pauses.empty());
        EXPECT_FALSE(g.game.Playing);
    }
}

// Both stored numbers are raised to 1, the stage to resume and the stage reached, down to the
// lowest int16_t value.
TEST(FormLoad, StagesBelowOneStartAtStageOne) {
    for (const char* stored : {"0", "-5", "-32768"}) {
        SCOPED_TRACE(stored);
        SimGame g({OpenField()});
        g.store.entries = {{{"general", "filename"}, g.stageFile},
                           {{"general", "stage"}, stored},
                           {{g.stageFile, "stage"}, stored}};
        g.host.titleKeyMs = 100;
        g.game.Form_Load();
        EXPECT_EQ(g.game.CurrentStage, 1);
        EXPECT_EQ(g.game.ReachedStage, 1);
        g.host.RunUntil(500);
        EXPECT_TRUE(g.game.WindowCaption.startsWith("ピコタルン #1"));
        EXPECT_TRUE(g.game.Playing);
    }
}

TEST(FormLoad, EmptyFilenameMeansTheDefaultSet) {
    SimGame g;
    g.store.entries = {{{"general", "filename"}, ""}};
    g.game.Form_Load();
    EXPECT_EQ(g.game.StageFile, "pikotaru.dat");
}

TEST(SetEditMode, PlayModeLeavesBoardAndSelectionAlone) {
    SimGame g({OpenField()});
    g.game.SetEditMode(EditMode);
    g.game.SelectedPiece = 12;
    // Cell 0 is a corner wall in this stage, so a reload on the way to play mode would turn it
    // back from Floor to Wall.
    g.game.board.cells[0].code = Floor;
    g.game.SetEditMode(PlayMode);
    EXPECT_EQ(g.game.Mode, PlayMode);
    EXPECT_FALSE(g.game.editorEnabled);
    EXPECT_EQ(g.game.SelectedPiece, 12);
    EXPECT_EQ(g.game.board.cells[0].code, Floor);
    // The switch does make the board live, even though it loads nothing.
    EXPECT_TRUE(g.game.Playing);
}

TEST(Shutdown, ExitAndCloseSaveTheGeneralEntriesOnceThenEnd) {
    for (bool viaExit : {true, false}) {
        SimGame g({OpenField()});
        // Stage 7 and edit mode are not the defaults, so the saved "7" and "on" must come from the
        // game's current state.
        g.game.CurrentStage = 7;
        g.game.Mode = EditMode;
        // The simulated host ends the program by throwing, so ProgramEnded passing out of the
        // handler stands for the process being gone.
        if (viaExit)
            EXPECT_THROW(g.game.MenuExit_Click(), ProgramEnded);
        else
            EXPECT_THROW(g.game.Form_Unload(), ProgramEnded);
        // One batch: a kill at the end leaves all old entries or all new ones.
        EXPECT_EQ(g.store.batches,
                  std::vector<std::vector<SettingEntry>>{g.GeneralEntries("7", "on")});
        EXPECT_EQ(g.host.endCount, 1);
    }
}

TEST(Shutdown, RefusingStoreDoesNotKeepTheGameAlive) {
    SimGame g;
    g.store.refuseWrites = true;
    EXPECT_THROW(g.game.MenuExit_Click(), ProgramEnded);
    // The store counts attempts, so the three general entries show up here although none was kept.
    // The refusal must not stop the end of the program.
    EXPECT_EQ(g.store.writes.size(), 3u);
    EXPECT_TRUE(g.store.entries.empty());
}

}  // namespace
}  // namespace piko
