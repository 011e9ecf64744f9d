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

// Samples the gaps on the timing lattice from 300 ms to 3 s.
PaceRange EvenPaces(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves);

}  // namespace piko
