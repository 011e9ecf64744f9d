// Replaying the best record of a stage.
#include <gtest/gtest.h>

#include <QFile>

#include "core_stages.h"

namespace piko {
namespace {

void WriteLog(SimGame& g, std::vector<int16_t> entries) {
    ASSERT_TRUE(WriteMoveLog(g.LogPath(1), entries.data(), static_cast<int16_t>(entries.size())));
}

bool AllMenus(const Game& game, bool on) {
    return game.menus == GameMenus{on, on, on, on, on};
}

TEST(Replay, RecordedClearOnAStageWithoutWanderersPlaysBackMoveForMove) {
    StageData stage = HomeStretch();
    // Facing down, the cat needs one left turn to face right and then two cells forward to its
    // goal at (5,3), so the shortest clear is two turns.
    stage.cats[3] = {CellAt(5, 1), Down};  // two cells from home, facing away
    SimGame g({stage, OpenField(QStringLiteral("second"))});
    ASSERT_TRUE(g.Load(1));
    g.Apply(3, TurnLeft, 4);
    g.Apply(3, Forward2, 0);
    ASSERT_EQ(g.game.CurrentStage, 2);
    ASSERT_EQ(g.Setting(g.stageFile, "1"), "2");

    // The clear has moved on to stage 2, so the replay has to be pointed back at the stage that
    // was recorded.
    g.game.CurrentStage = 1;
    bool busyDuringReplay = false;
    GameMenus menusDuringReplay;
    // The click returns only when the whole replay is over, so the flags must be sampled from a
    // scheduled call. 1200 ms lies past the 1000 ms banner and thus among the played turns.
    g.host.At(g.host.now() + 1200, [&] {
        busyDuringReplay = g.game.Busy;
        menusDuringReplay = g.game.menus;
    });
    g.game.MenuReplayRecord_Click();

    EXPECT_TRUE(busyDuringReplay);
    EXPECT_EQ(menusDuringReplay, (GameMenus{false, false, false, false, false}));
    // The first message comes from the recorded clear, the second from the replay. Playing back
    // the same two turns is no new record.
    EXPECT_EQ(g.host.TextsOf("message"),
              (std::vector<QString>{"ステージクリア!!\r新記録です!!", "ステージクリア!!"}));
    EXPECT_EQ(g.game.CurrentStage, 2);
    EXPECT_EQ(g.game.TurnCount, 0);
    EXPECT_FALSE(g.game.Busy);
    EXPECT_TRUE(AllMenus(g.game, true));
}

TEST(Replay, WandererCatchEndsTheReplayOnRetry) {
    SimGame g({Bystanders(1)});
    // Twelve left turns keep cat 0 on its cell and are more than get played before the catch, so
    // the log cannot run out first.
    WriteLog(g, std::vector<int16_t>(12, (MoveLogEntry{0, 0, TurnLeft}.value())));
    g.host.AnswerQuestion(1);

    g.game.MenuReplayRecord_Click();  // t = 0: reload, banner until 1000, turns from then on

    // The wanderer's first move at 2500 catches cat 1 in the pause after the
    // seventh turn; the retry reloads the stage and nothing more of the log is played.
    EXPECT_EQ(g.host.TextsOf("question").size(), 1u);
    // Turns 250 ms apart from 1000 put the seventh at 2500, together with the catch; the question
    // follows 1000 ms later.
    EXPECT_EQ(g.host.shown[0].at, 3500);
    // Seven left turns from Right would leave the cat facing Down, so Right shows both the reload
    // and that no further entry was played.
    EXPECT_EQ(g.game.board.cats[0].direction, Right);
    EXPECT_EQ(g.game.TurnCount, 0);
    EXPECT_FALSE(g.game.Busy);
    EXPECT_TRUE(AllMenus(g.game, true));
    EXPECT_EQ(g.host.now(), 4500 + 250);  // the retry's banner, then the pause it interrupted
}

TEST(Replay, NoToTheRetryEndsTheProgramAndTheReplay) {
    SimGame g({Bystanders(1)});
    WriteLog(g, std::vector<int16_t>(12, (MoveLogEntry{0, 0, TurnLeft}.value())));
    g.host.AnswerQuestion(0);

    EXPECT_THROW(g.game.MenuReplayRecord_Click(), ProgramEnded);
    // Without a retry nothing is reloaded, so the count still holds the turns played up to the
    // catch.
    EXPECT_EQ(g.game.TurnCount, 7);
    EXPECT_EQ(g.store.writes, g.GeneralEntries("1", "off"));
    EXPECT_EQ(g.host.endCount, 1);
}

TEST(Replay, MissingOrDamagedLogPlaysNothing) {
    struct Case {
        const char* content;  // nullptr: no log file
        QString message;
    };
    // The second log announces three entries but holds one; the third holds as many as it
    // announces, but the entry itself is refused.
    for (const Case& c : {Case{nullptr, "ログファイルがありません。"},
                          Case{"3\r\n1\r\n", "ログファイルが壊れています。"},
                          Case{"1\r\n20480\r\n", "ログファイルが壊れています。"}}) {
        SimGame g({OpenField()});
        if (c.content) {
            QFile log(g.LogPath(1));
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
            log.write(c.content);
        }
        // Cleared beforehand so that only the reload can make it true again.
        g.game.Playing = false;
        g.game.MenuReplayRecord_Click();

        EXPECT_EQ(g.host.TextsOf("box"), std::vector<QString>{c.message});
        EXPECT_TRUE(g.game.Playing);  // reloaded first
        EXPECT_EQ(g.CellOf(1), CellAt(8, 1));
        EXPECT_EQ(g.game.TurnCount, 0);
        EXPECT_FALSE(g.game.Busy);
        EXPECT_TRUE(AllMenus(g.game, true));
    }
}

TEST(Replay, EmptyLogLeavesTheFreshStage) {
    SimGame g({OpenField()});
    WriteLog(g, {});
    g.game.MenuReplayRecord_Click();
    // A log with no entries is valid: unlike a missing one, it brings up no message.
    EXPECT_TRUE(g.host.shown.empty());
    EXPECT_EQ(g.game.MoveLogLength, 0);
    EXPECT_TRUE(g.game.Playing);
    EXPECT_FALSE(g.game.Busy);
}

}  // namespace
}  // namespace piko
