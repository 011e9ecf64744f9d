/*
 * Checks the move log from its path to its text: a count, then one number per move, each on its
 * own line. The file tests write through WriteMoveLog or put raw text in place, then read back the
 * bytes or the parsed result, while the ParseMoveLog tests work on text alone. A number holds cat
 * * 4096 + slot * 16 + kind, and the reader checks cat and slot but lets unknown kinds pass.
 * Results are told apart as Ok, Missing for what cannot be opened as a log, and Damaged for text
 * that breaks the format.
 */
#include "stages/move_log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "tests/stages/foreign_files.h"
#include "tests/stages/qstring_print.h"

namespace piko {
namespace {

TEST(MoveLogPath, AppendsTheStageWithAtLeastTwoDigits) {
    struct Case {
        const char* stageFile;
        int stage;
        const char* log;
    };
    // Two digits are a minimum and not a width: 3 becomes 03, but 120 and 32767 stay whole. The
    // number follows the full file name, extension included.
    const Case cases[] = {
        {"pikotaru.dat", 3, "pikotaru.dat03.log"},
        {"pikotaru.dat", 12, "pikotaru.dat12.log"},
        {"pikotaru.dat", 120, "pikotaru.dat120.log"},
        {"pikotaru.dat", 1, "pikotaru.dat01.log"},
        {"pikotaru.dat", 10, "pikotaru.dat10.log"},
        {"pikotaru.dat", 32767, "pikotaru.dat32767.log"},
        {"/home/u/sets/my set.dat", 7, "/home/u/sets/my set.dat07.log"},
        {"ピコ", 9, "ピコ09.log"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveLogPath(QString::fromUtf8(c.stageFile), c.stage), QString::fromUtf8(c.log));
    }
}

class MoveLogFileTest : public ::testing::Test {
  protected:
    QString LogPath() const { return dir_.filePath(QStringLiteral("set.dat03.log")); }

    // Opened without the Text flag, so that the line ends are seen as they are on the disk. EXPECT
    // is used because ASSERT cannot return from a function with a result.
    QByteArray Content() const {
        QFile file(LogPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The file closes on return, so the text is written out before the test reads it by its path.
    void WriteRaw(const QByteArray& text) const {
        QFile file(LogPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir_;
};

TEST_F(MoveLogFileTest, WritesCountAndEntriesWithCrLf) {
    // The three differ in each part: 4098 is cat 1, slot 0, kind 2; 69 is cat 0, slot 4, kind 5;
    // 12311 is cat 3, slot 1, kind 7.
    const int16_t moves[] = {4098, 69, 12311};
    ASSERT_TRUE(WriteMoveLog(LogPath(), moves, 3));
    EXPECT_EQ(Content(), QByteArray("3\r\n4098\r\n69\r\n12311\r\n"));

    const MoveLogReadResult read = ReadMoveLog(LogPath());
    ASSERT_EQ(read.status, LogStatus::Ok);
    EXPECT_EQ(read.length, 3);
    EXPECT_EQ(read.entries, (std::vector<int16_t>{4098, 69, 12311}));
}

TEST_F(MoveLogFileTest, ShorterLogReplacesTheOldOneWhole) {
    std::array<int16_t, 15> moves{};
    for (size_t i = 0; i < moves.size(); ++i) moves[i] = static_cast<int16_t>(4096 + i);
    ASSERT_TRUE(WriteMoveLog(LogPath(), moves.data(), 15));
    ASSERT_TRUE(WriteMoveLog(LogPath(), moves.data(), 12));
    const QByteArray text = Content();
    // 13 line ends are the count and 12 moves, and the last move is 4096 + 11 = 4107. Anything
    // left of the longer log would add lines after it.
    EXPECT_EQ(text.count("\r\n"), 13);
    EXPECT_TRUE(text.endsWith("4107\r\n"));
    EXPECT_EQ(ReadMoveLog(LogPath()).length, 12);
}

TEST_F(MoveLogFileTest, WritesOnlyRecordedMoves) {
    // The buffer holds exactly the capacity: a longer length must not read past it.
    std::array<int16_t, kMoveLogCapacity> moves{};
    moves.fill(1);
    // 1001 is the capacity itself and 1500 lies beyond the buffer; both must be cut to
    // kRecordedMoves, in the count line as well as in the moves, or the log would not read back as
    // Ok.
    for (int16_t length : {int16_t(1001), int16_t(1500)}) {
        ASSERT_TRUE(WriteMoveLog(LogPath(), moves.data(), length));
        const MoveLogReadResult read = ReadMoveLog(LogPath());
        ASSERT_EQ(read.status, LogStatus::Ok);
        EXPECT_EQ(read.length, kRecordedMoves);
        EXPECT_EQ(read.entries.size(), size_t(kRecordedMoves));
    }
    // A negative length counts as 0, so the null pointer is never read.
    ASSERT_TRUE(WriteMoveLog(LogPath(), nullptr, -4));
    EXPECT_EQ(Content(), QByteArray("0\r\n"));
}

TEST_F(MoveLogFileTest, FailedWriteIsReported) {
    const int16_t moves[] = {1};
    // A folder in the log's place, then a folder that does not exist: both must come back as
    // false.
    EXPECT_FALSE(WriteMoveLog(dir_.path(), moves, 1));
    EXPECT_FALSE(WriteMoveLog(dir_.filePath(QStringLiteral("no/such/x.log")), moves, 1));
}

TEST_F(MoveLogFileTest, ReadResults) {
    EXPECT_EQ(ReadMoveLog(LogPath()).status, LogStatus::Missing);
    // A folder counts as Missing, like a path with nothing there, whereas a file that opens but
    // holds too few numbers is Damaged.
    EXPECT_EQ(ReadMoveLog(dir_.path()).status, LogStatus::Missing);
    WriteRaw("2\r\n1\r\n");
    EXPECT_EQ(ReadMoveLog(LogPath()).status, LogStatus::Damaged);
    WriteRaw("0\r\n");
    EXPECT_EQ(ReadMoveLog(LogPath()).status, LogStatus::Ok);
}

// A FIFO, device or socket is a log that cannot be opened: the read never waits
// on it, and a new best does not replace it.
TEST_F(MoveLogFileTest, OnlyARegularFileIsALog) {
    const QString fifo = dir_.filePath(QStringLiteral("fifo.log"));
    ASSERT_TRUE(MakeFifo(fifo));
    // The links check that the decision rests on what a link leads to, not on the link itself.
    ASSERT_TRUE(MakeLink(fifo, dir_.filePath(QStringLiteral("to-fifo.log"))));
    ASSERT_TRUE(MakeSocket(dir_.filePath(QStringLiteral("socket.log"))));
    std::vector<QString> nodes = {QStringLiteral("fifo.log"), QStringLiteral("to-fifo.log"),
                                  QStringLiteral("socket.log")};
    const QString device = dir_.filePath(QStringLiteral("device.log"));
    // Making a device needs root, so without it these two nodes are left out and the others are
    // still tested.
    if (MakeCharDevice(device)) {
        ASSERT_TRUE(MakeLink(device, dir_.filePath(QStringLiteral("to-device.log"))));
        nodes.push_back(QStringLiteral("device.log"));
        nodes.push_back(QStringLiteral("to-device.log"));
    }
    const int16_t moves[] = {4096};
    for (const QString& name : nodes) {
        const QString path = dir_.filePath(name);
        // Taken before the calls and compared after the write. For a link this is the type of the
        // link itself, so replacing the link with a regular file would show too.
        const mode_t type = NodeType(path);
        // Nobody has the other end of the FIFO open, so a plain blocking open would wait for a
        // writer. The guard gets the FIFO's own path for all nodes, since that is the one to open
        // to end such a wait.
        EXPECT_EQ(WithoutWaitingOn(fifo, [&] { return ReadMoveLog(path).status; }),
                  LogStatus::Missing)
            << name.toStdString();
        EXPECT_FALSE(WriteMoveLog(path, moves, 1)) << name.toStdString();
        EXPECT_EQ(NodeType(path), type) << name.toStdString();
    }
}

TEST_F(MoveLogFileTest, ALinkToALogIsReadAndWrittenAtItsEnd) {
    WriteRaw("1\r\n4096\r\n");
    const QString link = dir_.filePath(QStringLiteral("link.log"));
    // A relative target is resolved from the link's own folder, so this leads to LogPath().
    ASSERT_TRUE(MakeLink(QStringLiteral("set.dat03.log"), link));
    EXPECT_EQ(ReadMoveLog(link).entries, std::vector<int16_t>{4096});
    const int16_t moves[] = {4097, 4098};
    ASSERT_TRUE(WriteMoveLog(link, moves, 2));
    // The link must still be a link, and the new moves must stand in the file it leads to; a write
    // that replaced the path itself would fail both checks.
    EXPECT_EQ(NodeType(link), S_IFLNK);
    EXPECT_EQ(Content(), QByteArray("2\r\n4097\r\n4098\r\n"));
}

// The longest log the reader takes, with blanks, is far below 1 MiB; anything
// larger is refused by its size before a byte of it is read.
TEST_F(MoveLogFileTest, ALogAbove1MiBIsDamaged) {
    const QByteArray good = "1\r\n4096\r\n";
    // The blanks after the last number are harmless, so size alone decides: exactly
    // kMaxMoveLogBytes is still read, and one byte more is refused.
    WriteRaw(good + QByteArray(kMaxMoveLogBytes - good.size(), ' '));
    EXPECT_EQ(ReadMoveLog(LogPath()).status, LogStatus::Ok);
    WriteRaw(good + QByteArray(kMaxMoveLogBytes - good.size() + 1, ' '));
    EXPECT_EQ(ReadMoveLog(LogPath()).status, LogStatus::Damaged);

    // 1.5 GB, sparse: no room on the disk taken.
    WriteRaw(good);
    ASSERT_TRUE(QFile::resize(LogPath(), qint64(1536) * 1024 * 1024));
    const MoveLogReadResult huge = ReadMoveLog(LogPath());
    EXPECT_EQ(huge.status, LogStatus::Damaged);
    EXPECT_TRUE(huge.entries.empty());
}

TEST(ParseMoveLog, ReadsGoodLogs) {
    struct Case {
        const char* what;
        QByteArray text;
        int16_t length;
        std::vector<int16_t> entries;
    };
    // A negative count is Ok and is kept as it stands, so `length` can be -5 while `entries` is
    // empty and must not be taken for its size. -1 passes because its parts are split off by
    // division towards zero: cat 0, slot 0, kind -1.
    const Case cases[] = {
        {"bare digits", "3\r\n4098\r\n69\r\n12311\r\n", 3, {4098, 69, 12311}},
        {"blanks around every number",
         " 3 \r\n\t4098\t\r\n  69  \r\n 12311 \r\n",
         3,
         {4098, 69, 12311}},
        {"line feeds alone, no final line end", "3\n4098\n69\n12311", 3, {4098, 69, 12311}},
        {"blank lines between", "2\r\n\r\n\r\n1\r\n \r\n2\r\n", 2, {1, 2}},
        {"count 0", "0\r\n", 0, {}},
        {"a negative count reads no entries", "-5\r\n1\r\n", -5, {}},
        {"signs", "+2\r\n+3\r\n-00001\r\n", 2, {3, -1}},
        {"numbers after the counted entries are ignored", "1\r\n5\r\n6\r\nnot read\r\n", 1, {5}},
        // The game plays a kind it does not know as a command that does nothing.
        {"kinds above 8", "2\r\n15\r\n12415\r\n", 2, {15, 12415}},
    };
    for (const Case& c : cases) {
        const MoveLogReadResult read = ParseMoveLog(c.text);
        ASSERT_EQ(read.status, LogStatus::Ok) << c.what;
        EXPECT_EQ(read.length, c.length) << c.what;
        EXPECT_EQ(read.entries, c.entries) << c.what;
    }

    // 1001 is the largest count accepted, and it needs that many numbers after it.
    QByteArray full = "1001\r\n";
    for (int i = 0; i < kMoveLogCapacity; ++i) full += "0\r\n";
    EXPECT_EQ(ParseMoveLog(full).entries.size(), size_t(kMoveLogCapacity));
}

TEST(ParseMoveLog, DamagedLogs) {
    struct Case {
        const char* what;
        QByteArray text;
    };
    // All 1002 numbers are there, so the refusal can only come from the count.
    QByteArray tooLong = "1002\r\n";
    for (int i = 0; i < 1002; ++i) tooLong += "0\r\n";
    // 16384 is 4 * 4096 and 128 is 8 * 16, each one past the last valid cat or slot; -4096 and -16
    // are one below the first. The NUL row gives its size of 6, because without it the text would
    // end at the NUL.
    const Case cases[] = {
        {"empty file", ""},
        {"blanks only", " \r\n\t\r\n"},
        {"count is no number", "three\r\n"},
        {"count above 1001", tooLong},
        {"count out of 16 bits", "70000\r\n"},
        {"fewer numbers than the count", "3\r\n1\r\n2\r\n"},
        {"letters after digits", "1\r\n12a\r\n"},
        {"a fraction", "1\r\n1.5\r\n"},
        {"a comma", "2\r\n1,2\r\n"},
        {"a sign alone", "1\r\n-\r\n"},
        {"two signs", "1\r\n--1\r\n"},
        {"entry above 32767", "1\r\n32768\r\n"},
        {"entry below -32768", "1\r\n-32769\r\n"},
        {"cat 4", "1\r\n16384\r\n"},
        {"slot 8", "1\r\n128\r\n"},
        {"negative slot", "1\r\n-16\r\n"},
        {"negative cat", "1\r\n-4096\r\n"},
        {"a NUL byte", QByteArray("1\r\n\0\r\n", 6)},
    };
    for (const Case& c : cases) {
        const MoveLogReadResult read = ParseMoveLog(c.text);
        EXPECT_EQ(read.status, LogStatus::Damaged) << c.what;
        // No partial result: "3, 1, 2" has two good numbers, yet none of them may reach the
        // caller.
        EXPECT_TRUE(read.entries.empty()) << c.what;
    }
}

}  // namespace
}  // namespace piko
