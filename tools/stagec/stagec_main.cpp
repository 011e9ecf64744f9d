// stagec: compiles the text stage set into the game's stage-set file.
//   stagec stages.txt pikotaru.dat
// The output is written beside its final name and moved over it only when every
// stage compiled, so a failed build never leaves a half-written set.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "stage_text.h"
#include "stages/caption_codec.h"
#include "stages/stage_file.h"

using namespace piko;

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "stagec: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return Fail(QStringLiteral("usage: stagec <stages.txt> <stage-set file>"));
    const QString source = args[1];
    const QString target = args[2];
    if (!CaptionCodePageAvailable())
        return Fail(
            QStringLiteral("this Qt has no code page 932 converter; captions cannot be written"));

    const StageTextResult parsed = ParseStageFile(source);
    for (const StageTextError& e : parsed.errors)
        std::fprintf(stderr, "%s\n", qPrintable(FormatError(source, e)));
    if (!parsed.ok()) return 1;

    // Records are written in place, so a stale longer set must not lie under the new one.
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    for (size_t i = 0; i < parsed.stages.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        if (!WriteStageRecord(temporary, n, EncodeRecord(parsed.stages[i].stage))) {
            QFile::remove(temporary);
            return Fail(QStringLiteral("cannot write stage %1 to %2").arg(n).arg(temporary));
        }
    }
    QFile::remove(target);
    if (!QFile::rename(temporary, target))
        return Fail(QStringLiteral("cannot move %1 to %2").arg(temporary, target));
    std::printf("stagec: %zu stages -> %s\n", parsed.stages.size(),
                qPrintable(QFileInfo(target).absoluteFilePath()));
    return 0;
}
