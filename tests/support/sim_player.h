// A person playing one stage on the simulated clock, as the stage proofs and the
// solver model one: the stage comes up after the clear of the stage before, on
// any of the four wanderer phases; the player reads the board, then drops each
// card on its cat some time after the previous move has ended.
//
//   PlayerGame g(stageFile, 11, /*startPhase=*/2);
//   g.Wait(2500);                      // reading the board
//   g.DropCard(entry);                 // Played, Cleared, Lost or NotDealt
//   g.Wait(1000);
//
// The game copies as one piece with its host and store, so a search can branch.
#pragma once

#include <QString>
#include <array>
#include <compare>
#include <cstdint>
#include <vector>

#include "game/game.h"
#include "sim_host.h"

namespace piko {

// The person the shipped stages are proved for, in milliseconds: the first card
// comes 1 to 5 s after the board is ready, each next one 0.75 to 2 s after the
// previous move has ended, give or take a jitter of 100 ms per card (so any wait
// from 0.65 to 2.1 s); and once in a stage the player may stop to think, so that
// one card, any one after the first, comes up to 5 s after the move before it.
namespace person {
constexpr int kFirstReadingMinMs = 1000;
constexpr int kFirstReadingMaxMs = 5000;
constexpr int kPaceMinMs = 750;
constexpr int kPaceMaxMs = 2000;
constexpr int kJitterMs = 100;
constexpr int kThinkMaxMs = 5000;
constexpr int16_t kPhases = 4;
}  // namespace person

// Everything of a game that the player's timing changes: the wanderers, their
// phase and how far the timer is from its next tick. Wanderers never move cats or
// boxes, so games that only differ in timing differ only here.
struct WandererClock {
    std::array<int16_t, 3 * kWandererSlots + 2> values{};
    auto operator<=>(const WandererClock&) const = default;
};

class PlayerGame {
  public:
    // Loads `stage` as a clear of the stage before loads it: inside the last move's
    // handler, with `startPhase` carried over in AnimPhase, `loadAfterTickMs` after
    // a tick of the timer.
    PlayerGame(const QString& stageFile, int16_t stage, int16_t startPhase,
               int loadAfterTickMs = 0);
    PlayerGame(const PlayerGame& other);
    PlayerGame& operator=(const PlayerGame&) = delete;

    MemorySettingsStore store;
    SimHost host;
    Game game;
    const int16_t stage;

    // The stage was found, and its board became live without a cat being caught.
    bool ready() const { return ready_; }

    // The player reads the board for `ms`; false when a wanderer caught a cat meanwhile.
    bool Wait(int64_t ms);

    enum class Drop { Played, Cleared, Lost, NotDealt };
    // Drops the card of a move-log entry on its cat now; the move has ended when
    // this returns. NotDealt: the slot holds another kind or the board is not
    // live, and nothing was played.
    Drop DropCard(int16_t entry);

    WandererClock Clock() const;
    void SetClock(const WandererClock& clock);

  private:
    bool ready_ = false;
};

// The waits of one person before each card of a plan: the first reading, then
// `paceMs` plus a jitter in [-jitterMs, jitterMs] drawn from `seed`.
std::vector<int> PersonWaits(int firstReadingMs, int paceMs, int jitterMs, uint32_t seed,
                             size_t cards);

struct PlanRun {
    bool cleared = false;  // by the last move and not before
    int turns = 0;         // moves played
    QString failure;       // why not, for a test's message
};
// Plays `moves` from a fresh load of `stage` on `startPhase`, waiting waits[i]
// before move i.
PlanRun PlayPlan(const QString& stageFile, int16_t stage, int16_t startPhase,
                 const std::vector<int>& waits, const std::vector<int16_t>& moves);

}  // namespace piko
