// Clearing a stage: the celebration, the best record and what comes next.
#include <gtest/gtest.h>

#include <QFile>

#include "core_stages.h"
#include "stages/stage_file.h"

namespace piko {
namespace {

QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Cat 3 goes home from slot 2 on a stage loaded at t = 0; the clear begins at 1500.
void ClearStage(SimGame& g, int16_t stage) {
    ASSERT_TRUE(g.Load(stage));
    g.Apply(3, Forward1, 2);
}

TEST(StageClear, NewBestIsKeptAndTheNextStageLoads) {
    SimGame g({HomeStretch(), OpenField(QStringLiteral("second"))});
    ClearStage(g, 1);

    EXPECT_EQ(g.host.TextsOf("message"), std::vector<QString>{"ステージクリア!!\r新記録です!!"});
    EXPECT_EQ(g.Setting(g.stageFile, "1"), "1");
    EXPECT_EQ(FileContent(g.LogPath(1)),
              "1\r\n" + QByteArray::number(MoveLogEntry{3, 2, Forward1}.value()) + "\r\n");
    // Sixteen frames of 500 ms between the shift and the message.
    EXPECT_EQ(g.host.TextsOf("message").size(), 1u);
    EXPECT_EQ(g.host.shown.back().at, 1500 + 16 * 500);

    EXPECT_EQ(g.game.CurrentStage, 2);
    EXPECT_TRUE(g.game.WindowCaption.startsWith("ピコタルン #2: second"));
    EXPECT_EQ(g.game.ReachedStage, 2);
    EXPECT_EQ(g.Setting(g.stageFile, "stage"), "2");
    EXPECT_TRUE(g.game.Playing);
}

TEST(StageClear, CelebrationShowsTwoFramesPerCat) {
    SimGame g({HomeStretch(), OpenField()});
    // A look at cat 1's cell as each frame begins.
    std::vector<Picture> atCat1;
    for (int t = 1500; t < 9500; t += 500)
        g.host.At(t, [&] { atCat1.push_back(g.ShownAt(CellAt(3, 2))); });
    ClearStage(g, 1);

    ASSERT_EQ(atCat1.size(), 16u);
    for (size_t i = 0; i < atCat1.size(); ++i)
        EXPECT_EQ(atCat1[i], Picture::catX(i % 2 == 0 ? 2 : 3)) << i;
    EXPECT_EQ(g.host.pauses.size(), 1u + 2u + 16u + 1u);  // banner, command, frames, banner
}

TEST(StageClear, WanderersStandStillThroughTheCelebration) {
    StageData stage = HomeStretch();
    stage.wanderers[0] = {CellAt(9, 5), Right, BlueWanderer};  // free to roam the open floor
    SimGame g({stage, OpenField()});
    // The wanderer and its frame as each celebration frame begins; sixteen
    // ticks fall in the celebration, four of them moves.
    std::vector<std::pair<int16_t, int16_t>> seen;
    for (int t = 1500; t < 9500; t += 500)
        g.host.At(t, [&] { seen.emplace_back(g.game.board.wanderers[0].cell, g.game.AnimPhase); });
    ClearStage(g, 1);

    ASSERT_EQ(seen.size(), 16u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[0]) << i;
    EXPECT_EQ(seen[0].first, CellAt(9, 5));
}

TEST(StageClear, EqualCountIsNoNewRecord) {
    SimGame g({HomeStretch(), OpenField()});
    g.SetBest(1, 1);
    QFile log(g.LogPath(1));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("1\r\n12296\r\n");
    log.close();

    ClearStage(g, 1);

    EXPECT_EQ(g.host.TextsOf("message"), std::vector<QString>{"ステージクリア!!"});
    EXPECT_EQ(g.Setting(g.stageFile, "1"), "1");
    EXPECT_EQ(FileContent(g.LogPath(1)), "1\r\n12296\r\n");
}

TEST(StageClear, LowerCountReplacesTheBest) {
    SimGame g({HomeStretch(), OpenField()});
    g.SetBest(1, 2);
    ClearStage(g, 1);
    EXPECT_EQ(g.host.TextsOf("message"), std::vector<QString>{"ステージクリア!!\r新記録です!!"});
    EXPECT_EQ(g.Setting(g.stageFile, "1"), "1");
}

// Another copy of the game stores a best of its own while this one plays: the
// clear compares with what is stored at that moment.
TEST(StageClear, ABestStoredMeanwhileByAnotherCopyIsKeptWithItsLog) {
    struct Case {
        const char* name;
        const char* storedMeanwhile;
        bool newBest;
    };
    for (const Case& c :
         {Case{"as good", "1", false}, Case{"worse", "5", true}, Case{"damaged", "x", true}}) {
        SCOPED_TRACE(c.name);
        SimGame g({HomeStretch(), OpenField()});
        g.SetBest(1, 7);
        ASSERT_TRUE(g.Load(1));
        g.store.entries[{g.stageFile, "1"}] = c.storedMeanwhile;
        QFile log(g.LogPath(1));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("1\r\n12296\r\n");
        log.close();

        g.Apply(3, Forward1, 2);
        EXPECT_EQ(g.host.TextsOf("message"),
                  std::vector<QString>{c.newBest ? "ステージクリア!!\r新記録です!!"
                                                 : "ステージクリア!!"});
        EXPECT_EQ(g.Setting(g.stageFile, "1"), c.newBest ? "1" : c.storedMeanwhile);
        EXPECT_EQ(FileContent(g.LogPath(1)) == "1\r\n12296\r\n", !c.newBest);
        EXPECT_EQ(g.game.CurrentStage, 2);
    }
}

// A best this copy loaded is not undone by a store that lost it meanwhile.
TEST(StageClear, ABestThatVanishedMeanwhileStillCounts) {
    SimGame g({HomeStretch(), OpenField()});
    g.SetBest(1, 1);
    ASSERT_TRUE(g.Load(1));
    g.store.entries.clear();
    g.Apply(3, Forward1, 2);
    EXPECT_EQ(g.host.TextsOf("message"), std::vector<QString>{"ステージクリア!!"});
    EXPECT_FALSE(QFile::exists(g.LogPath(1)));
}

TEST(StageClear, AStageReachedMeanwhileByAnotherCopyIsKept) {
    SimGame g({HomeStretch(), HomeStretch(), OpenField()});
    ASSERT_TRUE(g.Load(1));
    g.store.entries[{g.stageFile, "stage"}] = "3";
    g.Apply(3, Forward1, 2);
    EXPECT_EQ(g.game.CurrentStage, 2);
    EXPECT_EQ(g.game.ReachedStage, 3);
    EXPECT_EQ(g.Setting(g.stageFile, "stage"), "3");

    // Below what this copy reaches, the stored stage is raised as usual.
    g.store.entries[{g.stageFile, "stage"}] = "-5";
    g.game.ReachedStage = 2;
    g.Apply(3, Forward1, 2);
    EXPECT_EQ(g.game.CurrentStage, 3);
    EXPECT_EQ(g.game.ReachedStage, 3);
    EXPECT_EQ(g.Setting(g.stageFile, "stage"), "3");
}

TEST(StageClear, LastStageOfTheSetLeadsBackToStage1) {
    SimGame g({OpenField(QStringLiteral("first")), HomeStretch()});
    ClearStage(g, 2);

    std::vector<QString> kinds;
    for (const auto& s : g.host.shown) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, (std::vector<QString>{"message", "allcleared"}));
    EXPECT_EQ(g.host.TextsOf("allcleared"), std::vector<QString>{g.stageFile});
    EXPECT_EQ(g.game.CurrentStage, 1);
    EXPECT_TRUE(g.game.WindowCaption.startsWith("ピコタルン #1: first"));
    EXPECT_EQ(g.game.ReachedStage, 1);
    EXPECT_EQ(g.Setting(g.stageFile, "stage"), "");
    EXPECT_EQ(g.Setting(g.stageFile, "2"), "1");  // the best of the last stage is kept
}

TEST(StageClear, ReachedStageOnlyRises) {
    SimGame g({OpenField(), HomeStretch(), HomeStretch()});
    g.game.ReachedStage = 3;
    ClearStage(g, 2);
    EXPECT_EQ(g.game.CurrentStage, 3);
    EXPECT_EQ(g.game.ReachedStage, 3);
    EXPECT_EQ(g.Setting(g.stageFile, "stage"), "");
}

TEST(StageClear, StartingAtHomeClearsWithTheFirstCard) {
    StageData allHome = HomeStretch();
    allHome.cats[3].cell = CellAt(5, 3);
    SimGame g({allHome, OpenField()});
    ASSERT_TRUE(g.Load(1));
    EXPECT_EQ(g.game.board.catsHome, 4);
    EXPECT_TRUE(g.host.shown.empty());
    g.Apply(0, TurnRight);
    EXPECT_EQ(g.host.TextsOf("message").size(), 1u);
    EXPECT_EQ(g.game.CurrentStage, 2);
}

TEST(StageClear, ClearOfStage32767EndsTheSet) {
    SimGame g({OpenField(QStringLiteral("first"))});
    ASSERT_TRUE(WriteStageRecord(g.stageFile, 32767, EncodeRecord(HomeStretch())));
    ClearStage(g, 32767);
    EXPECT_EQ(g.host.TextsOf("allcleared").size(), 1u);
    EXPECT_EQ(g.game.CurrentStage, 1);
    EXPECT_TRUE(g.game.WindowCaption.startsWith("ピコタルン #1: first"));
}

}  // namespace
}  // namespace piko
