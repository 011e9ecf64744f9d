// Every shipped stage is clearable by a person: its committed plan, played on
// the simulated clock as a person plays it (the board read for a while before
// the first card, then each card dropped on its cat about a second after the
// previous move has ended, the wanderers moving on the clock meanwhile), clears
// it with its last move and in exactly its turns, from every wanderer phase the
// stage can start on.
#include <gtest/gtest.h>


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

// Both ends and the middle of each range, with the same jitter every run.
TEST_P(StagePlan, ClearsInExactlyItsTurnsForEveryPerson) {
    const int16_t stage = static_cast<int16_t>(GetParam());
    const std::vector<int16_t> plan = Plan(stage);
    ASSERT_FALSE(plan.empty()) << SolutionPath(stage).toStdString();
    constexpr uint32_t kJitterSeed = 1;
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        for (int reading : {person::kFirstReadingMinMs, 2500, person::kFirstReadingMaxMs}) {
            for (int pace : {person::kPaceMinMs, 1000, person::kPaceMaxMs}) {
                const std::vector<int> waits =
                    PersonWaits(reading, pace, person::kJitterMs, kJitterSeed, plan.size());
                const PlanRun run = PlayPlan(BuiltStageSet(), stage, phase, waits, plan);
                EXPECT_TRUE(run.cleared && run.turns == static_cast<int>(plan.size()))
                    << "phase " << phase << ", first card after " << reading << " ms, pace " << pace
                    << " ms: " << run.failure.toStdString();
            }
        }
    }
}

// The solver's own proof: every sampled timing, each card's wait anywhere in
// the person's range.
TEST_P(StagePlan, HoldsAtEverySampledTiming) {
    const int16_t stage = static_cast<int16_t>(GetParam());
    const PlanProof proof = ProvePlan(BuiltStageSet(), stage, Plan(stage));
    EXPECT_TRUE(proof.holds) << proof.failure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, StagePlan, testing::ValuesIn(BuiltStageNumbers()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "stage" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace piko
