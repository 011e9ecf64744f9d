// Where the tests find the built stage set, its source and its solutions.
#pragma once

#include <QDir>
#include <QString>
#include <vector>

#include "stage_search.h"
#include "stages/stage_file.h"

namespace piko {

inline QString BuiltStageSet() {
    return QStringLiteral(PIKO_STAGE_SET);
}
inline QString StageSource() {
    return QStringLiteral(PIKO_STAGE_SOURCE);
}
inline QString SolutionPath(int stage) {
    return SolutionPath(QStringLiteral(PIKO_SOLUTIONS_DIR), stage);
}

// The stage numbers up to the first empty record.
inline std::vector<int> BuiltStageNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= kMaxStageNumber; ++n) {
        const StageReadResult read = ReadStageRecord(BuiltStageSet(), n);
        if (read.status != ReadStatus::Ok || IsEmptyRecord(read.bytes)) break;
        numbers.push_back(n);
    }
    return numbers;
}

}  // namespace piko
