// A full disk under the stage set, its logs and the settings: every write that
// needs room fails, and every file that was there keeps its bytes. The small
// filesystem lives in a mount namespace of this test process alone, so it
// disappears with the process whatever happens; where the machine allows no
// such namespace the test skips.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "file_snapshot.h"
#include "stages/move_log.h"
#include "stages/stage_file.h"
#include "system_stages.h"

namespace piko {
namespace {

// Enters a private mount namespace (as root, or as root of a new user
// namespace) and mounts a small tmpfs on `dir`. Empty on success, else why not.
bool WriteProcFile(const char* path, const QByteArray& text) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(text) == text.size();
}

bool EnterUserNamespace() {
    const QByteArray uid = QByteArray::number(getuid());
    const QByteArray gid = QByteArray::number(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // Without a mapping nothing could be created on the new filesystem.
    return WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1");
}

QString MountSmallFilesystem(const QString& dir) {
    if (unshare(CLONE_NEWNS) != 0 && !EnterUserNamespace())
        return QStringLiteral("no mount namespace: ") + QString::fromLocal8Bit(strerror(errno));
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private: ") +
               QString::fromLocal8Bit(strerror(errno));
    if (mount("piko-full", QFile::encodeName(dir).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              "size=64k,mode=0700") != 0)
        return QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(strerror(errno));
    return {};
}

// Takes every free block, so that the next write that needs one fails.
void FillUp(const QString& dir) {
    QFile filler(dir + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial page, byte by byte.
    while (filler.write("x", 1) == 1) {
    }
}

class FullDisk : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(outer.isValid());
        mountPoint = outer.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        const QString why = MountSmallFilesystem(mountPoint);
        if (!why.isEmpty()) GTEST_SKIP() << "no small filesystem to fill: " << why.toStdString();
        mounted = true;

        stageFile = mountPoint + "/stages.dat";
        ASSERT_TRUE(WriteStageSet(stageFile, {OneStepHome(), Runway()}));
        ASSERT_TRUE(WriteFile(MoveLogPath(stageFile, 1), "2\r\n12290\r\n12288\r\n"));
        iniPath = mountPoint + "/ピコタルン.ini";
        {
            QtSettingsStore store(iniPath);
            ASSERT_TRUE(store.WriteSetting(stageFile, "1", "2"));
        }
        FillUp(mountPoint);
        before = Snapshot(mountPoint);
        before.erase("filler");
    }
    void TearDown() override {
        if (mounted) umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    }
    FileSnapshot Now() const {
        FileSnapshot files = Snapshot(mountPoint);
        files.erase("filler");
        return files;
    }

    QTemporaryDir outer;
    QString mountPoint, stageFile, iniPath;
    bool mounted = false;
    FileSnapshot before;
};

TEST_F(FullDisk, ANewBestKeepsTheOldLogWhole) {
    SimGame g;
    g.game.StageFile = stageFile;
    g.SetBest(1, 2);
    ASSERT_TRUE(g.Load(1));
    g.Apply(3, Forward1, 0);

    EXPECT_EQ(g.host.TextsOf("message"), std::vector<QString>{"ステージクリア!!\r新記録です!!"});
    EXPECT_EQ(g.Setting(stageFile, "1"), "1");
    EXPECT_EQ(g.game.CurrentStage, 2);
    EXPECT_EQ(Now(), before);
}

TEST_F(FullDisk, ASettingsWriteKeepsTheOldFileWhole) {
    QtSettingsStore store(iniPath);
    EXPECT_FALSE(store.WriteSetting("general", "filename", QString(2000, u'x')));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(QtSettingsStore(iniPath).ReadSetting(stageFile, "1", "none"), "2");
}

// A damaged file is what hides a failed write from QSettings' own status.
TEST_F(FullDisk, ASettingsWriteOverADamagedFileFailsAndKeepsIt) {
    // An unclosed section name is what QSettings calls a format error. One byte
    // shorter than the good file, so that it needs no new block and a reader
    // cannot take it for the file it read before.
    QByteArray garbage(FileBytes(iniPath).size() - 1, 'x');
    garbage[0] = '[';
    ASSERT_TRUE(WriteFile(iniPath, garbage));
    before = Now();

    QtSettingsStore store(iniPath);
    EXPECT_FALSE(store.WriteSetting("general", "filename", QString(2000, u'x')));
    EXPECT_FALSE(store.AllWritesStored());
    EXPECT_EQ(Now(), before);
}

TEST_F(FullDisk, ASaveBeyondTheEndKeepsTheStoredStages) {
    SimGame g;
    g.game.StageFile = stageFile;
    g.game.Mode = EditMode;
    ASSERT_TRUE(g.Load(1));
    g.game.txtStage = QStringLiteral("300");
    g.game.Modified = true;
    g.game.ButtonSave_Click();

    EXPECT_EQ(g.host.TextsOf("box"), std::vector<QString>{"ステージを保存できませんでした。"});
    EXPECT_TRUE(g.game.Modified);
    // The failed save leaves the stage set exactly as it was, not grown.
    EXPECT_EQ(FileBytes(stageFile), before.at("stages.dat"));
}

// The set is a link to a file not yet made on the full disk: the save makes the
// file, cannot fill it, and removes that file again, never the link.
TEST_F(FullDisk, AFailedSaveThroughALinkToNothingKeepsTheLink) {
    const QString link = outer.filePath("link.dat");
    const QString target = mountPoint + "/new.dat";
    ASSERT_TRUE(QFile::link(target, link));
    SimGame g;
    g.game.StageFile = link;
    g.game.Mode = EditMode;
    g.game.txtStage = QStringLiteral("1");
    g.game.Modified = true;
    g.game.ButtonSave_Click();

    EXPECT_EQ(g.host.TextsOf("box"), std::vector<QString>{"ステージを保存できませんでした。"});
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(Now(), before);
}

}  // namespace
}  // namespace piko
