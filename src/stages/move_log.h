// The move log of a stage's best record: a text file of CR LF lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace piko {

constexpr int kMoveLogCapacity = 1001;  // MoveLog indices 0 to 1000
constexpr int kRecordedMoves = 1000;    // play records into 0 to 999
// A log larger than this is damaged and is not read: the longest log the reader
// takes, 1002 numbers of six characters, fits many times over even with blanks.
constexpr qint64 kMaxMoveLogBytes = 1024 * 1024;

// The stage-set path as it stands, the stage with at least two digits, ".log".
QString MoveLogPath(const QString& stageFile, int stage);

// The text that WriteMoveLog writes.
QByteArray FormatMoveLog(const int16_t* entries, int16_t length);
// Writes the count and the entries; with a length above 1000 only the recorded
// entries, and a count equal to what is written. The old log stays whole when
// the write fails (false); a path that names no regular file is not written.
bool WriteMoveLog(const QString& path, const int16_t* entries, int16_t length);

enum class LogStatus {
    Ok,
    Missing,  // cannot be opened, or no regular file
    Damaged,  // fewer numbers than the count, a count above 1001, no 16-bit number,
              // a cat outside 0 to 3 or a slot above 7, more than kMaxMoveLogBytes
};

struct MoveLogReadResult {
    LogStatus status = LogStatus::Missing;
    int16_t length = 0;            // as read; 0 or less reads no entries
    std::vector<int16_t> entries;  // max(length, 0) entries
};

MoveLogReadResult ReadMoveLog(const QString& path);
// The content check alone, for the reader and the fuzzer.
MoveLogReadResult ParseMoveLog(const QByteArray& content);

}  // namespace piko
