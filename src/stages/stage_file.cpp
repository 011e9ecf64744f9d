#include "stages/stage_file.h"

#include <QFile>
#include <QFileInfo>

namespace piko {
namespace {

bool IsStageNumber(int n) {
    return n >= 1 && n <= kMaxStageNumber;
}
qint64 RecordOffset(int n) {
    return static_cast<qint64>(n - 1) * kRecordSize;
}

}  // namespace

StageReadResult ReadStageRecord(const QString& path, int n) {
    StageReadResult result;
    if (!IsStageNumber(n)) {
        result.status = ReadStatus::BadNumber;
        return result;
    }
    result.status = ReadStatus::Unreadable;
    if (QFileInfo(path).isDir()) return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    const qint64 offset = RecordOffset(n);
    // A record past the end reads as zero bytes: empty.
    if (file.size() > offset) {
        if (!file.seek(offset)) return result;
        char* out = reinterpret_cast<char*>(result.bytes.data());
        qint64 got = 0;
        while (got < kRecordSize) {
            const qint64 chunk = file.read(out + got, kRecordSize - got);
            if (chunk < 0) return result;
            if (chunk == 0) break;
            got += chunk;
        }
    }
    result.status = ReadStatus::Ok;
    return result;
}

bool WriteStageRecord(const QString& path, int n, const RecordBytes& bytes) {
    if (!IsStageNumber(n)) return false;
    const QFileInfo info(path);
    if (info.isDir()) return false;
    const bool existed = info.exists();
    QFile file(path);
    // ReadWrite creates the file and, unlike WriteOnly, never truncates it.
    if (!file.open(QIODevice::ReadWrite)) return false;
    const qint64 offset = RecordOffset(n);
    const qint64 oldSize = file.size();
    // A failed write puts the file back as it was: gone when it was new,
    // its old length when the gap or the record made it grow.
    const auto fail = [&] {
        file.close();
        if (!existed) {
            QFile::remove(path);
        } else if (QFileInfo(path).size() > oldSize) {
            QFile::resize(path, oldSize);
        }
        return false;
    };
    if (oldSize < offset) {
        const QByteArray gap(offset - oldSize, '\0');
        if (!file.seek(oldSize) || file.write(gap) != gap.size()) return fail();
    }
    // No seek when already there: a device such as /dev/full cannot seek.
    if (file.pos() != offset && !file.seek(offset)) return fail();
    // A buffered write reports every byte even on a full disk; only the flush tells.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), kRecordSize) != kRecordSize) {
        return fail();
    }
    if (!file.flush()) return fail();
    file.close();
    if (file.error() != QFileDevice::NoError) return fail();
    return QFileInfo(path).size() >= offset + kRecordSize;
}

}  // namespace piko
