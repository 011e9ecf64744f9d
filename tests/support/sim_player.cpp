/*
 * Plays one stage as a person would, by waiting on the simulated clock and dropping the cards of a
 * move log. The host is set to end the program at the retry question, so a lost cat arrives as
 * ProgramEnded, which Wait and DropCard turn into plain results. After either reports a loss, the
 * attempt is over. PlayPlan runs a whole plan this way on a fresh game, while the copy
 * constructor, Clock and SetClock let a search branch and compare positions.
 */
#include "sim_player.h"

#include <random>

namespace piko {

PlayerGame::PlayerGame(const QString& stageFile, int16_t stage_, int16_t startPhase,
                       int loadAfterTickMs)
    : game(host, store), stage(stage_) {
    host.Attach(game);
    host.keepRecords = false;
    host.closeAtQuestion = true;
    // A best of 0 is never beaten, so a clear writes no record and no move log
    // beside the stage set.
    store.entries[{stageFile, QString::number(stage)}] = QStringLiteral("0");
    game.StageFile = stageFile;
    game.CurrentStage = stage;
    game.AnimPhase = startPhase;
    game.TitlePhase = GameRunning;  // running: a tick loads nothing
    // The first tick comes at 500, so a loadAfterTickMs of 200 loads the stage at 700 with the
    // next tick 300 ms away.
    host.RunUntil(SimHost::kTickMs + loadAfterTickMs);
    if (!game.LoadStage()) return;
    try {
        host.RunDue();  // the handler that loaded the stage has returned
    } catch (const ProgramEnded&) {
        return;  // a cat was caught as the board became ready
    }
    ready_ = true;
}

PlayerGame::PlayerGame(const PlayerGame& other)
    : store(other.store),
      host(other.host),
      game(other.game),
      stage(other.stage),
      ready_(other.ready_) {
    // The copied host still points at the other game, and the copied game at the other host and
    // store. Both links must be renewed, or the two games would drive each other.
    host.Attach(game);
    game.Rebind(host, store);
}

bool PlayerGame::Wait(int64_t ms) {
    try {
        host.RunFor(ms);
    } catch (const ProgramEnded&) {
        return false;
    }
    return true;
}

PlayerGame::Drop PlayerGame::DropCard(int16_t entry) {
    const MoveLogEntry move = MoveLogEntry::Decode(entry);
    // All refusals come before the drop, so NotDealt leaves the game unchanged; the slot is
    // checked here before it indexes the panel.
    if (!move.playable() || move.slot >= kHandSlots) return Drop::NotDealt;
    if (!game.Playing || game.Busy || game.panel.slots[move.slot].kind != move.kind)
        return Drop::NotDealt;
    try {
        game.Field_Drop(game.board.cats[move.cat].cell, move.slot);
        // A clear loads the next stage inside the handler (or stage 1 after the
        // last one), which also starts a new attempt.
        if (game.CurrentStage != stage || game.TurnCount == 0) return Drop::Cleared;
        // Ticks that fell due during the move's pauses still belong to the move, so a cat caught
        // by one of them counts as Lost.
        host.RunDue();
    } catch (const ProgramEnded&) {
        return Drop::Lost;
    }
    return Drop::Played;
}

WandererClock PlayerGame::Clock() const {
    WandererClock clock;
    size_t i = 0;
    for (int j = 0; j < kWandererSlots; ++j) {
        const Wanderer& w = game.board.wanderers[j];
        clock.values[i++] = w.cell;
        clock.values[i++] = w.direction;
        clock.values[i++] = w.kind;
    }
    clock.values[i++] = game.AnimPhase;
    // The time to the next tick is stored, not its absolute time, so games at different times can
    // compare equal: a tick at 1500 seen at 1200 and one at 9500 seen at 9200 both give 300.
    clock.values[i++] = static_cast<int16_t>(host.nextTickAt() - host.now());
    return clock;
}

void PlayerGame::SetClock(const WandererClock& clock) {
    // The values must be read in the order Clock writes them: three per wanderer, then the phase,
    // then the time to the tick.
    size_t i = 0;
    for (int j = 0; j < kWandererSlots; ++j) {
        Wanderer& w = game.board.wanderers[j];
        w.cell = clock.values[i++];
        w.direction = clock.values[i++];
        w.kind = clock.values[i++];
    }
    game.AnimPhase = clock.values[i++];
    host.SetNextTickIn(clock.values[i++]);
}

std::vector<int> PersonWaits(int firstReadingMs, int paceMs, int jitterMs, uint32_t seed,
                             size_t cards) {
    // The raw engine output, not a standard distribution: every platform draws the
    // same jitter for a seed.
    std::mt19937 engine(seed);
    std::vector<int> waits;
    for (size_t i = 0; i < cards; ++i) {
        // A jitterMs of 100 gives 0 to 200 here and -100 to 100 after the subtraction below, so a
        // pace of 750 waits 650 to 850 ms. A number is drawn for the first card too, though its
        // wait ignores it. jitterMs must not be negative.
        const int jitter = static_cast<int>(engine() % static_cast<uint32_t>(2 * jitterMs + 1));
        waits.push_back(i == 0 ? firstReadingMs : paceMs + jitter - jitterMs);
    }
    return waits;
}

PlanRun PlayPlan(const QString& stageFile, int16_t stage, int16_t startPhase,
                 const std::vector<int>& waits, const std::vector<int16_t>& moves) {
    PlanRun run;
    PlayerGame g(stageFile, stage, startPhase);
    if (!g.ready()) {
        run.failure = QStringLiteral("the stage does not load, or a cat is caught at once");
        return run;
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        const QString at = QStringLiteral(" at move %1").arg(i + 1);
        // Moves beyond the end of `waits` are played without waiting.
        if (!g.Wait(i < waits.size() ? waits[i] : 0)) {
            run.failure = QStringLiteral("a cat was caught while the player waited") + at;
            return run;
        }
        const PlayerGame::Drop drop = g.DropCard(moves[i]);
        if (drop == PlayerGame::Drop::NotDealt) {
            run.failure = QStringLiteral("the card is not dealt") + at;
            return run;
        }
        if (drop == PlayerGame::Drop::Lost) {
            run.failure = QStringLiteral("a cat died") + at;
            return run;
        }
        // A move that loses a cat is not counted. A plan of five moves that clears at the third
        // ends with turns 3, cleared false and a failure text.
        run.turns = static_cast<int>(i + 1);
        if (drop == PlayerGame::Drop::Cleared) {
            run.cleared = i + 1 == moves.size();
            if (!run.cleared) run.failure = QStringLiteral("cleared early") + at;
            return run;
        }
    }
    run.failure = QStringLiteral("not cleared after the last move");
    return run;
}

}  // namespace piko
