// Every shipped stage is clearable by a person: its committed plan, played on
// the simulated clock as a person plays it (the board read for a while before
// the first card, then each card dropped on its cat some time after the
// previous move has ended, once perhaps after a long think, the wanderers
// moving on the clock meanwhile), clears it with its last move and in exactly
// its turns, from every wanderer phase the stage can start on. And every plan
// keeps the design rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim_player.h"
#include "stage_search.h"
#include "stage_set_files.h"
#include "stages/move_log.h"

namespace piko {
namespace {

std::vector<int16_t> Plan(int stage) {
    const MoveLogReadResult read = ReadMoveLog(SolutionPath(stage));
    return read.status == LogStatus::Ok ? read.entries : std::vector<int16_t>{};
}

class StagePlan : public testing::TestWithParam<int> {};

// Both ends and the middle of each range, with the same jitter every run, and
// the long think nowhere or before the first paced card, the middle card or the
// last card.
TEST_P(StagePlan, ClearsInExactlyItsTurnsForEveryPerson) {
    const int16_t stage = static_cast<int16_t>(GetParam());
    const std::vector<int16_t> plan = Plan(stage);
    ASSERT_FALSE(plan.empty()) << SolutionPath(stage).toStdString();
    constexpr uint32_t kJitterSeed = 1;
    constexpr int kMiddleReadingMs = (person::kFirstReadingMinMs + person::kFirstReadingMaxMs) / 2;
    constexpr int kMiddlePaceMs = (person::kPaceMinMs + person::kPaceMaxMs) / 2;
    std::vector<size_t> thinks = {0};  // 0: no think
    if (plan.size() > 1) thinks = {0, 1, plan.size() / 2, plan.size() - 1};
    thinks.erase(std::unique(thinks.begin(), thinks.end()), thinks.end());
    int failures = 0;
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        for (int reading :
             {person::kFirstReadingMinMs, kMiddleReadingMs, person::kFirstReadingMaxMs}) {
            for (int pace : {person::kPaceMinMs, kMiddlePaceMs, person::kPaceMaxMs}) {
                for (size_t think : thinks) {
                    std::vector<int> waits =
                        PersonWaits(reading, pace, person::kJitterMs, kJitterSeed, plan.size());
                    if (think > 0) waits[think] = person::kThinkMaxMs;
                    const PlanRun run = PlayPlan(BuiltStageSet(), stage, phase, waits, plan);
                    const bool ok = run.cleared && run.turns == static_cast<int>(plan.size());
                    // A broken plan fails most runs: a few messages tell enough.
                    if (!ok && ++failures <= 5)
                        ADD_FAILURE()
                            << "phase " << phase << ", first card after " << reading << " ms, pace "
                            << pace << " ms, "
                            << (think > 0 ? "a think before card " + std::to_string(think + 1)
                                          : std::string("no think"))
                            << ": " << run.failure.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << "runs that do not clear";
}

// The solver's own proof: every sampled timing, each card's wait anywhere in
// the person's range, and one long think anywhere.
TEST_P(StagePlan, HoldsAtEverySampledTiming) {
    const int16_t stage = static_cast<int16_t>(GetParam());
    const PlanProof proof = ProvePlan(BuiltStageSet(), stage, Plan(stage));
    EXPECT_TRUE(proof.holds) << proof.failure.toStdString();
}

// At most half of the cards turn on the spot or do nothing, and in a stage with
// wanderers a player who stops for 30 s somewhere loses a cat.
TEST_P(StagePlan, KeepsTheDesignRules) {
    const int16_t stage = static_cast<int16_t>(GetParam());
    const PlanRules rules = CheckRules(BuiltStageSet(), stage, Plan(stage));
    ASSERT_TRUE(rules.played) << rules.failure.toStdString();
    EXPECT_TRUE(rules.idleRuleHolds())
        << rules.idleCards << " of " << rules.cards << " cards turn or do nothing";
    EXPECT_TRUE(rules.stopRuleHolds()) << "no stop of " << kStopMs << " ms loses a cat";
}

INSTANTIATE_TEST_SUITE_P(Shipped, StagePlan, testing::ValuesIn(BuiltStageNumbers()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "stage" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace piko
