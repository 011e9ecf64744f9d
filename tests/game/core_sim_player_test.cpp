// The simulated person that the stage proofs and the solver play with.
#include <gtest/gtest.h>

#include "core_stages.h"
#include "sim_player.h"

namespace piko {
namespace {

// Where the timer stands once a stage is ready does not depend on when the
// stage was loaded between two ticks: the banner lets two ticks pass, they
// coalesce into one as the board becomes ready, and the grid starts there.
TEST(SimPlayer, TheTickGridStartsWhereTheBoardIsReady) {
    SimGame files({Ambush(6)});
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        SCOPED_TRACE(phase);
        const PlayerGame onTick(files.stageFile, 1, phase, 0);
        ASSERT_TRUE(onTick.ready());
        EXPECT_EQ(onTick.game.AnimPhase, (phase + 1) % 4);
        EXPECT_EQ(onTick.host.nextTickAt() - onTick.host.now(), SimHost::kTickMs);
        for (int after : {1, 125, 250, 375, 499}) {
            const PlayerGame later(files.stageFile, 1, phase, after);
            EXPECT_EQ(later.Clock(), onTick.Clock()) << "loaded " << after << " ms after a tick";
        }
    }
}

// At start-up the stage loads inside a tick, which then ticks once more: the
// same board and timer as a clear's load from the next phase.
TEST(SimPlayer, TheLoadOnATickIsAnotherStartingPhase) {
    SimGame g({Ambush(6)});
    g.game.AnimPhase = 1;
    g.game.TitlePhase = TitleClosed;
    g.host.RunUntil(SimHost::kTickMs);
    g.host.RunDue();  // the tick's handler has returned
    ASSERT_TRUE(g.game.Playing);
    const PlayerGame cleared(g.stageFile, 1, 2);
    EXPECT_EQ(g.game.AnimPhase, cleared.game.AnimPhase);
    EXPECT_EQ(g.game.board.wanderers, cleared.game.board.wanderers);
    EXPECT_EQ(g.host.nextTickAt() - g.host.now(), SimHost::kTickMs);
}

TEST(SimPlayer, ACatCaughtWhileThePlayerReadsEndsTheRun) {
    SimGame files({Ambush(3)});  // the wanderer drops onto cat 0 at its first move
    PlayerGame g(files.stageFile, 1, 0);
    ASSERT_TRUE(g.ready());
    EXPECT_TRUE(g.Wait(1000));  // phase 1 at the ready, 3 after two more ticks
    EXPECT_FALSE(g.Wait(500));  // phase 0: the wanderer moves onto the cat
    // From phase 3 the first move comes as the board becomes ready.
    EXPECT_FALSE(PlayerGame(files.stageFile, 1, 3).ready());
}

// Four cats on their goals, each facing a wall: any card but Back1 clears.
StageData AllHome() {
    StageData stage = HomeStretch(QStringLiteral("all home"));
    stage.cats[3] = {CellAt(5, 3), Right};
    for (const Cat& cat : stage.cats) stage.codes[cat.cell + 1] = Wall;
    return stage;
}

// A clear is told by the stage that follows it, also when the set starts over.
TEST(SimPlayer, AClearIsSeenByTheNextStageLoading) {
    for (size_t stages : {1, 2}) {
        SCOPED_TRACE(stages);
        SimGame files(std::vector<StageData>(stages, AllHome()));
        PlayerGame probe(files.stageFile, 1, 0);
        ASSERT_TRUE(probe.ready());
        int16_t entry = -1;
        for (int16_t slot = 0; slot < kHandSlots && entry < 0; ++slot) {
            const int16_t kind = probe.game.panel.slots[slot].kind;
            if (kind != Back1) entry = MoveLogEntry{0, slot, kind}.value();
        }
        ASSERT_GE(entry, 0);
        const std::vector<int> waits = PersonWaits(1000, 1000, 100, 1, 2);
        const PlanRun run = PlayPlan(files.stageFile, 1, 0, waits, {entry});
        EXPECT_TRUE(run.cleared) << run.failure.toStdString();
        EXPECT_EQ(run.turns, 1);
        const PlanRun tooLong = PlayPlan(files.stageFile, 1, 0, waits, {entry, entry});
        EXPECT_FALSE(tooLong.cleared);
        EXPECT_EQ(tooLong.turns, 1);
    }
}

TEST(SimPlayer, ACardThatIsNotDealtIsNotPlayed) {
    SimGame files({AllHome()});
    PlayerGame g(files.stageFile, 1, 0);
    const int16_t kind = g.game.panel.slots[0].kind;
    const int16_t other = static_cast<int16_t>((kind + 1) % 9);
    EXPECT_EQ(g.DropCard(MoveLogEntry{0, 0, other}.value()), PlayerGame::Drop::NotDealt);
    EXPECT_EQ(g.DropCard(MoveLogEntry{0, kHandSlots, kind}.value()), PlayerGame::Drop::NotDealt);
    EXPECT_EQ(g.game.TurnCount, 0);
}

TEST(SimPlayer, PersonWaitsKeepThePaceWithinTheJitter) {
    const std::vector<int> waits = PersonWaits(2500, 1000, 100, 7, 50);
    ASSERT_EQ(waits.size(), 50u);
    EXPECT_EQ(waits[0], 2500);
    bool varied = false;
    for (size_t i = 1; i < waits.size(); ++i) {
        EXPECT_GE(waits[i], 900);
        EXPECT_LE(waits[i], 1100);
        varied = varied || waits[i] != waits[1];
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(PersonWaits(2500, 1000, 100, 7, 50), waits);
}

}  // namespace
}  // namespace piko
