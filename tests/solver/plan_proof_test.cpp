// The proof refuses plans that a person can fail with, each wrong in one way
// only: any narrower range of timings, or a check left out, would let one of
// them through.
#include <gtest/gtest.h>

#include "proof_stages.h"
#include "stage_search.h"

namespace piko {
namespace {

// The waits before each of `cards` cards: the first reading, a think before
// the second card (none when 0), and `pace` before every other.
std::vector<int> Waits(int reading, int think, int pace, size_t cards) {
    std::vector<int> waits(cards, pace);
    waits[0] = reading;
    if (think > 0 && cards > 1) waits[1] = think;
    return waits;
}

// The plan played from each of `phases` with `waits`.
struct Run {
    std::vector<int16_t> phases;
    std::vector<int> waits;
};
const std::vector<int16_t> kAllPhases = {0, 1, 2, 3};

struct BrokenPlan {
    const char* name;
    StageData stage;
    std::vector<PlanStep> steps;
    bool mayWait = false;              // see DealtPlan
    int refusedAt = 0;                 // the move the proof stops at
    Run fails;                         // a person who does not clear with it
    Run clears = {};                   // a person just inside a weaker proof's range, who clears
    std::vector<PlanStep> holds = {};  // a plan on the same stage that the proof accepts
};

void PrintTo(const BrokenPlan& c, std::ostream* os) {
    *os << c.name;
}

// Cat 0 on the ring is caught at the wanderer's m-th move, at (m - 1) * 2 s on
// phase 3. A card on the idle cat takes 250 ms, so cat 0 goes home at most
// 5 s + (k - 1) * 250 ms + 5 s + (k - 2) * 2.1 s after the board is ready when
// it is the k-th card: the longest reading, one think and the longest waits.
std::vector<BrokenPlan> BrokenPlans() {
    return {
        // Home at most 36.1 s, caught at 36 s; with waits of up to 2.05 s, 35.55 s.
        {.name = "OnlyAtTheLongestWaits",
         .stage = Ring(19),
         .steps = IdleThenHome(12),
         .refusedAt = 13,
         .fails = {{3}, Waits(5000, 5000, 2100, 13)},
         .clears = {kAllPhases, Waits(5000, 5000, 2050, 13)},
         .holds = IdleThenHome(11)},
        // Home at most 24.35 s: caught at 24 s on phase 3, at 24.5 s on phase 2.
        {.name = "OnlyFromPhase3",
         .stage = Ring(13),
         .steps = IdleThenHome(7),
         .refusedAt = 8,
         .fails = {{3}, Waits(5000, 5000, 2100, 8)},
         .clears = {{0, 1, 2}, Waits(5000, 5000, 2100, 8)},
         .holds = IdleThenHome(6)},
        // Caught at 8 s: a quick player is home at 3.7 s, a slower one is not.
        {.name = "OnlyAtLaterWaits",
         .stage = Ring(5),
         .steps = IdleThenHome(3),
         .refusedAt = 2,
         .fails = {kAllPhases, Waits(3000, 0, 2000, 4)},
         .clears = {kAllPhases, Waits(1000, 0, 650, 4)},
         .holds = IdleThenHome(0)},
        // On phase 3 after 2 to 4 s of reading the wanderer stands behind the box:
        // the push is blocked, and cat 0 turns and walks into the wall.
        {.name = "OnlyWhenTheWandererBlocksTheBox",
         .stage = BoxOnTheRing(),
         .steps = {{0, kForwardKinds}, {0, {TurnRight}}, {0, kForwardKinds}},
         .mayWait = true,
         .refusedAt = 1,
         .fails = {{3}, Waits(3000, 0, 1000, 12)},
         .clears = {kAllPhases, Waits(1000, 0, 1000, 12)}},
        // Home with the first card, and one more card after the clear.
        {.name = "ClearsOneCardEarly",
         .stage = Ring(19),
         .steps = {{0, kForwardKinds}, {}},
         .refusedAt = 1,
         .fails = {kAllPhases, Waits(1000, 0, 1000, 2)},
         .holds = {{0, kForwardKinds}}},
        // Home at most 22 s, caught at 22 s; with a think of 4.95 s, 21.95 s.
        {.name = "OnlyAfterTheLongestThink",
         .stage = Ring(12),
         .steps = IdleThenHome(6),
         .refusedAt = 7,
         .fails = {{3}, Waits(5000, 5000, 2100, 7)},
         .clears = {kAllPhases, Waits(5000, 4950, 2100, 7)},
         .holds = IdleThenHome(5)},
        // Home at most 10.25 s, caught at 10 s; after 4.7 s of reading, 9.95 s.
        {.name = "OnlyAfterTheLongestReading",
         .stage = Ring(6),
         .steps = IdleThenHome(1),
         .refusedAt = 2,
         .fails = {{3}, Waits(5000, 5000, 2100, 2)},
         .clears = {kAllPhases, Waits(4700, 5000, 2100, 2)},
         .holds = IdleThenHome(0)},
    };
}

class ProofRefuses : public testing::TestWithParam<BrokenPlan> {};

TEST_P(ProofRefuses, APlanThatAPersonCanFailWith) {
    const BrokenPlan& c = GetParam();
    SimGame files({c.stage});
    const std::vector<int16_t> plan = DealtPlan(files.stageFile, 1, c.steps, c.mayWait);
    ASSERT_FALSE(plan.empty()) << "a card is not dealt";

    // The plan is really broken, and only just.
    for (int16_t phase : c.fails.phases) {
        const std::vector<int> waits(c.fails.waits.begin(), c.fails.waits.end());
        EXPECT_FALSE(PlayPlan(files.stageFile, 1, phase, waits, plan).cleared)
            << "fails from phase " << phase;
    }
    for (int16_t phase : c.clears.phases) {
        const PlanRun run = PlayPlan(files.stageFile, 1, phase, c.clears.waits, plan);
        EXPECT_TRUE(run.cleared) << "clears from phase " << phase << ": "
                                 << run.failure.toStdString();
    }

    const PlanProof proof = ProvePlan(files.stageFile, 1, plan);
    EXPECT_FALSE(proof.holds);
    EXPECT_TRUE(proof.failure.startsWith(QStringLiteral("move %1:").arg(c.refusedAt)))
        << proof.failure.toStdString();

    if (!c.holds.empty()) {
        const std::vector<int16_t> good = DealtPlan(files.stageFile, 1, c.holds);
        ASSERT_FALSE(good.empty());
        const PlanProof goodProof = ProvePlan(files.stageFile, 1, good);
        EXPECT_TRUE(goodProof.holds) << "the plan that holds: " << goodProof.failure.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Broken, ProofRefuses, testing::ValuesIn(BrokenPlans()),
                         [](const testing::TestParamInfo<BrokenPlan>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace piko
