// Searches the moves of one stage: every cat with every hand card, each move
// played as soon as the previous one has ended. A beam of the most promising
// states per turn keeps the search finite; within the beam the first clear
// found is the one with the fewest turns.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "solver_host.h"

namespace piko {

struct SearchLimits {
    int maxTurns = 40;
    int beamWidth = 20000;
    int threads = 8;
    double maxSeconds = 120;
};

struct SearchResult {
    bool solved = false;
    std::vector<int16_t> moves;  // move log entries
    int turnsSearched = 0;       // the depth reached
    long long statesExpanded = 0;
    bool beamCut = false;  // some states were dropped: a shorter solution may exist
};

SearchResult SearchStage(const QString& stageFile, int16_t stage, const SearchLimits& limits);

// Replays a move log from the start of the stage; true when the last move
// clears the stage and no earlier one does.
bool ReplayClears(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves);

}  // namespace piko
