// Reading and writing record n of a stage-set file; no file stays open.
#pragma once

#include <QString>

#include "stages/stage_record.h"

namespace piko {

enum class ReadStatus {
    Ok,          // bytes past the end of the file read as zero
    Unreadable,  // missing, no regular file (a folder, FIFO, device), or a read error
    BadNumber,   // n outside 1 to 32767
};

struct StageReadResult {
    ReadStatus status = ReadStatus::Unreadable;
    RecordBytes bytes{};
};

StageReadResult ReadStageRecord(const QString& path, int n);
// Writes in place at (n - 1) * 110, creating the file and zero-filling a gap;
// false for n outside 1 to 32767, no regular file, or a failed or short write,
// which removes or shrinks only what this write created or grew.
bool WriteStageRecord(const QString& path, int n, const RecordBytes& bytes);

}  // namespace piko
