// The design rules and the reports on a plan, on stages whose numbers follow
// from their maps.
#include <gtest/gtest.h>

#include "proof_stages.h"
#include "stage_search.h"

namespace piko {
namespace {

TEST(PlanRules, CountsTurnsAndCardsThatChangeNothing) {
    SimGame files({Ring(19)});
    // Cards on the idle cat turn it or bump into its walls; cat 0's card moves it.
    const std::vector<int16_t> half = DealtPlan(files.stageFile, 1, IdleThenHome(1));
    const PlanRules ok = CheckRules(files.stageFile, 1, half);
    ASSERT_TRUE(ok.played) << ok.failure.toStdString();
    EXPECT_EQ(ok.idleCards, 1);
    EXPECT_EQ(ok.cards, 2);
    EXPECT_TRUE(ok.idleRuleHolds());

    const PlanRules over =
        CheckRules(files.stageFile, 1, DealtPlan(files.stageFile, 1, IdleThenHome(2)));
    EXPECT_EQ(over.idleCards, 2);
    EXPECT_FALSE(over.idleRuleHolds());
}

TEST(PlanRules, APushIsNoIdleCard) {
    StageData stage = BoxOnTheRing();
    stage.wanderers[0] = {kEmptyWandererCell, 0, 0};  // nothing blocks the push
    SimGame files({stage});
    const std::vector<int16_t> plan = DealtPlan(
        files.stageFile, 1, {{0, kForwardKinds}, {0, {TurnRight}}, {0, kForwardKinds}}, true);
    const PlanRules rules = CheckRules(files.stageFile, 1, plan);
    ASSERT_TRUE(rules.played) << rules.failure.toStdString();
    // The push and the step home move; the turn and the waiting cards do not.
    EXPECT_EQ(rules.idleCards, rules.cards - 2);
}

// Cat 0 starts on its goal, below the ring at (1,5): it steps onto the ring
// and back home.
StageData OutAndBack(int moves) {
    StageData stage = Ring(moves);
    stage.cats[0] = {CellAt(2, 5), Up};
    return stage;
}

TEST(PlanRules, FindsTheFirstCardBeforeWhichALongStopLosesACat) {
    const std::vector<PlanStep> outAndBack = {{0, kForwardKinds}, {0, {Back1}}};
    struct Case {
        StageData stage;
        std::vector<PlanStep> steps;
        int stopLosesAt;
    };
    // Caught at 10 s to 11.5 s when it stands on the ring all along; at 70 s to
    // 71.5 s on the far side of the ring.
    const std::vector<Case> cases = {
        {Ring(6), IdleThenHome(0), 1},
        {OutAndBack(6), outAndBack, 2},
        {OutAndBack(36), outAndBack, 0},
        // A stop before the second card, from 3.25 s on, ends just before the
        // wanderer comes on phase 0, at 33.5 s; the other phases lose the cat.
        {Ring(17), IdleThenHome(1), 0},
    };
    for (const Case& c : cases) {
        SimGame files({c.stage});
        const std::vector<int16_t> plan = DealtPlan(files.stageFile, 1, c.steps, true);
        const PlanRules rules = CheckRules(files.stageFile, 1, plan);
        ASSERT_TRUE(rules.played) << rules.failure.toStdString();
        EXPECT_TRUE(rules.wanderers);
        EXPECT_EQ(rules.stopLosesAt, c.stopLosesAt);
        EXPECT_EQ(rules.stopRuleHolds(), c.stopLosesAt > 0);
    }
}

TEST(PlanRules, AStageWithoutWanderersNeedsNoStopThatLoses) {
    StageData stage = Ring(6);
    stage.wanderers[0] = {kEmptyWandererCell, 0, 0};
    SimGame files({stage});
    const PlanRules rules =
        CheckRules(files.stageFile, 1, DealtPlan(files.stageFile, 1, IdleThenHome(0)));
    EXPECT_FALSE(rules.wanderers);
    EXPECT_TRUE(rules.holds());
    EXPECT_EQ(LongestThink(files.stageFile, 1, DealtPlan(files.stageFile, 1, IdleThenHome(0))),
              kStopMs);
    EXPECT_EQ(FirstLossWhenIdle(files.stageFile, 1), 0);
}

TEST(PlanRules, APlanTheSteadyPlayerFailsWithBreaksThem) {
    SimGame files({Ring(2)});  // caught at 2 s, before the first card
    const PlanRules rules =
        CheckRules(files.stageFile, 1, DealtPlan(files.stageFile, 1, IdleThenHome(0)));
    EXPECT_FALSE(rules.played);
    EXPECT_FALSE(rules.holds());
}

// The steady player reads 3 s and plays each next card 1 s after the move
// before; on phase 3 the ring's wanderer reaches cat 0 at (moves - 1) * 2 s.
TEST(PlanReports, TheLongestThinkAndTheFirstLoss) {
    SimGame files({Ring(6)});  // caught at 10 s
    EXPECT_EQ(FirstLossWhenIdle(files.stageFile, 1), 10000);
    // Cat 0 goes home at 3 s + 250 ms + 1 s: a think of 5.7 s more still makes it.
    const std::vector<int16_t> plan = DealtPlan(files.stageFile, 1, IdleThenHome(1));
    EXPECT_EQ(LongestThink(files.stageFile, 1, plan), 5700);
    SimGame late({Ring(2)});
    EXPECT_EQ(LongestThink(late.stageFile, 1, DealtPlan(late.stageFile, 1, IdleThenHome(0))), -1);
}

}  // namespace
}  // namespace piko
