// Every file under a folder with its bytes, so that a test can show that a
// failed write or an interrupted game left all of them as they were.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <map>

namespace piko {

using FileSnapshot = std::map<QString, QByteArray>;

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Folders are listed too (as "<folder>"), so that a folder turned into a file shows.
inline FileSnapshot Snapshot(const QString& folder) {
    FileSnapshot files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[root.relativeFilePath(path)] =
            it.fileInfo().isDir() ? QByteArray("<folder>") : FileBytes(path);
    }
    return files;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace piko
