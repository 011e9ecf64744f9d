// piko_solver --verify fails on a folder that holds one broken plan, or one
// that breaks a design rule, and passes on the same folder once that plan is
// good.
#include <gtest/gtest.h>

#include <QProcess>

#include "proof_stages.h"
#include "stage_search.h"
#include "stages/move_log.h"

namespace piko {
namespace {

struct Verified {
    // Stays -1 when the solver does not start, hangs or crashes, so such a run matches neither the
    // 0 nor the 1 that the cases expect.
    int exitCode = -1;
    QString output;
};

Verified Verify(const QString& stageFile, const QString& folder) {
    QProcess solver;
    solver.start(QStringLiteral(PIKO_SOLVER), {stageFile, folder, QStringLiteral("--verify")});
    Verified v;
    if (!solver.waitForFinished(60000)) {
        solver.kill();
        // Waiting again after the kill lets the process end before its QProcess is destroyed.
        solver.waitForFinished();
        return v;
    }
    v.exitCode = solver.exitStatus() == QProcess::NormalExit ? solver.exitCode() : -1;
    v.output = QString::fromUtf8(solver.readAllStandardOutput());
    return v;
}

// False for an empty plan too: DealtPlan returns one when a card is missing, and the test must
// stop there instead of verifying a log without moves.
bool WritePlan(const QString& folder, int stage, const std::vector<int16_t>& plan) {
    return !plan.empty() && WriteMoveLog(SolutionPath(folder, stage), plan.data(),
                                         static_cast<int16_t>(plan.size()));
}

TEST(VerifyCommand, FailsOnAFolderWithOneBrokenPlan) {
    SimGame files({Ring(6), Ring(12)});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<PlanStep> home = {{0, kForwardKinds}};
    ASSERT_TRUE(WritePlan(folder.path(), 1, DealtPlan(files.stageFile, 1, home)));
    struct Case {
        const char* what;
        std::vector<PlanStep> plan;
        int exitCode;
        std::vector<const char*> shown;
    };
    // On Ring(12) the third card brings cat 0 home after at most 5 + 0.5 + 5 + 2.1 = 12.6 s, long
    // before the wanderer's 22 s. So the proof accepts the second plan, and its 2 idle cards of 3
    // are what breaks a rule.
    const std::vector<Case> cases = {
        {"one card after the clear", {{0, kForwardKinds}, {}}, 1, {"stage  2 ring: NOT PROVED"}},
        // Proved, but two of its three cards only pass the time.
        {"mostly idle cards",
         IdleThenHome(2),
         1,
         {"stage  2 ring: 3 turns", "2 of 3 cards turn or do nothing (rule BROKEN"}},
        {"a good plan", home, 0, {"stage  2 ring: 1 turns"}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WritePlan(folder.path(), 2, DealtPlan(files.stageFile, 2, c.plan)));
        const Verified v = Verify(files.stageFile, folder.path());
        EXPECT_EQ(v.exitCode, c.exitCode) << v.output.toStdString();
        // Stage 1 keeps its good plan throughout, and its line must appear even in the runs where
        // stage 2 fails. `c` is a copy, so the line can be added here.
        c.shown.push_back("stage  1 ring: 1 turns");
        for (const char* shown : c.shown)
            EXPECT_TRUE(v.output.contains(QString::fromUtf8(shown))) << v.output.toStdString();
    }
}

}  // namespace
}  // namespace piko
