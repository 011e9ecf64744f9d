// Every shipped stage is clearable: its committed solution, played through the
// game as a player with no thinking time would play it (each card dropped on
// its cat as soon as the previous move has ended, the wanderers moving on the
// clock in between), clears it with its last move and in exactly its turns.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "game/game.h"
#include "sim_host.h"
#include "stage_set_files.h"
#include "stages/move_log.h"

namespace piko {
namespace {

class StageSolution : public testing::TestWithParam<int> {};

int ClearMessages(const SimHost& host) {
    int n = 0;
    for (const QString& text : host.TextsOf("message"))
        if (text.startsWith(QStringLiteral("ステージクリア!!"))) ++n;
    return n;
}

TEST_P(StageSolution, ClearsTheStageInExactlyItsTurns) {
    const int stage = GetParam();
    const int lastStage = static_cast<int>(BuiltStageNumbers().size());
    const MoveLogReadResult solution = ReadMoveLog(SolutionPath(stage));
    ASSERT_EQ(solution.status, LogStatus::Ok) << SolutionPath(stage).toStdString();
    ASSERT_GT(solution.length, 0);

    // A copy of the set, so that the new best and its log land in a scratch folder.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stageFile = dir.filePath(QStringLiteral("pikotaru.dat"));
    ASSERT_TRUE(QFile::copy(BuiltStageSet(), stageFile));

    SimHost host;
    MemorySettingsStore store;
    Game game(host, store);
    host.Attach(game);
    game.StageFile = stageFile;
    game.CurrentStage = static_cast<int16_t>(stage);
    // The title has just closed: the first tick loads the stage.
    game.TitlePhase = 1;
    host.RunUntil(SimHost::kTickMs);
    ASSERT_TRUE(game.Playing);

    for (int i = 0; i < solution.length; ++i) {
        const int16_t entry = solution.entries[i];
        const int16_t cat = static_cast<int16_t>(entry / 4096);
        const int16_t slot = static_cast<int16_t>((entry / 16) % 16);
        const int16_t kind = static_cast<int16_t>(entry % 16);
        host.RunDue();  // the handler of the previous move has returned
        ASSERT_EQ(ClearMessages(host), 0) << "cleared before move " << i + 1;
        ASSERT_TRUE(game.Playing) << "board not live before move " << i + 1;
        ASSERT_EQ(game.TurnCount, i);
        ASSERT_EQ(game.panel.slots[slot].kind, kind) << "the deal differs at move " << i + 1;
        try {
            game.Field_Drop(game.board.cats[cat].cell, slot);
        } catch (const UnexpectedDialog& e) {
            FAIL() << "move " << i + 1 << ": " << e.what();
        }
    }
    ASSERT_EQ(ClearMessages(host), 1);
    // The clear recorded the solution's turn count as the stage's first best.
    EXPECT_EQ(store.ReadSetting(stageFile, QString::number(stage), QString()),
              QString::number(solution.length));
    if (stage < lastStage) {
        EXPECT_EQ(game.CurrentStage, stage + 1);
        EXPECT_TRUE(host.TextsOf("allcleared").empty());
    } else {
        // The all-stages-cleared dialog names this set, and play starts again at stage 1.
        EXPECT_EQ(host.TextsOf("allcleared"), std::vector<QString>{stageFile});
        EXPECT_EQ(game.CurrentStage, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageSolution, testing::ValuesIn(BuiltStageNumbers()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "stage" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace piko
