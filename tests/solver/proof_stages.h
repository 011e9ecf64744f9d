// Small stages for testing the solver's proof and its design rules, and the
// plans a person would play on them, built on each stage's own deal.
#pragma once

#include <algorithm>
#include <vector>

#include "sim_game.h"
#include "sim_player.h"

namespace piko {

// A ring corridor round a block of wall, 36 cells long, with a blue wanderer
// running round it clockwise. Cat 0 stands on the ring at (1,5) facing its
// goal at (2,5), one cell into the block: any forward card takes it home and
// out of reach. The other cats sit on their goals in closed cells of the
// block, where any card leaves them as they are. The wanderer reaches cat 0 at
// its `moves`-th move; a stage that starts on phase 3 makes that move
// (moves - 1) * 2 s after the board is ready, and the other phases later.
inline StageData Ring(int moves) {
    StageData stage = StageFromMap(
        {
            "############",
            "#..........#",
            "#.###1####.#",
            "#.########.#",
            "#.##2#####.#",
            "#.########.#",
            "#.##3#####.#",
            "#.########.#",
            "#.##4#####.#",
            "#.########.#",
            "#..........#",
            "############",
        },
        {{CellAt(1, 5), Down}, {CellAt(4, 4), Up}, {CellAt(6, 4), Up}, {CellAt(8, 4), Up}}, {},
        QStringLiteral("ring"));
    // The ring clockwise from (1,1), with the direction a wanderer leaves each cell in.
    std::vector<Wanderer> ring;
    for (int c = 1; c < 10; ++c) ring.push_back({CellAt(1, c), Right, BlueWanderer});
    for (int r = 1; r < 10; ++r) ring.push_back({CellAt(r, 10), Down, BlueWanderer});
    for (int c = 10; c > 1; --c) ring.push_back({CellAt(10, c), Left, BlueWanderer});
    for (int r = 10; r > 1; --r) ring.push_back({CellAt(r, 1), Up, BlueWanderer});
    const int cat = 4;  // (1,5)
    const int size = static_cast<int>(ring.size());
    stage.wanderers[0] = ring[static_cast<size_t>(((cat - moves) % size + size) % size)];
    return stage;
}

// The ring with cat 0 at (3,7) in the block, facing up at a box at (2,7) that
// it can push onto the ring; its goal is at (2,8), right of the box. The
// wanderer starts at (1,5) and passes (1,7), behind the box, at its second
// move: there it blocks the push.
inline StageData BoxOnTheRing() {
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#.#####b1#.#",
            "#.#####.##.#",
            "#.##2#####.#",
            "#.########.#",
            "#.##3#####.#",
            "#.########.#",
            "#.##4#####.#",
            "#.########.#",
            "#..........#",
            "############",
        },
        {{CellAt(3, 7), Up}, {CellAt(4, 4), Up}, {CellAt(6, 4), Up}, {CellAt(8, 4), Up}},
        {{CellAt(1, 5), Right, BlueWanderer}}, QStringLiteral("box on the ring"));
}

// The cat that sits on its goal in a closed cell: a card played on it only
// passes the time.
constexpr int16_t kIdleCat = 1;

// One card of a plan: its cat and the kinds that serve; no kinds: any card.
struct PlanStep {
    int16_t cat = kIdleCat;
    std::vector<int16_t> kinds = {};
};

inline const std::vector<int16_t> kForwardKinds = {Forward1, Forward2, Forward3, Forward4,
                                                   ForwardUntilStopped};

// The plan of `steps` on the deal of `stage`: each step takes the first card of
// the hand that serves. With `mayWait`, a card that is not in the hand yet is
// waited for by playing cards on the idle cat. Empty when a card is missing.
inline std::vector<int16_t> DealtPlan(const QString& stageFile, int16_t stage,
                                      const std::vector<PlanStep>& steps, bool mayWait = false) {
    const PlayerGame probe(stageFile, stage, 0);
    if (!probe.ready()) return {};
    CommandPanel panel = probe.game.panel;
    DealGenerator generator = probe.game.generator;
    const CommandWeights weights = probe.game.commandWeights;
    std::vector<int16_t> plan;
    const auto play = [&](int16_t cat, int16_t slot) {
        plan.push_back(MoveLogEntry{cat, slot, panel.slots[slot].kind}.value());
        ShiftCommandQueue(panel, slot, generator, weights);
    };
    for (const PlanStep& step : steps) {
        for (int waited = 0;; ++waited) {
            int16_t slot = 0;
            while (slot < kHandSlots && !step.kinds.empty() &&
                   std::find(step.kinds.begin(), step.kinds.end(), panel.slots[slot].kind) ==
                       step.kinds.end())
                ++slot;
            if (slot < kHandSlots) {
                play(step.cat, slot);
                break;
            }
            if (!mayWait || waited == 20) return {};
            play(kIdleCat, 0);
        }
    }
    return plan;
}

// `cards` cards on the idle cat, then cat 0 home.
inline std::vector<PlanStep> IdleThenHome(int cards) {
    std::vector<PlanStep> steps(static_cast<size_t>(cards));
    steps.push_back({0, kForwardKinds});
    return steps;
}

}  // namespace piko
