// Opening another stage set.
#include "input_fixture.h"
#include "tests/stages/foreign_files.h"

namespace piko {
namespace {

const QString kFilter = QStringLiteral("ピコタルファイル(*.dat)|*.dat");

class OpenTest : public InputTest {
  protected:
    // The reached stage is stored before Start because the game reads its settings while starting.
    // Reached 3, current 2 and one turn played all differ from what a newly opened set gives, so a
    // reset that should not happen shows up. TurnLeft counts a turn.
    void SetUp() override {
        SetReached(path, 3);
        Start(NumberedStages(3), 2);
        Deal(0, TurnLeft);
        ASSERT_TRUE(game.Command_MouseDown(0));
        game.Field_Click(kCat0Cell);
        ASSERT_EQ(game.TurnCount, 1);
    }
    // EXPECT is used because a gtest ASSERT returns without a value and cannot stand in a function
    // that returns a QString.
    QString MakeSet(const QString& name) {
        const QString chosen = dir.filePath(name);
        EXPECT_TRUE(WriteStageSet(chosen, {SimpleStage(QStringLiteral("chosen"))}));
        return chosen;
    }
};

TEST_F(OpenTest, CancellingChangesNothing) {
    host.AnswerFileDialog(std::nullopt);
    game.MenuOpen_Click();
    // The host records the filter and the proposed path joined by a bar, so this also checks that
    // the dialog starts from the current set.
    EXPECT_EQ(host.TextsOf(QStringLiteral("file")), std::vector<QString>{kFilter + "|" + path});
    EXPECT_EQ(game.StageFile, path);
    EXPECT_EQ(game.ReachedStage, 3);
    EXPECT_EQ(game.CurrentStage, 2);
    EXPECT_EQ(game.TurnCount, 1);
    EXPECT_TRUE(game.Playing);
}

struct OpenCase {
    const char* name;
    const char* file;  // in the test's folder; "" chooses the current set
    // Key "stage" holds the furthest stage reached, and a stage number as key holds the best turn
    // count for that stage: {"1", "20"} makes the best for stage 1 equal to 20.
    std::vector<std::pair<const char*, const char*>> entries;  // of the chosen set
    bool entriesUnderRelativeName;  // under "pikotaru.dat" rather than the full path
    int16_t reached;
    int16_t best;
};

// Without this, gtest would print a failing parameter as raw bytes. It has to stay in the
// namespace of OpenCase to be found.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenChosenTest : public OpenTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenChosenTest, TheChosenSetStartsAtItsStageOne) {
    const OpenCase& c = GetParam();
    // An empty name keeps the file SetUp wrote, so in that case the reached stage 3 comes from
    // SetUp and only the best of 30 is added here.
    const QString chosen = *c.file ? MakeSet(QString::fromUtf8(c.file)) : path;
    const QString section = c.entriesUnderRelativeName ? kDefaultStageFile : chosen;
    // Written while the game is already running, so the values can only arrive through the open
    // that follows.
    for (const auto& [key, value] : c.entries)
        store.WriteSetting(section, QString::fromUtf8(key), QString::fromUtf8(value));

    host.AnswerFileDialog(chosen, 1000);
    game.MenuOpen_Click();
    EXPECT_EQ(game.StageFile, chosen);
    EXPECT_EQ(game.ReachedStage, c.reached);
    EXPECT_EQ(game.CurrentStage, 1);
    EXPECT_EQ(game.BestTurns, c.best);
    EXPECT_EQ(game.LabelMin, QString::number(c.best));
    EXPECT_EQ(game.TurnCount, 0);
    EXPECT_EQ(game.Mode, PlayMode);
    EXPECT_TRUE(game.Playing);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, OpenChosenTest,
    ::testing::Values(
        OpenCase{"NeverPlayed", "other.dat", {}, false, 1, kNoBest},
        OpenCase{"PlayedBefore", "other.dat", {{"stage", "4"}, {"1", "20"}}, false, 4, 20},
        // The default set by its full path is another section than its relative name.
        OpenCase{
            "DefaultByFullPath", "pikotaru.dat", {{"stage", "5"}, {"1", "12"}}, true, 1, kNoBest},
        OpenCase{"TheCurrentSetAgain", "", {{"1", "30"}}, false, 3, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Built on InputTest because the SetUp of OpenTest would already have started the game in play
// mode.
TEST_F(InputTest, OpeningInEditModeLoadsStageOneForEditingWithoutAQuestion) {
    Start(NumberedStages(2), 2, true);
    game.obj_Click(Wall);
    game.Field_Click(kEmptyFloor);
    const QString chosen = dir.filePath(QStringLiteral("other.dat"));
    ASSERT_TRUE(WriteStageSet(chosen, {SimpleStage(QStringLiteral("chosen"))}));

    host.AnswerFileDialog(chosen);
    game.MenuOpen_Click();  // an unscripted question would throw
    EXPECT_EQ(game.Mode, EditMode);
    EXPECT_EQ(game.CurrentStage, 1);
    EXPECT_FALSE(game.Modified);
    // The wall was placed on the former stage and never saved; opening drops it and clears
    // Modified.
    EXPECT_EQ(game.board.cells[kEmptyFloor].code, Floor);
    EXPECT_TRUE(game.txtCaption.startsWith(QStringLiteral("chosen")));
}

TEST_F(OpenTest, AFileThatIsNoStageSetStillBecomesTheSetSilently) {
    const QString missing = dir.filePath(QStringLiteral("missing.dat"));
    // Starting the game has already put entries on the host's record, so only the growth is
    // checked.
    const size_t shownBefore = host.shown.size();
    host.AnswerFileDialog(missing);
    game.MenuOpen_Click();
    EXPECT_EQ(game.StageFile, missing);
    EXPECT_EQ(game.ReachedStage, 1);
    EXPECT_EQ(game.CurrentStage, 1);
    EXPECT_EQ(host.shown.size(), shownBefore + 1);  // the file dialog only
    EXPECT_EQ(CatCell(1), kCat1Cell);
    // The set and stage number change even though the load fails, so CurrentStage is 1 while the
    // caption and board still belong to stage 2.
    EXPECT_TRUE(game.WindowCaption.startsWith(QStringLiteral("ピコタルン #2: ")));
}

// A FIFO chosen in the dialog is a set that cannot be read: the load does not
// wait for a writer, and the board stays as it was.
TEST_F(OpenTest, AFifoChosenIsASetThatCannotBeRead) {
    const QString fifo = dir.filePath(QStringLiteral("fifo.dat"));
    ASSERT_TRUE(MakeFifo(fifo));
    host.AnswerFileDialog(fifo);
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does, so a plain open would hang the test.
    WithoutWaitingOn(fifo, [&] { game.MenuOpen_Click(); });
    EXPECT_EQ(game.StageFile, fifo);
    EXPECT_EQ(game.CurrentStage, 1);
    EXPECT_EQ(CatCell(1), kCat1Cell);
    EXPECT_TRUE(game.WindowCaption.startsWith(QStringLiteral("ピコタルン #2: ")));
}

}  // namespace
}  // namespace piko
