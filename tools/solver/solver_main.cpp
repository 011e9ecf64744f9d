// piko_solver: proves the stages of a stage set clearable by a person (see
// tests/support/sim_player.h) and keeps the shortest such plan found for each
// as a move log.
//   piko_solver <stage-set> <solutions-folder> [--from N] [--to N] [--beam N]
//               [--turns N] [--threads N] [--seconds S] [--verify] [--deal] [--paces]
// A committed plan is replaced only by a shorter one that keeps the design
// rules, or when it no longer clears its stage at every timing or breaks a
// rule. --verify only proves the committed plans and checks the design rules
// on them (see PlanRules); it fails when a plan is not proved or breaks a
// rule. --paces shows for each plan the even paces at which it clears, the
// longest think it survives and when a player who plays nothing first loses a
// cat. --seconds limits the search of each stage.
#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "sim_player.h"
#include "stage_search.h"
#include "stages/move_log.h"
#include "stages/stage_record.h"

using namespace piko;

namespace {

std::vector<int16_t> ReadSolution(const QString& path) {
    const MoveLogReadResult read = ReadMoveLog(path);
    if (read.status != LogStatus::Ok) return {};
    return read.entries;
}

// The design rules of a plan in a few words, with BROKEN where one does not hold.
QString RulesText(const PlanRules& rules) {
    if (!rules.played)
        return QStringLiteral("rules BROKEN: the steady player fails, ") + rules.failure;
    QString text = QStringLiteral("%1 of %2 cards turn or do nothing%3")
                       .arg(rules.idleCards)
                       .arg(rules.cards)
                       .arg(rules.idleRuleHolds() ? "" : " (rule BROKEN: more than half)");
    if (!rules.wanderers) return text;
    if (rules.stopLosesAt > 0)
        return text + QStringLiteral(", a %1 s stop before card %2 loses a cat")
                          .arg(kStopMs / 1000)
                          .arg(rules.stopLosesAt);
    return text + QStringLiteral(", rule BROKEN: no %1 s stop loses a cat from every phase")
                      .arg(kStopMs / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: piko_solver <stage-set> <solutions-folder> [--from N] [--to N] "
                     "[--beam N] [--turns N] [--threads N] [--seconds S] [--verify] [--deal] "
                     "[--paces]\n");
        return 2;
    }
    const QString stageFile = args[1];
    const QString folder = args[2];
    int from = 1, to = kMaxStageNumber;
    bool verifyOnly = false;
    bool showDeal = false;
    bool showPaces = false;
    SearchLimits limits;
    limits.threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (int i = 3; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&] { return i + 1 < args.size() ? args[++i].toDouble() : 0.0; };
        if (a == "--from")
            from = static_cast<int>(value());
        else if (a == "--to")
            to = static_cast<int>(value());
        else if (a == "--beam")
            limits.beamWidth = static_cast<int>(value());
        else if (a == "--turns")
            limits.maxTurns = static_cast<int>(value());
        else if (a == "--threads")
            limits.threads = static_cast<int>(value());
        else if (a == "--seconds")
            limits.maxSeconds = value();
        else if (a == "--verify")
            verifyOnly = true;
        else if (a == "--deal")
            showDeal = true;
        else if (a == "--paces")
            showPaces = true;
        else {
            std::fprintf(stderr, "piko_solver: unknown option %s\n", qPrintable(a));
            return 2;
        }
    }

    int failures = 0;
    for (int stage = from; stage <= to; ++stage) {
        const auto start = std::chrono::steady_clock::now();
        const PlayerGame probe(stageFile, static_cast<int16_t>(stage), 0);
        if (!probe.ready()) break;  // the set ends at its first empty record
        const QString caption = probe.game.txtCaption.trimmed();
        if (showDeal) {
            // The first cards of the stage, to see what a design has to work with.
            static const char* kNames[] = {"F1", "F2", "F3", "F4", "L", "R", "A", "U", "B"};
            DealGenerator generator;
            generator.Reseed(DealSeedOf(static_cast<int16_t>(stage)));
            const CommandWeights weights = CommandWeights::Build();
            std::printf("stage %2d:", stage);
            for (int i = 0; i < 40; ++i)
                std::printf(" %s", kNames[PickRandomCommand(generator, weights)]);
            std::printf("\n");
            continue;
        }
        const QString path = SolutionPath(folder, stage);
        const std::vector<int16_t> committed = ReadSolution(path);
        if (showPaces) {
            if (committed.empty()) continue;
            const auto n = static_cast<int16_t>(stage);
            const PaceRange paces = EvenPaces(stageFile, n, committed);
            std::printf("stage %2d %s: %zu turns, ", stage, qPrintable(caption), committed.size());
            if (paces.fastestMs == 0)
                std::printf("clears at no even pace");
            else
                std::printf("even paces %d ms%s to %d ms%s, %s", paces.fastestMs,
                            paces.fastestMs == kEvenPaceMinMs ? " (or faster)" : "",
                            paces.slowestMs,
                            paces.slowestMs == kEvenPaceMaxMs ? " (or slower)" : "",
                            paces.everyPaceBetween ? "every pace between clears"
                                                   : "NOT every pace between clears");
            const int think = LongestThink(stageFile, n, committed);
            if (think < 0)
                std::printf("; the steady player does not clear");
            else if (think >= kStopMs)
                std::printf("; survives any think up to %d s", kStopMs / 1000);
            else
                std::printf("; survives a think of %d ms beyond the pace", think);
            const int loss = FirstLossWhenIdle(stageFile, n);
            if (loss > 0)
                std::printf("; playing nothing loses a cat after %d ms\n", loss);
            else
                std::printf("; playing nothing loses no cat within %d s\n", kIdleLimitMs / 1000);
            std::fflush(stdout);
            continue;
        }
        const PlanProof committedProof =
            committed.empty() ? PlanProof{false, QStringLiteral("no plan"), 0}
                              : ProvePlan(stageFile, static_cast<int16_t>(stage), committed);
        const bool committedOk = committedProof.holds;
        if (verifyOnly) {
            const PlanRules rules = CheckRules(stageFile, static_cast<int16_t>(stage), committed);
            std::printf("stage %2d %s: %s; %s\n", stage, qPrintable(caption),
                        committedOk ? qPrintable(QStringLiteral("%1 turns, at most %2 timings")
                                                     .arg(committed.size())
                                                     .arg(committedProof.mostTimings))
                                    : qPrintable("NOT PROVED: " + committedProof.failure),
                        qPrintable(RulesText(rules)));
            failures += committedOk && rules.holds() ? 0 : 1;
            std::fflush(stdout);
            continue;
        }
        const SearchResult found = SearchStage(stageFile, static_cast<int16_t>(stage), limits);
        // A proved plan that keeps the rules is replaced only by a shorter one
        // that keeps them too; one that breaks them by any that keeps them.
        const auto stageNumber = static_cast<int16_t>(stage);
        const bool foundProved =
            found.solved && ProvePlan(stageFile, stageNumber, found.moves).holds;
        std::optional<PlanRules> foundRules, committedRules;
        if (foundProved) foundRules = CheckRules(stageFile, stageNumber, found.moves);
        if (committedOk) committedRules = CheckRules(stageFile, stageNumber, committed);
        const bool better =
            foundProved &&
            (!committedOk || (foundRules->holds() &&
                              (!committedRules->holds() || found.moves.size() < committed.size())));
        if (better) {
            if (!WriteMoveLog(path, found.moves.data(), static_cast<int16_t>(found.moves.size()))) {
                std::fprintf(stderr, "piko_solver: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        const size_t turns = better ? found.moves.size() : committed.size();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (better || committedOk) {
            const PlanRules& rules = better ? *foundRules : *committedRules;
            std::printf("stage %2d %s: %zu turns%s%s (%lld states, %.0f s); %s\n", stage,
                        qPrintable(caption), turns, better ? " (new)" : "",
                        found.beamCut ? ", beam cut" : "", found.statesExpanded, seconds,
                        qPrintable(RulesText(rules)));
            failures += rules.holds() ? 0 : 1;
        } else {
            std::printf("stage %2d %s: UNSOLVED within %d turns%s (%lld states, %.0f s)\n", stage,
                        qPrintable(caption), found.turnsSearched,
                        found.timedOut ? ", out of time" : "", found.statesExpanded, seconds);
            ++failures;
        }
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
