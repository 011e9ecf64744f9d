// A long soak on the simulated clock: a day and more of ticks and thousands of
// random plays, menu items and replays across stage loads, deaths, retries and
// clears. After every event the game's state must be in range; at the end
// every stored best must have its log. LeakSanitizer watches the sanitizer
// build; the normal build checks that the heap did not grow.
#include <gtest/gtest.h>
#include <malloc.h>

#include <map>

#include "system_stages.h"

namespace piko {
namespace {

// A player who always retries, and answers the stage number once with a chosen
// one; asked again (the number was out of range) he cancels.
class SoakHost : public SimHost {
  public:
    int16_t AskQuestion(const QString& message, const QString& caption) override {
        AnswerQuestion(1, thinkMs);
        return SimHost::AskQuestion(message, caption);
    }
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        AnswerInput(stageAnswered ? QString() : stageAnswer, thinkMs);
        stageAnswered = true;
        return SimHost::InputBox(prompt, title, defaultText);
    }
    int thinkMs = 300;
    QString stageAnswer = QStringLiteral("1");
    bool stageAnswered = false;
};

// The soak's own generator, so that every run plays the same game.
class Dice {
  public:
    int Roll(int sides) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(sides));
    }

  private:
    uint64_t state_ = 20240601;
};

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void ExpectInRange(const Game& game, int round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_GE(game.AnimPhase, 0);
    ASSERT_LE(game.AnimPhase, 3);
    ASSERT_FALSE(game.Busy);
    ASSERT_FALSE(game.Moving);
    ASSERT_EQ(game.menus, GameMenus{});
    ASSERT_GE(game.SelectedSlot, -1);
    ASSERT_LT(game.SelectedSlot, kHandSlots);
    ASSERT_GE(game.CurrentStage, 1);
    ASSERT_LE(game.CurrentStage, 4);
    ASSERT_GE(game.ReachedStage, 1);
    ASSERT_LE(game.ReachedStage, 4);
    ASSERT_GE(game.BestTurns, 0);
    ASSERT_LE(game.BestTurns, kNoBest);
    ASSERT_GE(game.TurnCount, 0);
    ASSERT_EQ(game.LabelTurn, QString::number(game.TurnCount));
    ASSERT_GE(game.MoveLogLength, 0);
    const int recorded = std::min<int>(game.MoveLogLength, kRecordedMoves);
    for (int i = 0; i < recorded; ++i) {
        const MoveLogEntry move = MoveLogEntry::Decode(game.MoveLog[i]);
        ASSERT_TRUE(move.cat >= 0 && move.cat <= 3 && move.slot >= 0 && move.slot < kHandSlots &&
                    move.kind >= 0 && move.kind < kCommandKinds)
            << "entry " << i << " = " << game.MoveLog[i];
    }
    int home = 0;
    for (int16_t c = 0; c < kCatCount; ++c) {
        const Cat& cat = game.board.cats[c];
        ASSERT_TRUE(cat.cell >= 0 && cat.cell < kCellCount) << "cat " << c;
        ASSERT_TRUE(cat.direction >= 0 && cat.direction <= 3) << "cat " << c;
        if (game.board.cells[cat.cell].code == GoalOf(c)) ++home;
    }
    ASSERT_EQ(game.board.catsHome, home);
    for (int16_t j = 0; j < kWandererSlots; ++j) {
        const Wanderer& w = game.board.wanderers[j];
        if (!w.present()) continue;
        ASSERT_TRUE(IsEnterableForWanderer(game.board.cells[w.cell].code)) << "wanderer " << j;
        ASSERT_TRUE(w.direction >= 0 && w.direction <= 3) << "wanderer " << j;
    }
    for (const CommandSlot& slot : game.panel.slots)
        ASSERT_TRUE(slot.kind >= 0 && slot.kind < kCommandKinds);
}

TEST(Soak, ThousandsOfCommandsOverADayOfTicks) {
    constexpr int kRounds = 20000;
    SimGame g({OneStepHome(), Prowl(), OneStepHome(QStringLiteral("again")), Runway()});
    SoakHost host;
    g.game.Rebind(host, g.store);
    host.Attach(g.game);
    g.game.TitlePhase = GameRunning;
    ASSERT_TRUE(g.Load(1));

    Dice dice;
    size_t heapAtStart = 0;
    int plays = 0, loads = 0, live = 0;
    std::map<QString, int> seen;
    for (int round = 0; round < kRounds; ++round) {
        if (round == kRounds / 4) heapAtStart = HeapInUse();
        // Now and then the player leaves the board alone for half an hour.
        const int64_t wait = round % 200 == 199 ? 30 * 60 * 1000 : dice.Roll(3000);
        const int64_t at = host.now() + wait;
        const int action = dice.Roll(100);
        const int16_t cat = static_cast<int16_t>(dice.Roll(kCatCount));
        const int16_t slot = static_cast<int16_t>(dice.Roll(kPanelSlots));
        const bool byDrop = dice.Roll(2) == 0;
        host.thinkMs = dice.Roll(2000);
        host.stageAnswer = QString::number(1 + dice.Roll(4));
        host.stageAnswered = false;
        host.At(at, [&] {
            Game& game = g.game;
            if (action < 85) {
                ++plays;
                const bool dragging = game.Command_MouseDown(slot);
                if (byDrop && dragging) {
                    game.Field_Drop(game.board.cats[cat].cell, slot);
                } else {
                    game.Field_Click(game.board.cats[cat].cell);
                }
            } else if (action < 91) {
                game.MenuReplayRecord_Click();
            } else if (action < 95) {
                ++loads;
                game.MenuStart_Click();
            } else {
                ++loads;
                game.MenuStageNo_Click();
            }
        });
        host.RunUntil(at);
        ExpectInRange(g.game, round);
        if (testing::Test::HasFatalFailure()) return;
        // The test's own records of what was shown, not the game's.
        for (const auto& shown : host.shown) ++seen[shown.kind];
        if (g.game.Playing) ++live;
        host.shown.clear();
        host.pauses.clear();
        g.store.writes.clear();
    }

    // It went through clears, deaths and retries, replays and missing logs.
    EXPECT_GT(seen["message"], 100);
    EXPECT_GT(seen["question"], 100);
    EXPECT_GT(seen["box"], 100);
    EXPECT_GT(live, kRounds / 2);
    EXPECT_GT(host.now(), int64_t{24} * 3600 * 1000);
    EXPECT_GT(plays, 15000);
    EXPECT_GT(loads, 1500);
    EXPECT_EQ(g.game.ReachedStage, 4);
    // Every best that was stored has a log of as many moves.
    int bests = 0;
    for (int16_t stage = 1; stage <= 4; ++stage) {
        const QString best = g.Setting(g.stageFile, QString::number(stage));
        if (best.isEmpty()) continue;
        ++bests;
        const MoveLogReadResult log = ReadMoveLog(g.LogPath(stage));
        EXPECT_EQ(log.status, LogStatus::Ok) << "stage " << stage;
        EXPECT_EQ(QString::number(log.length), best) << "stage " << stage;
    }
    EXPECT_EQ(bests, 3);
    // Allocator noise aside, a long game holds no more memory than a short one.
    const size_t heapAtEnd = HeapInUse();
    EXPECT_LT(heapAtEnd, heapAtStart + 256 * 1024)
        << "heap grew from " << heapAtStart << " to " << heapAtEnd << " bytes";
}

}  // namespace
}  // namespace piko
