/*
 * Opens, reads, writes and removes files through POSIX calls while keeping to regular files.
 * KindOfPath and LinkEnd examine a path without opening it; a RegularFile holds one descriptor,
 * and its constructor settles the status that callers must test first. Its reads and writes pass
 * explicit offsets, so no file position is shared between calls. ReadRegularFile builds on that
 * class to load a whole file under a size limit.
 */
#include "stages/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace piko {
namespace {

// ENOTDIR means a parent in the path is no folder, so nothing can exist there; other errors, such
// as denied access, leave that open and count as refused.
bool IsGone(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

}  // namespace

PathKind KindOfPath(const QString& path) {
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return IsGone(errno) ? PathKind::Missing : PathKind::Other;
    return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::Other;
}

QString LinkEnd(const QString& path) {
    QByteArray at = QFile::encodeName(path);
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st {};
        // lstat looks at the link itself. A name that doesn't exist also ends the walk, which lets
        // a caller create the file a dangling link points to.
        if (lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return QFile::decodeName(at);
        QByteArray target(4096, '\0');
        const ssize_t length = readlink(at.constData(), target.data(), target.size());
        // readlink cuts a long target without an error, so a completely filled buffer may hold
        // only part of the name and is rejected.
        if (length <= 0 || length == target.size()) return {};
        target.resize(length);
        // A relative target is taken from the link's own folder.
        const qsizetype slash = at.lastIndexOf('/');
        // With "/a/b" linking to "c/d", the next name is "/a/c/d"; an absolute target replaces the
        // whole name.
        at = target.startsWith('/') || slash < 0 ? target : at.left(slash + 1) + target;
    }
    return {};
}

RegularFile::RegularFile(const QString& path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // With O_CREAT the name may not exist yet, so only the check on the handle applies.
    if ((flags & O_CREAT) == 0) {
        if (stat(name.constData(), &st) != 0) {
            status_ = IsGone(errno) ? Missing : Refused;
            return;
        }
        if (!S_ISREG(st.st_mode)) return;
    }
    // Without O_NONBLOCK, opening a FIFO that replaced the file after the stat could wait for a
    // peer.
    fd_ = open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        status_ = IsGone(errno) ? Missing : Refused;
        return;
    }
    // fstat describes what was really opened, whatever the name points to by now. On failure the
    // status keeps its initial Refused.
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        return;
    }
    // A regular file ignores the flag; cleared so that nothing depends on that.
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    status_ = Open;
}

RegularFile::~RegularFile() {
    Close();
}

qint64 RegularFile::Size() const {
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

qint64 RegularFile::ReadAt(char* out, qint64 size, qint64 offset) const {
    if (fd_ < 0) return -1;
    qint64 got = 0;
    while (got < size) {
        const ssize_t chunk = pread(fd_, out + got, size - got, offset + got);
        // A signal that interrupts the call before any byte moves is no error; the same range is
        // tried again.
        if (chunk < 0 && errno == EINTR) continue;
        if (chunk < 0) return -1;
        if (chunk == 0) break;
        got += chunk;
    }
    return got;
}

bool RegularFile::WriteAt(const char* data, qint64 size, qint64 offset) const {
    if (fd_ < 0) return false;
    qint64 done = 0;
    while (done < size) {
        const ssize_t chunk = pwrite(fd_, data + done, size - done, offset + done);
        if (chunk < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, since retrying it could loop forever.
        if (chunk <= 0) return false;
        done += chunk;
    }
    return true;
}

bool RegularFile::Truncate(qint64 size) const {
    return fd_ >= 0 && ftruncate(fd_, size) == 0;
}

bool RegularFile::RemoveIfStill(const QString& path) const {
    struct stat mine {};
    struct stat named {};
    const QByteArray name = QFile::encodeName(path);
    if (fd_ < 0 || fstat(fd_, &mine) != 0 || lstat(name.constData(), &named) != 0) return false;
    // Inode numbers are unique only within one file system, so the device must match too. As lstat
    // doesn't follow links, a link to this file isn't a match.
    if (mine.st_dev != named.st_dev || mine.st_ino != named.st_ino) return false;
    return unlink(name.constData()) == 0;
}

bool RegularFile::Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    // Cleared before the close, so the destructor or a second call can't close a descriptor number
    // that has since been reused.
    fd_ = -1;
    return close(fd) == 0;
}

BoundedRead ReadRegularFile(const QString& path, qint64 limit) {
    BoundedRead result;
    RegularFile file(path, O_RDONLY);
    result.status = file.status();
    if (file.status() != RegularFile::Open) return result;
    const qint64 size = file.Size();
    if (size > limit) {
        result.tooLong = true;
        return result;
    }
    // One byte past the limit tells a file that grew since its size was taken.
    QByteArray bytes(std::max<qint64>(size, 0) + 1, '\0');
    qint64 got = 0;
    for (;;) {
        // With size 10 the buffer has 11 bytes: a read of 10 leaves it unfilled and ends the loop.
        // Filling it means the file grew, so the buffer doubles, up to limit + 1, and reading
        // resumes at got.
        const qint64 chunk = file.ReadAt(bytes.data() + got, bytes.size() - got, got);
        if (chunk < 0) {
            result.status = RegularFile::Refused;
            return result;
        }
        got += chunk;
        if (got < bytes.size()) break;  // the end of the file
        if (got > limit) {
            result.tooLong = true;
            return result;
        }
        bytes.resize(std::min<qint64>(bytes.size() * 2, limit + 1));
    }
    bytes.resize(got);
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace piko
