// Reading and writing record n of a stage-set file; no file stays open.
#pragma once

#include <QString>

#include "stages/stage_record.h"

namespace piko {

enum class ReadStatus {
    Ok,          // bytes past the end of the file read as zero
    Unreadable,  // missing, a folder, or a read error
    BadNumber,   // n outside 1 to 32767
};

struct StageReadResult {
    ReadStatus status = ReadStatus::Unreadable;
    RecordBytes bytes{};
};

StageReadResult ReadStageRecord(const QString& path, int n);
// Writes in place at (n - 1) * 110, creating the file and zero-filling a gap;
// false for n outside 1 to 32767 or a failed or short write.
bool WriteStageRecord(const QString& path, int n, const RecordBytes& bytes);

}  // namespace piko
