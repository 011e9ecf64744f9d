// playthrough_plan: the clicks that play the committed plan of every stage of a
// stage set, one file per stage for playthrough.sh.
//   playthrough_plan <stage-set> <solutions-folder> <out-folder> [<reading-ms> <pace-ms>]
// A plan names each cat by its number; the window needs the cell the cat stands
// on when its card is played. Those cells do not depend on the timing, so one
// simulated play at the person's pace (by default 2 s of reading, then 1 s a
// card) finds them, with each move's length.
//
// stageNN.plan:
//   title <the window's caption once the stage is up>
//   sim <how the plan fared on the simulated clock>
//   move <slot> <cell> <ms the move takes>      one line per card
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "sim_player.h"
#include "stage_search.h"
#include "stages/move_log.h"
#include "stages/stage_file.h"

using namespace piko;

namespace {

struct Click {
    int slot = 0;
    int cell = 0;
    int64_t ms = 0;
};

struct Trace {
    QString title;
    std::vector<Click> clicks;
    int turns = 0;
    bool cleared = false;
};

// The plan from `phase`, each card `waitMs` after the last move ended (the first
// `firstMs` after the board is ready).
Trace Play(const QString& stageFile, int16_t stage, int16_t phase, int firstMs, int waitMs,
           const std::vector<int16_t>& moves) {
    Trace t;
    PlayerGame g(stageFile, stage, phase);
    t.title = g.game.WindowCaption;
    if (!g.ready() || !g.Wait(firstMs)) return t;
    for (const int16_t entry : moves) {
        if (t.turns > 0 && !g.Wait(waitMs)) return t;
        const MoveLogEntry move = MoveLogEntry::Decode(entry);
        Click c{move.slot, move.playable() ? g.game.board.cats[move.cat].cell : int16_t{0},
                g.host.now()};
        const PlayerGame::Drop drop = g.DropCard(entry);
        if (drop == PlayerGame::Drop::NotDealt || drop == PlayerGame::Drop::Lost) return t;
        c.ms = g.host.now() - c.ms;
        t.clicks.push_back(c);
        ++t.turns;
        if (drop == PlayerGame::Drop::Cleared) {
            t.cleared = t.turns == static_cast<int>(moves.size());
            return t;
        }
    }
    return t;
}

// The first of: the person of the real run from some phase; a machine with no
// thinking time; the longest failing play.
std::pair<Trace, QString> Best(const QString& stageFile, int16_t stage,
                               const std::vector<int16_t>& moves, int readingMs, int paceMs) {
    Trace longest;
    QString phases;
    Trace firstClear;
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        Trace t = Play(stageFile, stage, phase, readingMs, paceMs, moves);
        if (t.cleared) {
            phases += QString::number(phase);
            if (firstClear.clicks.empty()) firstClear = t;
        } else if (t.turns >= longest.turns) {
            longest = t;
        }
    }
    if (!firstClear.clicks.empty())
        return {firstClear, QStringLiteral("person pace clears from phases ") + phases};
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        Trace t = Play(stageFile, stage, phase, 0, 0, moves);
        if (t.cleared)
            return {t, QStringLiteral("person pace fails; no thinking time clears from phase %1")
                           .arg(phase)};
    }
    return {longest, QStringLiteral("fails on the simulated clock after %1 of %2 moves")
                         .arg(longest.turns)
                         .arg(moves.size())};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool readingOk = true, paceOk = true;
    const int readingMs = args.size() == 6 ? args[4].toInt(&readingOk) : 2000;
    const int paceMs = args.size() == 6 ? args[5].toInt(&paceOk) : 1000;
    if ((args.size() != 4 && args.size() != 6) || !readingOk || !paceOk || readingMs < 0 ||
        paceMs < 0) {
        std::fputs(
            "usage: playthrough_plan <stage-set> <solutions-folder> <out-folder> "
            "[<reading-ms> <pace-ms>]\n",
            stderr);
        return 2;
    }
    const QString stageFile = args[1];
    const QDir solutions(args[2]);
    const QDir out(args[3]);
    int stages = 0;
    for (int n = 1; n <= kMaxStageNumber; ++n) {
        const StageReadResult read = ReadStageRecord(stageFile, n);
        if (read.status != ReadStatus::Ok || IsEmptyRecord(read.bytes)) break;
        const QString logPath = SolutionPath(solutions.path(), n);
        const QString name = QFileInfo(logPath).completeBaseName();
        const MoveLogReadResult log = ReadMoveLog(logPath);
        if (log.status != LogStatus::Ok) {
            std::fprintf(stderr, "%s: no readable plan\n", qPrintable(name));
            return 1;
        }
        const auto [trace, verdict] =
            Best(stageFile, static_cast<int16_t>(n), log.entries, readingMs, paceMs);
        QFile file(out.filePath(name + ".plan"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        QTextStream s(&file);
        s << "title " << trace.title << "\nsim " << verdict << "\n";
        for (const Click& c : trace.clicks)
            s << "move " << c.slot << ' ' << c.cell << ' ' << c.ms << "\n";
        std::printf("%s: %d moves, %s\n", qPrintable(name), static_cast<int>(log.entries.size()),
                    qPrintable(verdict));
        ++stages;
    }
    if (stages == 0) std::fprintf(stderr, "no stages in %s\n", qPrintable(stageFile));
    return stages > 0 ? 0 : 1;
}
