/*
 * Checks that single records of fixed size are read from and written to a stage set file, with
 * records numbered from 1. The fixture supplies a temporary folder and a set in which record n is
 * filled with the byte n, so a wrong offset shows as a wrong byte. Several write tests compare the
 * whole file before and after, to catch changes outside the record. Later tests replace the file
 * with links and special nodes, and make a write fail midway through a file size limit.
 */
#include "stages/stage_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <vector>

#include "tests/stages/foreign_files.h"

namespace piko {
namespace {

class StageFileTest : public ::testing::Test {
  protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A file of `records` records, record n filled with the byte n.
    QString MakeSet(int records) {
        // The name is fixed and WriteOnly empties the file, so a second call in the same test
        // would replace the first set.
        const QString path = Path(QStringLiteral("set.dat"));
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (int n = 1; n <= records; ++n) file.write(QByteArray(kRecordSize, char(n)));
        return path;
    }

    static QByteArray Content(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static RecordBytes Filled(uint8_t b) {
        RecordBytes bytes;
        bytes.fill(b);
        return bytes;
    }

    QTemporaryDir dir_;
};

TEST_F(StageFileTest, ReadsRecordN) {
    const QString path = MakeSet(3);
    const StageReadResult result = ReadStageRecord(path, 2);
    ASSERT_EQ(result.status, ReadStatus::Ok);
    EXPECT_EQ(result.bytes, Filled(2));
}

TEST_F(StageFileTest, BytesPastTheEndReadAsZero) {
    const QString path = MakeSet(1);
    {
        // The block closes the file, so the 50 bytes are on their way out of Qt's buffer before
        // the record is read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(50, char(9)));  // a size that is no multiple of 110
    }
    const StageReadResult partial = ReadStageRecord(path, 2);
    ASSERT_EQ(partial.status, ReadStatus::Ok);
    // The file is 110 + 50 = 160 bytes long and record 2 covers bytes 110 to 219, so its first 50
    // bytes are 9 and the other 60 lie past the end.
    for (int i = 0; i < kRecordSize; ++i) EXPECT_EQ(partial.bytes[i], i < 50 ? 9 : 0) << i;

    // Record 3 would start at byte 220, wholly past the end. That is an empty record and no error,
    // up to the highest stage number.
    const StageReadResult beyond = ReadStageRecord(path, 3);
    ASSERT_EQ(beyond.status, ReadStatus::Ok);
    EXPECT_EQ(beyond.bytes, RecordBytes{});
    EXPECT_EQ(ReadStageRecord(path, kMaxStageNumber).status, ReadStatus::Ok);
}

TEST_F(StageFileTest, ReadFailures) {
    const QString set = MakeSet(2);
    EXPECT_EQ(ReadStageRecord(Path(QStringLiteral("missing.dat")), 1).status,
              ReadStatus::Unreadable);
    EXPECT_EQ(ReadStageRecord(dir_.path(), 1).status, ReadStatus::Unreadable);
    // Valid numbers run from 1 to kMaxStageNumber. The set itself is readable, so BadNumber can
    // only come from the number.
    for (int n : {0, -1, kMaxStageNumber + 1}) {
        EXPECT_EQ(ReadStageRecord(set, n).status, ReadStatus::BadNumber) << n;
    }
}

TEST_F(StageFileTest, WritesInPlaceAndChangesNoOtherByte) {
    const QString path = MakeSet(5);
    QByteArray expected = Content(path);
    ASSERT_TRUE(WriteStageRecord(path, 3, Filled(0xAB)));
    // Record 3 starts after two records, at byte 2 * 110 = 220. The comparison covers the whole
    // file, so a changed neighbour or a changed length fails too.
    expected.replace(2 * kRecordSize, kRecordSize, QByteArray(kRecordSize, char(0xAB)));
    EXPECT_EQ(Content(path), expected);

    ASSERT_TRUE(WriteStageRecord(path, 1, Filled(0xCD)));  // never shrinks the file
    expected.replace(0, kRecordSize, QByteArray(kRecordSize, char(0xCD)));
    EXPECT_EQ(Content(path), expected);
}

TEST_F(StageFileTest, WritingPastTheEndLeavesEmptyRecordsBetween) {
    const QString path = MakeSet(5);
    const QByteArray before = Content(path);
    // Five records end at byte 550 and record 10 starts at 990, so the write must leave 440 zero
    // bytes between, which read as the empty records 6 to 9.
    ASSERT_TRUE(WriteStageRecord(path, 10, Filled(0x11)));
    const QByteArray after = Content(path);
    ASSERT_EQ(after.size(), 10 * kRecordSize);
    EXPECT_EQ(after.left(5 * kRecordSize), before);
    EXPECT_EQ(after.mid(5 * kRecordSize, 4 * kRecordSize), QByteArray(4 * kRecordSize, '\0'));
    for (int n = 6; n <= 9; ++n) EXPECT_TRUE(IsEmptyRecord(ReadStageRecord(path, n).bytes)) << n;
    EXPECT_EQ(ReadStageRecord(path, 10).bytes, Filled(0x11));
}

TEST_F(StageFileTest, WritingCreatesTheFile) {
    const QString path = Path(QStringLiteral("new.dat"));
    ASSERT_TRUE(WriteStageRecord(path, 2, Filled(7)));
    // A new file gets the same zero filling: record 1 was never written, yet it must be there for
    // record 2 to have its place.
    EXPECT_EQ(Content(path), QByteArray(kRecordSize, '\0') + QByteArray(kRecordSize, char(7)));

    const QString last = Path(QStringLiteral("last.dat"));
    ASSERT_TRUE(WriteStageRecord(last, kMaxStageNumber, Filled(1)));
    EXPECT_EQ(QFileInfo(last).size(), qint64(kMaxStageNumber) * kRecordSize);
}

TEST_F(StageFileTest, WriteFailures) {
    const QString set = MakeSet(2);
    const QByteArray before = Content(set);
    for (int n : {0, -1, kMaxStageNumber + 1}) {
        EXPECT_FALSE(WriteStageRecord(set, n, Filled(1))) << n;
    }
    EXPECT_EQ(Content(set), before);
    const QString untouched = Path(QStringLiteral("untouched.dat"));
    // The number must be checked before the file is opened for writing, or a refused write would
    // leave an empty file behind.
    EXPECT_FALSE(WriteStageRecord(untouched, 0, Filled(1)));
    EXPECT_FALSE(QFile::exists(untouched));

    EXPECT_FALSE(WriteStageRecord(dir_.path(), 1, Filled(1)));
    // A write makes a missing file but not the folders above it.
    EXPECT_FALSE(WriteStageRecord(Path(QStringLiteral("no/such/folder.dat")), 1, Filled(1)));
}

// What is no regular file is a set that cannot be read or written, and the read
// never waits on it; the nodes stay as they were.
TEST_F(StageFileTest, OnlyARegularFileIsASet) {
    const QString fifo = Path(QStringLiteral("fifo.dat"));
    ASSERT_TRUE(MakeFifo(fifo));
    ASSERT_TRUE(MakeLink(fifo, Path(QStringLiteral("to-fifo.dat"))));
    ASSERT_TRUE(MakeSocket(Path(QStringLiteral("socket.dat"))));
    ASSERT_TRUE(MakeLink(dir_.path(), Path(QStringLiteral("to-folder.dat"))));
    std::vector<QString> nodes = {QStringLiteral("fifo.dat"), QStringLiteral("to-fifo.dat"),
                                  QStringLiteral("socket.dat"), QStringLiteral("to-folder.dat")};
    // Making a device node usually needs root, so these two names join the list only where it
    // works. The other nodes are required.
    if (MakeCharDevice(Path(QStringLiteral("device.dat")))) {
        ASSERT_TRUE(
            MakeLink(Path(QStringLiteral("device.dat")), Path(QStringLiteral("to-device.dat"))));
        nodes.push_back(QStringLiteral("device.dat"));
        nodes.push_back(QStringLiteral("to-device.dat"));
    }
    for (const QString& name : nodes) {
        const QString path = Path(name);
        // NodeType() reports a link as a link, so the comparison after the write also catches a
        // link that was replaced by a file.
        const mode_t type = NodeType(path);
        EXPECT_EQ(WithoutWaitingOn(fifo, [&] { return ReadStageRecord(path, 1).status; }),
                  ReadStatus::Unreadable)
            << name.toStdString();
        // Record 2 of a node that holds no set: a refusal must come back as false, without a
        // regular file taking the node's place.
        EXPECT_FALSE(WithoutWaitingOn(fifo, [&] { return WriteStageRecord(path, 2, Filled(1)); }))
            << name.toStdString();
        EXPECT_EQ(NodeType(path), type) << name.toStdString();
    }
}

TEST_F(StageFileTest, ALinkIsReadAndWrittenAtItsEnd) {
    const QString set = MakeSet(2);
    const QString link = Path(QStringLiteral("link.dat"));
    ASSERT_TRUE(MakeLink(QStringLiteral("set.dat"), link));  // relative to its folder
    EXPECT_EQ(ReadStageRecord(link, 2).bytes, Filled(2));
    // The set has two records, so this write also has to lengthen the file at the end of the link.
    // The record is then read by the set's own path.
    ASSERT_TRUE(WriteStageRecord(link, 3, Filled(3)));
    EXPECT_EQ(NodeType(link), S_IFLNK);
    EXPECT_EQ(ReadStageRecord(set, 3).bytes, Filled(3));

    // A link to nothing: the save makes the file it points to.
    const QString dangling = Path(QStringLiteral("dangling.dat"));
    ASSERT_TRUE(MakeLink(QStringLiteral("made.dat"), dangling));
    ASSERT_TRUE(WriteStageRecord(dangling, 1, Filled(5)));
    EXPECT_EQ(NodeType(dangling), S_IFLNK);
    EXPECT_EQ(Content(Path(QStringLiteral("made.dat"))), QByteArray(kRecordSize, char(5)));
}

// A write that fails midway takes back only what it did: the file it made, or
// the length it added. The file size limit makes the write fail, as a full disk does.
TEST_F(StageFileTest, AFailedWriteUndoesOnlyItsOwnChange) {
    const QString set = MakeSet(2);
    const QByteArray before = Content(set);
    const QString dangling = Path(QStringLiteral("dangling.dat"));
    ASSERT_TRUE(MakeLink(QStringLiteral("made.dat"), dangling));

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets write()
    // fail with EFBIG, which the code under test can handle.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // The limit is 340 bytes. Record 4 covers bytes 330 to 439, so 10 of its bytes fit and the
    // rest do not. Only the soft limit is lowered, so it may be raised again without privileges.
    small.rlim_cur = 3 * kRecordSize + 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Both results are kept and checked only after the limit and the signal are restored, so that
    // neither affects the checks.
    const bool grown = WriteStageRecord(set, 4, Filled(4));
    const bool made = WriteStageRecord(dangling, 4, Filled(4));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(grown);
    // The set must be back at its 220 bytes, without the empty record 3 or the start of record 4.
    EXPECT_EQ(Content(set), before);
    EXPECT_FALSE(made);
    EXPECT_EQ(NodeType(dangling), S_IFLNK);
    // The file did not exist before the write, so undoing means removing it, while the link that
    // led to it stays.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("made.dat"))));
}

TEST_F(StageFileTest, FullDiskIsReported) {
    // Linux provides /dev/full, a device that answers writes with "no space left"; where it is
    // missing the test is skipped.
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
    EXPECT_FALSE(WriteStageRecord(QStringLiteral("/dev/full"), 1, Filled(1)));
}

}  // namespace
}  // namespace piko
