// Saving the edited board as a stage.
#include <gtest/gtest.h>

#include <QFile>

#include "core_stages.h"
#include "stages/stage_file.h"

namespace piko {
namespace {

// A file that cannot be opened gives the same empty array as an empty file, so compare sizes or
// contents that are known not to be empty.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stage 2 of three, open in the editor with one wall added.
struct SaveStageTest : ::testing::Test {
    SimGame g{{OpenField("one"), OpenField("two"), OpenField("three")}};
    void SetUp() override {
        // The mode is set before the load because it decides how the stage is loaded: in edit mode
        // the board stays still, so no tick changes it before the save.
        g.game.Mode = EditMode;
        ASSERT_TRUE(g.Load(2));
        g.game.board.cells[CellAt(6, 6)].code = Wall;
        // The wall was written straight into the board, past the editor's click handlers, so the
        // change has to be flagged by hand.
        g.game.Modified = true;
    }
};

TEST_F(SaveStageTest, OverwritesOnlyThatRecord) {
    const QByteArray before = FileBytes(g.stageFile);
    g.game.txtCaption = "renamed";
    g.game.SaveStage();

    const QByteArray after = FileBytes(g.stageFile);
    ASSERT_EQ(after.size(), before.size());
    // Records have a fixed size, so stage 2 fills the bytes from kRecordSize up to 2 *
    // kRecordSize. Everything before and after must come through unchanged.
    EXPECT_EQ(after.left(kRecordSize), before.left(kRecordSize));
    EXPECT_EQ(after.mid(2 * kRecordSize), before.mid(2 * kRecordSize));
    const DecodedRecord saved = DecodeRecord(ReadStageRecord(g.stageFile, 2).bytes);
    EXPECT_EQ(saved.stage.codes[CellAt(6, 6)], Wall);
    // The stored caption is padded with blanks: 7 letters and 9 blanks make 16. The window shows
    // the padded form, while the text box keeps what was typed.
    EXPECT_EQ(saved.stage.caption, "renamed" + QString(9, u' '));
    EXPECT_EQ(g.game.WindowCaption, "ピコタルン #2: renamed" + QString(9, u' '));
    EXPECT_EQ(g.game.txtCaption, "renamed");
    EXPECT_FALSE(g.game.Modified);
}

TEST_F(SaveStageTest, TypedNumberIsRoundedHalfToEven) {
    // The cases share one file and build on each other: the save to 12 grows the set past its
    // three stages, 14 grows it again, 7 fills a gap and 3 overwrites an existing stage.
    for (auto [typed, stage] : std::vector<std::pair<QString, int16_t>>{
             {"12.5", 12}, {"13.5", 14}, {"  7abc", 7}, {"3", 3}}) {
        SCOPED_TRACE(typed.toStdString());
        g.game.txtStage = typed;
        g.game.SaveStage();
        EXPECT_EQ(g.game.CurrentStage, stage);
        EXPECT_TRUE(
            g.game.WindowCaption.startsWith("ピコタルン #" + QString::number(stage) + ": "));
        EXPECT_EQ(g.game.txtStage, typed);
        // No stage is loaded between the saves, so the same edited board, wall included, lands in
        // each record.
        EXPECT_EQ(DecodeRecord(ReadStageRecord(g.stageFile, stage).bytes).stage.codes[CellAt(6, 6)],
                  Wall);
    }
    // Stages 4 to 6 and 8 to 11 were never written and stay empty.
    EXPECT_EQ(DecodeRecord(ReadStageRecord(g.stageFile, 5).bytes).status, RecordStatus::Empty);
}

TEST_F(SaveStageTest, UnusableNumberOrFileChangesNothing) {
    const QString badNumber = "ステージ番号は1から32767までで入力してください。";
    const QString badFile = "ステージを保存できませんでした。";
    struct Case {
        QString typed;
        QString stageFile;  // empty: the set itself
        QString message;
    };
    // "abc" reads as 0 and "0.4" rounds to 0, both below the first stage; 40000 does not fit
    // int16_t. The last case has a good number and fails only when the file is written.
    const std::vector<Case> cases = {
        {"abc", "", badNumber}, {"0", "", badNumber},
        {"-3", "", badNumber},  {"40000", "", badNumber},
        {"0.4", "", badNumber}, {"2", g.dir.filePath("no/such/folder/set.dat"), badFile},
    };
    const QByteArray before = FileBytes(g.stageFile);
    const QString caption = g.game.WindowCaption;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        g.host.shown.clear();
        g.game.StageFile = c.stageFile.isEmpty() ? g.stageFile : c.stageFile;
        g.game.txtStage = c.typed;
        g.game.SaveStage();
        EXPECT_EQ(g.host.TextsOf("box"), std::vector<QString>{c.message});
        EXPECT_EQ(g.game.CurrentStage, 2);
        EXPECT_EQ(g.game.WindowCaption, caption);
        // The flag must survive a failed save, or the edit would count as saved.
        EXPECT_TRUE(g.game.Modified);
        EXPECT_EQ(FileBytes(g.stageFile), before);
    }
}

TEST_F(SaveStageTest, RemovedWandererSavesAbsent) {
    g.game.board.wanderers[0] = {CellAt(4, 4), Up, RedWanderer};
    // The removed marker exists on the board in memory. After a save and a load the slot need only
    // be absent, while the wanderer in slot 0 keeps its cell, direction and colour.
    g.game.board.wanderers[1] = {kRemovedWandererCell, 0, 0};
    g.game.txtStage = "2";
    g.game.SaveStage();
    ASSERT_TRUE(g.Load(2));
    EXPECT_EQ(g.game.board.wanderers[0], (Wanderer{CellAt(4, 4), Up, RedWanderer}));
    EXPECT_FALSE(g.game.board.wanderers[1].present());
}

}  // namespace
}  // namespace piko
