// Searches the moves of one stage for a plan that a person can play (see
// tests/support/sim_player.h): every cat with every hand card, and each move kept
// only if it is safe at every timing the person may take. A search state is the
// board, which timing never changes, together with the set of timings the
// player may have reached it with. A beam of the most promising states per turn
// keeps the search finite; within the beam the first clear found is the one with
// the fewest turns.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace piko {

// The committed plan of `stage` in a solutions folder: stageNN.log.
QString SolutionPath(const QString& folder, int stage);

struct SearchLimits {
    int maxTurns = 60;
    int beamWidth = 1000;
    int threads = 8;
    double maxSeconds = 600;
};

struct SearchResult {
    bool solved = false;
    std::vector<int16_t> moves;  // move log entries
    int turnsSearched = 0;       // the depth reached
    long long statesExpanded = 0;
    bool beamCut = false;   // some states were dropped: a shorter plan may exist
    bool timedOut = false;  // stopped by maxSeconds
};

SearchResult SearchStage(const QString& stageFile, int16_t stage, const SearchLimits& limits);

struct PlanProof {
    bool holds = false;      // clears with its last move at every sampled timing
    QString failure;         // otherwise, the first move that fails and why
    size_t mostTimings = 0;  // the largest set of distinct timings met on the way
};

// Plays `moves` from all four starting phases at every sampled timing.
PlanProof ProvePlan(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves);

// The even paces at which a plan clears: the same gap before every card after
// the first, no jitter, from every phase and every sampled first reading.
struct PaceRange {
    int fastestMs = 0;  // 0: no sampled pace clears
    int slowestMs = 0;
    bool everyPaceBetween = false;  // every sampled pace from fastest to slowest clears
};

// Samples the gaps on the timing lattice between these, far beyond the
// person's range on both sides.
constexpr int kEvenPaceMinMs = 300;
constexpr int kEvenPaceMaxMs = 3000;
PaceRange EvenPaces(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves);

// The steady player the design rules and the think report are measured with:
// the first card after 3 s of reading, every next one 1 s after the move before.
constexpr int kSteadyReadingMs = 3000;
constexpr int kSteadyPaceMs = 1000;
// A player who stops this long somewhere in a wanderer stage should lose a cat.
constexpr int kStopMs = 30000;

// Two rules of stage design, checked on a plan played by the steady player.
struct PlanRules {
    bool played = false;  // the steady player clears with the plan from every phase
    QString failure;      // otherwise why not
    int cards = 0;
    // Turns on the spot, and cards that leave the board and the cats as they were.
    int idleCards = 0;
    bool wanderers = false;
    // The first card before which stopping kStopMs instead of the pace loses a
    // cat from each of the four phases; 0 when there is none.
    int stopLosesAt = 0;

    // At most half of the cards turn on the spot or do nothing.
    bool idleRuleHolds() const { return played && 2 * idleCards <= cards; }
    // In a stage with wanderers, a long stop somewhere costs a cat.
    bool stopRuleHolds() const { return played && (!wanderers || stopLosesAt > 0); }
    bool holds() const { return idleRuleHolds() && stopRuleHolds(); }
};
PlanRules CheckRules(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves);

// The longest think the plan survives: the steady player stops for the pace
// plus up to this many ms before any one card after the first, and still
// clears from every phase; sampled on the timing lattice up to kStopMs. -1 when
// the steady player does not clear at all.
int LongestThink(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves);

// How long after the board is ready a player who plays nothing first loses a
// cat, the earliest over the four phases; 0 when none is lost within `limitMs`.
constexpr int kIdleLimitMs = 120000;
int FirstLossWhenIdle(const QString& stageFile, int16_t stage, int limitMs = kIdleLimitMs);

}  // namespace piko
