#include "stages/move_log.h"

#include <QSaveFile>
#include <algorithm>
#include <optional>

#include "board/move_log_entry.h"
#include "stages/regular_file.h"

namespace piko {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Reads the numbers of a log one by one: blanks and line ends before a number
// are skipped, and the number ends at a blank or a line end.
class NumberReader {
  public:
    explicit NumberReader(const QByteArray& text) : text_(text) {}

    // The next 16-bit number; nullopt at the end of the text or for anything else.
    std::optional<int16_t> Next() {
        while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
        bool negative = false;
        if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) {
            negative = text_[pos_] == '-';
            ++pos_;
        }
        int32_t magnitude = 0;
        qsizetype digits = 0;
        while (pos_ < text_.size() && !IsBlank(text_[pos_]) && !IsLineEnd(text_[pos_])) {
            const char c = text_[pos_++];
            if (c < '0' || c > '9') return std::nullopt;
            magnitude = std::min<int32_t>(magnitude * 10 + (c - '0'), 32769);
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        const int32_t value = negative ? -magnitude : magnitude;
        if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
        return static_cast<int16_t>(value);
    }

  private:
    const QByteArray& text_;
    qsizetype pos_ = 0;
};

MoveLogReadResult Damaged() {
    MoveLogReadResult result;
    result.status = LogStatus::Damaged;
    return result;
}

}  // namespace

QString MoveLogPath(const QString& stageFile, int stage) {
    const QString number = QString::number(stage);
    return stageFile + (stage >= 0 && stage < 10 ? QStringLiteral("0") : QString()) + number +
           QStringLiteral(".log");
}

QByteArray FormatMoveLog(const int16_t* entries, int16_t length) {
    // Only the recorded moves can be written; the count says how many there are.
    const int count = std::clamp<int>(length, 0, kRecordedMoves);
    QByteArray text = QByteArray::number(count) + "\r\n";
    for (int i = 0; i < count; ++i) text += QByteArray::number(entries[i]) + "\r\n";
    return text;
}

bool WriteMoveLog(const QString& path, const int16_t* entries, int16_t length) {
    // The new log is renamed over the end of the path's links: a folder, FIFO or
    // device there must stay as it is.
    if (KindOfPath(path) == PathKind::Other) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray text = FormatMoveLog(entries, length);
    // The write is buffered: a full disk shows only in the flush, and Qt's commit
    // would then replace the old log with an empty one.
    if (file.write(text) != text.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // Looked at again: the node may have been put there while the log was written.
    if (KindOfPath(path) == PathKind::Other) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

MoveLogReadResult ParseMoveLog(const QByteArray& content) {
    NumberReader reader(content);
    const std::optional<int16_t> count = reader.Next();
    if (!count || *count > kMoveLogCapacity) return Damaged();
    MoveLogReadResult result;
    result.length = *count;
    if (*count > 0) result.entries.reserve(*count);
    for (int i = 0; i < *count; ++i) {
        const std::optional<int16_t> entry = reader.Next();
        if (!entry || !MoveLogEntry::Decode(*entry).playable()) return Damaged();
        result.entries.push_back(*entry);
    }
    // Whatever follows the counted entries is never read.
    result.status = LogStatus::Ok;
    return result;
}

MoveLogReadResult ReadMoveLog(const QString& path) {
    MoveLogReadResult result;
    result.status = LogStatus::Missing;
    // A FIFO, device or socket is a log that cannot be opened.
    const BoundedRead read = ReadRegularFile(path, kMaxMoveLogBytes);
    if (read.status != RegularFile::Open) return result;
    if (read.tooLong) return Damaged();
    return ParseMoveLog(read.bytes);
}

}  // namespace piko
