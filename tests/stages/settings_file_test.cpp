// The settings file in a file system that others share: what the path names,
// what another copy of the game writes meanwhile, and how a write lands.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "stages/settings_store.h"
#include "tests/stages/foreign_files.h"
#include "tests/stages/qstring_print.h"

namespace piko {
namespace {

// The POSIX calls below take a path as bytes; encodeName() gives the bytes Qt itself uses to open
// the file, so both reach the same node.
QByteArray Bytes(const QString& path) {
    return QFile::encodeName(path);
}

// WriteOnly empties a file that is already there, so the bytes become its whole content. An empty
// array makes an empty file and still counts as success, since 0 bytes written equals size 0.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The stage here is "2" while the tests read it with the default "1", so a read tells a stored
// entry from an unset one.
const std::vector<SettingEntry> kGeneralEntries = {
    {"general", "filename", "pikotaru.dat"},
    {"general", "stage", "2"},
    {"general", "construct", "on"},
};

// Should anything open the FIFO for reading, this opens it for writing, so that
// a reader blocked in open() goes on: the test then fails instead of hanging.
class FifoRescue {
  public:
    explicit FifoRescue(const QString& fifo) : fifo_(Bytes(fifo)), thread_([this] { Run(); }) {}
    ~FifoRescue() { Stop(); }
    // True when someone had the FIFO open.
    bool Stop() {
        {
            // done_ changes under the mutex so that Run() cannot test it, miss the notification
            // and sleep on. The lock ends before join(), because Run() must take the mutex again
            // to leave its wait.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        // The destructor calls Stop() again after a test has called it. By then the thread is
        // joined, joinable() is false, and the same answer is returned.
        if (thread_.joinable()) thread_.join();
        return opened_;
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        // The wait returns false when 20 ms pass without done_, which runs the body once more, and
        // true as soon as Stop() sets done_, which ends the thread.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; })) {
            // Opens without blocking only while a reader has the FIFO open.
            const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK);
            // With no reader, open() fails at once with ENXIO. When it succeeds, the reader's
            // blocked open() has its writer, and the close() that follows lets that reader meet
            // the end of the file instead of waiting for data.
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
        }
    }

    QByteArray fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> opened_ = false;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // starts using the path, the mutex and the flags as soon as it is built.
    std::thread thread_;
};

// The first three are no regular files. HugeFile is one, yet the test expects the store to refuse
// it just the same.
enum class NodeKind { Fifo, Socket, CharDevice, HugeFile };

struct NodeCase {
    const char* name;
    NodeKind kind;
    bool viaLink;
};

// gtest finds this by the argument's type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const NodeCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty when the node was made, else why not.
std::string MakeNode(NodeKind kind, const QString& path) {
    bool made = false;
    switch (kind) {
        case NodeKind::Fifo:
            made = MakeFifo(path);
            break;
        case NodeKind::Socket:
            made = MakeSocket(path);
            break;
        case NodeKind::CharDevice:
            made = MakeCharDevice(path);
            break;
        case NodeKind::HugeFile:
            // A gigabyte of zeros, sparse, so it takes no room on the disk.
            made = WriteBytes(path, {}) && truncate(Bytes(path).constData(), 1LL << 30) == 0;
            break;
    }
    // The text ends up in the skip message, so where a node cannot be made, as a device node often
    // cannot by a user other than root, the case is skipped instead of failed.
    return made ? "" : strerror(errno);
}

// What a path names: itself (a link stays a link) and what it leads to.
struct NodeId {
    // Zeros stay where lstat() or stat() fails: a missing path has four of them, a link to nothing
    // only the two target fields.
    ino_t inode = 0;
    mode_t mode = 0;
    ino_t targetInode = 0;
    mode_t targetMode = 0;
    // Compares all four fields. A link replaced by a file differs in its own inode and mode, and
    // changed permissions differ too, since the mode includes them.
    bool operator==(const NodeId&) const = default;
};

// lstat() looks at the path itself and stat() follows links, so for anything but a link both
// halves hold the same numbers.
NodeId IdOf(const QString& path) {
    NodeId id;
    // The word struct is needed, because stat is also the name of the function called below.
    struct stat s {};
    if (lstat(Bytes(path).constData(), &s) == 0) {
        id.inode = s.st_ino;
        id.mode = s.st_mode;
    }
    if (stat(Bytes(path).constData(), &s) == 0) {
        id.targetInode = s.st_ino;
        id.targetMode = s.st_mode;
    }
    return id;
}

class ForeignSettingsNode : public testing::TestWithParam<NodeCase> {};

// Takes the node's identity, lets a store try to read and write it, then compares. Reads must give
// the default, writes must report failure, and the path must still name the same node.
TEST_P(ForeignSettingsNode, ReadsAsUnsetAndIsNeverReplaced) {
    const NodeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString node = dir.filePath(QStringLiteral("node"));
    const std::string why = MakeNode(c.kind, node);
    if (!why.empty()) GTEST_SKIP() << "cannot make the node here: " << why;
    const QString ini = c.viaLink ? dir.filePath(QStringLiteral("link.ini")) : node;
    if (c.viaLink) {
        ASSERT_TRUE(QFile::link(node, ini));
    }
    const NodeId before = IdOf(ini);

    std::optional<FifoRescue> rescue;
    // The rescue watches the FIFO itself even when the store is given the link, since opening the
    // link opens the FIFO.
    if (c.kind == NodeKind::Fifo) rescue.emplace(node);
    {
        // The store lives in a block of its own, so whatever its destructor does has happened
        // before the rescue is asked and the node is compared.
        QtSettingsStore store(ini);
        EXPECT_EQ(store.ReadSetting("general", "stage", "1"), "1");
        EXPECT_FALSE(store.WriteSettings(kGeneralEntries));
        EXPECT_FALSE(store.WriteSetting("pikotaru.dat", "1", "4"));
        EXPECT_FALSE(store.AllWritesStored());
        // Refused entries must not linger in the store's memory either: a "2" here would be a
        // value that no file holds.
        EXPECT_EQ(store.ReadSetting("general", "stage", "1"), "1");
    }
    if (rescue) {
        EXPECT_FALSE(rescue->Stop()) << "the store opened the FIFO";
    }
    EXPECT_EQ(IdOf(ini), before);
}

INSTANTIATE_TEST_SUITE_P(Nodes, ForeignSettingsNode,
                         testing::Values(NodeCase{"Fifo", NodeKind::Fifo, false},
                                         NodeCase{"LinkToAFifo", NodeKind::Fifo, true},
                                         NodeCase{"Socket", NodeKind::Socket, false},
                                         NodeCase{"LinkToASocket", NodeKind::Socket, true},
                                         NodeCase{"CharDevice", NodeKind::CharDevice, false},
                                         NodeCase{"LinkToACharDevice", NodeKind::CharDevice, true},
                                         NodeCase{"GigabyteOfZeros", NodeKind::HugeFile, false}),
                         [](const testing::TestParamInfo<NodeCase>& info) {
                             // This becomes part of the test's name, where gtest accepts only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Each test gets a folder of its own. The file store.ini does not exist until the test or the
// store makes it.
class SettingsFileTest : public testing::Test {
  protected:
    QString IniPath() const { return dir_.filePath(QStringLiteral("store.ini")); }
    // A store parsed from a copy of the file, as the next start of the game would.
    QString ReadBack(const QString& section, const QString& key) {
        // The counter gives each copy a new name, because QFile::copy() does not overwrite, and
        // QSettings could answer for a known path from what it has already parsed.
        const QString copy = dir_.filePath(QStringLiteral("copy%1.ini").arg(++copies_));
        EXPECT_TRUE(QFile::copy(IniPath(), copy));
        return QtSettingsStore(copy).ReadSetting(section, key, QStringLiteral("<none>"));
    }

    QTemporaryDir dir_;
    int copies_ = 0;
};

TEST_F(SettingsFileTest, ALinkToARegularFileIsReadAndWrittenThrough) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("real")));
    // The target lies in another folder than the link, so a store that put a new file at the
    // link's path would leave the target without the new entries.
    const QString target = dir_.filePath(QStringLiteral("real/target.ini"));
    ASSERT_TRUE(WriteBytes(target, "[pikotaru.dat]\n1=7\n"));
    ASSERT_TRUE(QFile::link(target, IniPath()));

    QtSettingsStore store(IniPath());
    EXPECT_EQ(store.ReadSetting("pikotaru.dat", "1", "999"), "7");
    EXPECT_TRUE(store.WriteSettings(kGeneralEntries));
    EXPECT_TRUE(store.AllWritesStored());
    // symLinkTarget() is empty for a path that is no link, so this also shows that the link was
    // not replaced by a file.
    EXPECT_EQ(QFileInfo(IniPath()).symLinkTarget(), target);
    EXPECT_EQ(QtSettingsStore(target).ReadSetting("general", "stage", "1"), "2");
    EXPECT_EQ(QtSettingsStore(target).ReadSetting("pikotaru.dat", "1", "999"), "7");
}

TEST_F(SettingsFileTest, ADamagedFileReadsAsUnsetAndItsRewriteCounts) {
    QByteArray garbage(4096, '\0');
    // A fixed seed gives the same garbage in each run, so a failure can be repeated. The product
    // wraps at 32 bits and its top byte is used: the first state is 3786932816, which gives the
    // byte 225.
    uint32_t state = 19;
    for (char& b : garbage) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 24);
    }
    ASSERT_TRUE(WriteBytes(IniPath(), garbage));

    QtSettingsStore store(IniPath());
    EXPECT_EQ(store.ReadSetting("general", "stage", "1"), "1");
    // Unlike the foreign nodes above, a damaged regular file may be replaced, and the write must
    // then report success.
    EXPECT_TRUE(store.WriteSettings(kGeneralEntries));
    EXPECT_TRUE(store.AllWritesStored());
    EXPECT_EQ(ReadBack("general", "stage"), "2");
    EXPECT_EQ(ReadBack("general", "construct"), "on");
}

// Another copy of the game rewrites the file between two uses of this store.
TEST_F(SettingsFileTest, ReadsWhatAnotherCopyWroteAndKeepsItsEntries) {
    QtSettingsStore store(IniPath());
    ASSERT_TRUE(store.WriteSetting("pikotaru.dat", "1", "7"));
    EXPECT_EQ(store.ReadSetting("pikotaru.dat", "1", "999"), "7");

    // The store has already read "7" from this path. The next read must give "4", so it cannot
    // answer from what it remembers.
    ASSERT_TRUE(WriteBytes(IniPath(), "[pikotaru.dat]\n1=4\nstage=3\n"));
    EXPECT_EQ(store.ReadSetting("pikotaru.dat", "1", "999"), "4");
    EXPECT_EQ(store.ReadSetting("pikotaru.dat", "stage", "1"), "3");

    // The write has to merge with the file as it is now: "1=4" and "stage=3" came from outside,
    // and this store never wrote either of them. The two stage entries lie in different sections
    // and must not mix.
    ASSERT_TRUE(store.WriteSettings(kGeneralEntries));
    EXPECT_EQ(ReadBack("pikotaru.dat", "1"), "4");
    EXPECT_EQ(ReadBack("pikotaru.dat", "stage"), "3");
    EXPECT_EQ(ReadBack("general", "stage"), "2");
}

// Entries written together replace the file once, so that a kill at any moment
// leaves all of the old entries or all of the new ones.
TEST_F(SettingsFileTest, EntriesWrittenTogetherReplaceTheFileOnce) {
    QtSettingsStore store(IniPath());
    // The file exists before the watch starts, so the events counted below come from the second
    // write alone.
    ASSERT_TRUE(store.WriteSetting("pikotaru.dat", "1", "7"));

    // Without blocking, read() returns -1 once the queue is empty, which ends the loop below. The
    // events are already queued when WriteSettings() returns, so there is no need to wait for
    // them.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // A rename onto store.ini raises IN_MOVED_TO and a new file of that name IN_CREATE. Writing
    // into the existing file raises neither and would leave the count at 0. Temporary files have
    // other names and are not counted.
    ASSERT_GE(inotify_add_watch(watch, Bytes(dir_.path()).constData(), IN_MOVED_TO | IN_CREATE), 0);
    ASSERT_TRUE(store.WriteSettings(kGeneralEntries));

    int replaced = 0;
    // The buffer is read as inotify_event structures, so it needs their alignment.
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t n = read(watch, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && QFile::decodeName(event->name) == QStringLiteral("store.ini"))
                ++replaced;
            // Events differ in length: a fixed header, then len bytes of name including its zero
            // padding. With a 16-byte header and "store.ini" padded to 16 bytes, the next event
            // starts 32 bytes on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    EXPECT_EQ(replaced, 1);
    for (const SettingEntry& e : kGeneralEntries) EXPECT_EQ(ReadBack(e.section, e.key), e.value);
    EXPECT_EQ(ReadBack("pikotaru.dat", "1"), "7");
}

// Sets the variables for the test's lifetime and puts the old values back.
class Environment {
  public:
    void Set(const char* name, const std::optional<QByteArray>& value) {
        // The old value is saved before the change. An empty optional means the variable was not
        // set, which is not the same as set to nothing.
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~Environment() {
        // Goes backwards so that the oldest value wins when a variable was set twice: from a to b
        // to c, the list holds a, b, and b is put back first, then a.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }

  private:
    // Keeps the name pointers without copying the text, so the names must outlive this object, as
    // string literals do.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

struct HomeCase {
    const char* name;
    const char* configHome;  // under the test's folder; nullptr: unset
    const char* home;
    const char* expectedFile;  // nullptr: the store can name no file
};

void PrintTo(const HomeCase& c, std::ostream* os) {
    *os << c.name;
}

// The names in a folder, as bytes: QDir cannot list a name that is not UTF-8.
std::vector<QByteArray> Entries(const QByteArray& folder) {
    // A folder that cannot be opened gives an empty list, just as an empty folder does.
    std::vector<QByteArray> names;
    if (DIR* d = opendir(folder.constData())) {
        while (const dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        closedir(d);
    }
    return names;
}

class PerUserFile : public testing::TestWithParam<HomeCase> {};

TEST_P(PerUserFile, IsWrittenWhereItsNameSaysOrNowhere) {
    const HomeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The paths are put together as bytes, because a QString cannot carry the names that are not
    // UTF-8 through unchanged.
    const QByteArray root = Bytes(dir.path()) + '/';
    const QByteArray home = root + c.home;
    ASSERT_EQ(mkdir(home.constData(), 0700), 0);
    // Declared before the store, so the variables are put back after the store is gone, also when
    // an assertion leaves the test early.
    Environment env;
    env.Set("HOME", home);
    env.Set("XDG_CONFIG_HOME", c.configHome ? std::optional(root + c.configHome) : std::nullopt);

    QtSettingsStore store;
    if (c.expectedFile == nullptr) {
        EXPECT_EQ(store.FilePath(), QString());
        EXPECT_EQ(store.ReadSetting("general", "stage", "1"), "1");
        EXPECT_FALSE(store.WriteSettings(kGeneralEntries));
        EXPECT_FALSE(store.AllWritesStored());
        // Nothing was made anywhere, least of all a folder named with U+FFFD.
        EXPECT_EQ(Entries(root), std::vector<QByteArray>{c.home});
        // In these cases a configured config folder lies inside the home, so an empty home shows
        // that it was not made either.
        EXPECT_TRUE(Entries(home).empty());
    } else {
        const QString expected = QFile::decodeName(root) + QString::fromUtf8(c.expectedFile);
        EXPECT_EQ(store.FilePath(), expected);
        EXPECT_TRUE(store.WriteSettings(kGeneralEntries));
        EXPECT_EQ(QtSettingsStore(expected).ReadSetting("general", "stage", "1"), "2");
    }
    // QTemporaryDir cannot name the folder either.
    if (Entries(home).empty()) rmdir(home.constData());
}

// The bytes FF and FE occur in no UTF-8 text. In the first two cases they are part of the path
// that counts. In the last, XDG_CONFIG_HOME is set and readable, so the unreadable HOME does not
// matter.
INSTANTIATE_TEST_SUITE_P(
    Homes, PerUserFile,
    testing::Values(HomeCase{"HomeNotUtf8", nullptr, "home-\xff\xfe", nullptr},
                    HomeCase{"ConfigHomeNotUtf8", "home-\xff/.config", "home-\xff", nullptr},
                    HomeCase{"JapaneseHome", nullptr, "ホーム",
                             "ホーム/.config/pikotaru/ピコタルン.ini"},
                    HomeCase{"ConfigHomeBesideAHomeNotUtf8", "config", "home-\xff",
                             "config/pikotaru/ピコタルン.ini"}),
    [](const testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace piko
