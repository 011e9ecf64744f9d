// The text form of a stage set (data/stages.txt): readable maps that the stage
// compiler turns into records. The format is described at the top of stages.txt.
#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

#include "stages/stage_record.h"

namespace piko {

struct StageTextError {
    int line = 0;  // 1-based line of the source text
    QString message;
};

struct ParsedStage {
    StageData stage;
    int line = 0;  // the line of its "stage:" header
};

struct StageTextResult {
    std::vector<ParsedStage> stages;
    std::vector<StageTextError> errors;  // empty when every stage is sound
    bool ok() const { return errors.empty(); }
};

StageTextResult ParseStageText(const QString& text);
// Reads the file as UTF-8; an unreadable file is an error on line 0.
StageTextResult ParseStageFile(const QString& path);

// "file:line: message", as compilers print it.
QString FormatError(const QString& fileName, const StageTextError& error);

}  // namespace piko
