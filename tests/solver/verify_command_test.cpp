// piko_solver --verify fails on a folder that holds one broken plan, and
// passes on the same folder once that plan holds.
#include <gtest/gtest.h>

#include <QProcess>

#include "proof_stages.h"
#include "stage_search.h"
#include "stages/move_log.h"

namespace piko {
namespace {

struct Verified {
    int exitCode = -1;
    QString output;
};

Verified Verify(const QString& stageFile, const QString& folder) {
    QProcess solver;
    solver.start(QStringLiteral(PIKO_SOLVER), {stageFile, folder, QStringLiteral("--verify")});
    Verified v;
    if (!solver.waitForFinished(60000)) {
        solver.kill();
        solver.waitForFinished();
        return v;
    }
    v.exitCode = solver.exitStatus() == QProcess::NormalExit ? solver.exitCode() : -1;
    v.output = QString::fromUtf8(solver.readAllStandardOutput());
    return v;
}

bool WritePlan(const QString& folder, int stage, const std::vector<int16_t>& plan) {
    return !plan.empty() && WriteMoveLog(SolutionPath(folder, stage), plan.data(),
                                         static_cast<int16_t>(plan.size()));
}

TEST(VerifyCommand, FailsOnAFolderWithOneBrokenPlan) {
    SimGame files({Ring(6), Ring(6)});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<PlanStep> home = {{0, kForwardKinds}};
    ASSERT_TRUE(WritePlan(folder.path(), 1, DealtPlan(files.stageFile, 1, home)));
    // Home with the first card, and one card more after the clear.
    ASSERT_TRUE(
        WritePlan(folder.path(), 2, DealtPlan(files.stageFile, 2, {{0, kForwardKinds}, {}})));

    const Verified broken = Verify(files.stageFile, folder.path());
    EXPECT_EQ(broken.exitCode, 1) << broken.output.toStdString();
    EXPECT_TRUE(broken.output.contains(QStringLiteral("stage  2 ring: NOT PROVED")))
        << broken.output.toStdString();

    ASSERT_TRUE(WritePlan(folder.path(), 2, DealtPlan(files.stageFile, 2, home)));
    const Verified good = Verify(files.stageFile, folder.path());
    EXPECT_EQ(good.exitCode, 0) << good.output.toStdString();
    EXPECT_EQ(good.output.count(QStringLiteral("1 turns")), 2) << good.output.toStdString();
}

}  // namespace
}  // namespace piko
