// Files that are no regular files, made in a test's own folder, and a guard for
// calls that a FIFO could keep waiting.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <cstring>
#include <future>

namespace piko {

inline bool MakeFifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A character device with the numbers of the system's null device; only root
// may make one, and it is harmless if a fault writes to it.
inline bool MakeCharDevice(const QString& path) {
    return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0644, makedev(1, 3)) == 0;
}

// A bound socket; it stays in the folder after its handle closes.
inline bool MakeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return bound;
}

inline bool MakeLink(const QString& target, const QString& link) {
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// The file type of the node itself, not of what a link points to.
inline mode_t NodeType(const QString& path) {
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Runs `call`; one still waiting after five seconds fails the test and is let go
// by opening the FIFO from here, so that a fault ends the run instead of hanging it.
template <class Call>
auto WithoutWaitingOn(const QString& fifo, Call call) {
    auto result = std::async(std::launch::async, call);
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting on the FIFO " << fifo.toStdString();
        const int fd = open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
    return result.get();
}

}  // namespace piko
