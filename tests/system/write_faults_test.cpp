// Writes that fail: a stage save, a move log and a settings entry, each where
// the file cannot be written. Nothing that was there may be lost, and the game
// goes on. The faults hold for root too: they come from the shape of the paths,
// not from permissions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "file_snapshot.h"
#include "system_stages.h"

namespace piko {
namespace {

// A stage set with a good stage 1, opened in the editor, whose save is then
// pointed at `target` (relative to the game's temporary folder).
struct EditorSave {
    explicit EditorSave(const QString& target) : g({OneStepHome(), Runway()}) {
        g.game.Mode = EditMode;
        g.game.editorEnabled = true;
        EXPECT_TRUE(g.Load(1));
        g.game.StageFile = target.startsWith('/') ? target : g.dir.filePath(target);
        g.game.txtStage = QStringLiteral("1");
        g.game.txtCaption = QStringLiteral("edited");
        g.game.Modified = true;
    }
    SimGame g;
};

struct SaveFault {
    const char* name;
    const char* target;
    // Prepares the folder before the save.
    void (*prepare)(const QString& dir);
};

void PrintTo(const SaveFault& c, std::ostream* os) {
    *os << c.name;
}

class StageSaveFault : public testing::TestWithParam<SaveFault> {};

TEST_P(StageSaveFault, FailsWithAMessageAndKeepsEverything) {
    const SaveFault& fault = GetParam();
    if (QString(fault.target).startsWith('/') && !QFileInfo::exists(fault.target))
        GTEST_SKIP() << fault.target << " does not exist on this machine";
    EditorSave e(QString::fromUtf8(fault.target));
    if (fault.prepare) fault.prepare(e.g.dir.path());
    const FileSnapshot before = Snapshot(e.g.dir.path());
    const QString caption = e.g.game.WindowCaption;

    e.g.game.ButtonSave_Click();

    EXPECT_EQ(e.g.host.TextsOf("box"), std::vector<QString>{"ステージを保存できませんでした。"});
    EXPECT_EQ(Snapshot(e.g.dir.path()), before);
    // Still unsaved: the caption and the dirty mark say so.
    EXPECT_TRUE(e.g.game.Modified);
    EXPECT_EQ(e.g.game.WindowCaption, caption);
    EXPECT_EQ(e.g.game.CurrentStage, 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, StageSaveFault,
                         testing::Values(SaveFault{"ParentIsAFile", "plain/stages.dat",
                                                   [](const QString& dir) {
                                                       WriteFile(dir + "/plain", "not a folder\n");
                                                   }},
                                         SaveFault{"FolderInPlaceOfTheFile", "folder.dat",
                                                   [](const QString& dir) {
                                                       QDir(dir).mkpath("folder.dat/inner");
                                                       WriteFile(dir + "/folder.dat/inner/keep.txt",
                                                                 "keep\n");
                                                   }},
                                         SaveFault{"FullDevice", "/dev/full", nullptr}),
                         [](const testing::TestParamInfo<SaveFault>& info) {
                             return info.param.name;
                         });

// Clears stage 1 in one turn; the message shows and stage 2 loads.
void ClearStage1(SimGame& g) {
    ASSERT_TRUE(g.Load(1));
    g.Apply(3, Forward1, 0);
    g.host.RunDue();
}

TEST(MoveLogFault, LogPathIsAFolder) {
    SimGame g({OneStepHome(), Runway()});
    QDir(g.dir.path()).mkpath(QFileInfo(g.LogPath(1)).fileName() + "/inner");
    WriteFile(g.LogPath(1) + "/inner/keep.txt", "keep\n");
    const FileSnapshot before = Snapshot(g.dir.path());

    ClearStage1(g);

    // The best stands even though its log could not be written; play goes on.
    EXPECT_EQ(g.Setting(g.stageFile, "1"), "1");
    EXPECT_EQ(g.host.TextsOf("message"), std::vector<QString>{"ステージクリア!!\r新記録です!!"});
    EXPECT_EQ(g.game.CurrentStage, 2);
    EXPECT_TRUE(g.game.Playing);
    EXPECT_EQ(Snapshot(g.dir.path()), before);

    // The replay meets a folder where its log should be as a missing log.
    g.host.RunFor(1000);
    g.game.CurrentStage = 1;
    g.game.MenuReplayRecord_Click();
    EXPECT_EQ(g.host.TextsOf("box"), std::vector<QString>{"ログファイルがありません。"});
    EXPECT_FALSE(g.game.Busy);
}

struct SettingsFault {
    const char* name;
    const char* ini;
    void (*prepare)(const QString& dir);
};

void PrintTo(const SettingsFault& c, std::ostream* os) {
    *os << c.name;
}

class SettingsWriteFault : public testing::TestWithParam<SettingsFault> {};

TEST_P(SettingsWriteFault, RefusedWritesLoseNothingAndTheGameGoesOn) {
    const SettingsFault& fault = GetParam();
    SimGame g({OneStepHome(), Runway()});
    fault.prepare(g.dir.path());
    QtSettingsStore store(g.dir.filePath(fault.ini));
    g.game.Rebind(g.host, store);
    const FileSnapshot before = Snapshot(g.dir.path());

    EXPECT_FALSE(store.WriteSetting("general", "stage", "3"));
    ClearStage1(g);

    // The log is written all the same; the store is left as it was.
    EXPECT_EQ(g.host.TextsOf("message"), std::vector<QString>{"ステージクリア!!\r新記録です!!"});
    EXPECT_EQ(FileBytes(g.LogPath(1)),
              "1\r\n" + QByteArray::number(MoveLogEntry{3, 0, Forward1}.value()) + "\r\n");
    EXPECT_EQ(g.game.CurrentStage, 2);
    FileSnapshot after = Snapshot(g.dir.path());
    after.erase(QFileInfo(g.LogPath(1)).fileName());
    EXPECT_EQ(after, before);

    // The end of the game still ends it, once.
    EXPECT_THROW(g.game.MenuExit_Click(), ProgramEnded);
    EXPECT_EQ(g.host.endCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SettingsWriteFault,
    testing::Values(SettingsFault{"ParentIsAFile", "plain/ピコタルン.ini",
                                  [](const QString& dir) { WriteFile(dir + "/plain", "file\n"); }},
                    SettingsFault{"FolderInPlaceOfTheFile", "ini/ピコタルン.ini",
                                  [](const QString& dir) {
                                      QDir(dir).mkpath("ini/ピコタルン.ini");
                                      WriteFile(dir + "/ini/ピコタルン.ini/keep", "keep\n");
                                  }}),
    [](const testing::TestParamInfo<SettingsFault>& info) { return info.param.name; });

}  // namespace
}  // namespace piko
