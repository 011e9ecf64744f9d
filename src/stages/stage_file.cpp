#include "stages/stage_file.h"

#include <fcntl.h>

#include <QByteArray>

#include "stages/regular_file.h"

namespace piko {
namespace {

bool IsStageNumber(int n) {
    return n >= 1 && n <= kMaxStageNumber;
}
qint64 RecordOffset(int n) {
    return static_cast<qint64>(n - 1) * kRecordSize;
}

// Writes the record into the open file, the gap before it as zero bytes. A
// failed write puts the file back as it was: gone when this save made it, its
// old length when the gap or the record made it grow.
bool WriteInto(RegularFile& file, const QString& path, bool created, int n,
               const RecordBytes& bytes) {
    const qint64 offset = RecordOffset(n);
    const qint64 oldSize = file.Size();
    bool written = oldSize >= 0;
    if (written && oldSize < offset) {
        const QByteArray gap(offset - oldSize, '\0');
        written = file.WriteAt(gap.constData(), gap.size(), oldSize);
    }
    written =
        written && file.WriteAt(reinterpret_cast<const char*>(bytes.data()), kRecordSize, offset);
    if (!written) {
        if (created) {
            file.RemoveIfStill(path);
        } else if (oldSize >= 0 && file.Size() > oldSize) {
            file.Truncate(oldSize);
        }
    }
    return file.Close() && written;
}

}  // namespace

StageReadResult ReadStageRecord(const QString& path, int n) {
    StageReadResult result;
    if (!IsStageNumber(n)) {
        result.status = ReadStatus::BadNumber;
        return result;
    }
    result.status = ReadStatus::Unreadable;
    const RegularFile file(path, O_RDONLY);
    if (file.status() != RegularFile::Open) return result;
    // A record past the end reads as zero bytes: empty. Never more than the record is read.
    if (file.ReadAt(reinterpret_cast<char*>(result.bytes.data()), kRecordSize, RecordOffset(n)) < 0)
        return result;
    result.status = ReadStatus::Ok;
    return result;
}

bool WriteStageRecord(const QString& path, int n, const RecordBytes& bytes) {
    if (!IsStageNumber(n)) return false;
    // The links are followed here, so that a file this save creates through a
    // link to nothing is known by its own name: a failed save removes that file,
    // never the link nor a file that another program made meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString target = LinkEnd(path);
        if (target.isEmpty()) return false;
        RegularFile existing(target, O_RDWR);
        if (existing.status() == RegularFile::Open)
            return WriteInto(existing, target, false, n, bytes);
        if (existing.status() == RegularFile::Refused) return false;
        RegularFile made(target, O_RDWR | O_CREAT | O_EXCL);
        if (made.status() == RegularFile::Open) return WriteInto(made, target, true, n, bytes);
        // Something appeared under the name since the first try: look again.
        if (KindOfPath(target) == PathKind::Missing && LinkEnd(path) == target) return false;
    }
    return false;
}

}  // namespace piko
