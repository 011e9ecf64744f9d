// The game's own files are regular files, or links to them; anything else is
// refused. A FIFO would block the open until another program writes, a device
// may never end a read, and a save that renames over one would replace the node.
#pragma once

#include <QByteArray>
#include <QString>

namespace piko {

enum class PathKind {
    Missing,  // nothing there, or a link to nothing
    Regular,  // a regular file, after its links
    Other,    // a folder, FIFO, device or socket, a loop of links, or no access
};

// What the path names once its links are followed.
PathKind KindOfPath(const QString& path);

// Where the links at `path` end, whether a file is there or not: `path` itself
// when it is no link, empty for a loop of links.
QString LinkEnd(const QString& path);

// An open regular file; the handle closes with the object.
class RegularFile {
  public:
    enum Status { Open, Missing, Refused };

    // Opens with `flags` (O_RDONLY or O_RDWR, with O_CREAT | O_EXCL to create
    // the file), never waiting on what the path names: the type is checked before
    // the open and again on the handle, so a FIFO swapped in between is refused too.
    RegularFile(const QString& path, int flags);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Status status() const { return status_; }
    // The size now, -1 when it cannot be told.
    qint64 Size() const;
    // Up to `size` bytes at `offset`, fewer only at the end of the file; -1 on an error.
    qint64 ReadAt(char* out, qint64 size, qint64 offset) const;
    // Every byte at `offset`, or false.
    bool WriteAt(const char* data, qint64 size, qint64 offset) const;
    bool Truncate(qint64 size) const;
    // Removes the path when it still names this file, and nothing else.
    bool RemoveIfStill(const QString& path) const;
    // False when the close reports an error.
    bool Close();

  private:
    int fd_ = -1;
    Status status_ = Refused;
};

struct BoundedRead {
    RegularFile::Status status = RegularFile::Refused;  // Refused also for a read error
    bool tooLong = false;  // more than the limit: nothing of it was kept
    QByteArray bytes;
};

// The whole file when it holds at most `limit` bytes. A larger one is told by its
// size without a read; one that grows meanwhile is read no further than the limit.
BoundedRead ReadRegularFile(const QString& path, qint64 limit);

}  // namespace piko
