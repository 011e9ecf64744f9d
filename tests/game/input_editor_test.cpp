// The stage editor: placing palette pieces, and browsing and saving the stages.
#include "input_fixture.h"
#include "stages/stage_file.h"

namespace piko {
namespace {

// A slot that holds no wanderer in the stage as loaded. A wanderer taken away in the editor leaves
// kRemovedWandererCell instead; present() is false for that one as well.
constexpr Wanderer kAbsent{kEmptyWandererCell, 0, 0};

// The tests tell apart two things about a cell: its code, which is the ground saved with the
// stage, and the picture shown on it. Cats and wanderers have their own lists and appear only in
// the picture, so either can change without the other.
class EditorTest : public InputTest {
  protected:
    // SimpleStage with these wanderers, loaded for editing.
    void EditWith(std::vector<Wanderer> wanderers) {
        StageData stage = SimpleStage();
        // Entry i goes into slot i, so a test chooses which slots are taken; slots past the end of
        // the list keep what SimpleStage gives them.
        for (size_t i = 0; i < wanderers.size(); ++i) stage.wanderers[i] = wanderers[i];
        Start({stage}, 1, true);
    }
    void Place(int16_t piece, int16_t cell) {
        // The palette click only selects the piece, and the field click then applies it, so the
        // order matters.
        game.obj_Click(piece);
        game.Field_Click(cell);
    }
    Picture Shown(int16_t cell) const { return game.board.cells[cell].shown; }
    int16_t Code(int16_t cell) const { return game.board.cells[cell].code; }
};

TEST_F(EditorTest, AWallOnACatsCellHidesTheCatWhichKeepsItsCell) {
    EditWith({});
    Place(Wall, kCat0Cell);
    EXPECT_EQ(Code(kCat0Cell), Wall);
    EXPECT_EQ(Shown(kCat0Cell), Picture::obj(Wall));
    EXPECT_EQ(CatCell(0), kCat0Cell);
    EXPECT_TRUE(game.Modified);

    // Saved with the cat on the wall, which the next load shows again.
    game.ButtonSave_Click();
    // On stage 1 this button loads stage 1 again, which makes it a way to read back what was just
    // saved.
    game.ButtonPrev_Click();
    EXPECT_EQ(Code(kCat0Cell), Wall);
    EXPECT_EQ(Shown(kCat0Cell), Picture::obj(CatPicture(0, Right)));
    EXPECT_EQ(CatCell(0), kCat0Cell);
}

// A cell can hold several cats and shows the one placed last. The cell left behind has no picture
// of its own to restore, so it is drawn from its code, here Floor.
TEST_F(EditorTest, ACatPlacedOnAnotherCatSharesItsCellAndItsOldCellShowsItsCode) {
    EditWith({});
    Place(CatPicture(2, Up), kCat1Cell);
    EXPECT_EQ(CatCell(1), kCat1Cell);
    EXPECT_EQ(CatCell(2), kCat1Cell);
    EXPECT_EQ(game.board.cats[2].direction, Up);
    EXPECT_EQ(Shown(kCat1Cell), Picture::obj(CatPicture(2, Up)));
    EXPECT_EQ(Shown(kCat2Cell), Picture::obj(Floor));
}

// The cell left and the cell entered are the same here. If the old cell were redrawn from its code
// after the cat was drawn, the cat would disappear from view.
TEST_F(EditorTest, ACatPlacedOnItsOwnCellOnlyTurns) {
    EditWith({});
    Place(CatPicture(0, Down), kCat0Cell);
    EXPECT_EQ(CatCell(0), kCat0Cell);
    EXPECT_EQ(game.board.cats[0].direction, Down);
    EXPECT_EQ(Shown(kCat0Cell), Picture::obj(CatPicture(0, Down)));
}

TEST_F(EditorTest, ACatGoesOntoAnyCodeWhichStays) {
    EditWith({});
    Place(CatPicture(3, Left), 0);  // the wall in the corner
    EXPECT_EQ(CatCell(3), 0);
    EXPECT_EQ(Code(0), Wall);
    EXPECT_EQ(Shown(0), Picture::obj(CatPicture(3, Left)));
    EXPECT_EQ(Shown(kCat3Cell), Picture::obj(Floor));
}

// The wanderer's slot is only marked as removed; the cat takes over the cell and the picture.
TEST_F(EditorTest, ACatPlacedOnAWandererRemovesIt) {
    EditWith({{40, Up, BlueWanderer}});
    Place(CatPicture(1, Left), 40);
    EXPECT_EQ(game.board.wanderers[0].cell, kRemovedWandererCell);
    EXPECT_EQ(CatCell(1), 40);
    EXPECT_EQ(game.board.cats[1].direction, Left);
    EXPECT_EQ(Shown(40), Picture::obj(CatPicture(1, Left)));
}

// The wanderer on cell 42 is in slot 2 and is removed, yet the new one goes into slot 0, the first
// free slot, and not into the one just vacated. Slot 1 is taken and stays as it was.
TEST_F(EditorTest, AWandererReplacingAnotherGoesIntoTheFirstAbsentSlot) {
    const Wanderer second{41, Down, BlueWanderer};
    EditWith({kAbsent, second, {42, Up, BlueWanderer}});
    Place(WandererPicture(RedWanderer, Right), 42);
    EXPECT_EQ(game.board.wanderers[0], (Wanderer{42, Right, RedWanderer}));
    EXPECT_EQ(game.board.wanderers[1], second);
    EXPECT_EQ(game.board.wanderers[2].cell, kRemovedWandererCell);
    EXPECT_FALSE(game.board.wanderers[3].present());
    EXPECT_EQ(Shown(42), Picture::obj(WandererPicture(RedWanderer, Right)));
}

// The search for a wanderer to remove stops at the first match, slot 1. The one in slot 2 stays on
// the cell, now with a box as its ground.
TEST_F(EditorTest, OfTwoWanderersOnOneCellOnlyTheFirstIsRemoved) {
    const Wanderer stays{42, Left, RedWanderer};
    EditWith({kAbsent, {42, Up, BlueWanderer}, stays});
    Place(Box, 42);
    EXPECT_EQ(game.board.wanderers[1].cell, kRemovedWandererCell);
    EXPECT_EQ(game.board.wanderers[2], stays);
    EXPECT_EQ(Code(42), Box);
}

TEST_F(EditorTest, WithFourWanderersAWandererPieceOnlyReplacesOne) {
    const std::vector<Wanderer> four{{40, Up, BlueWanderer},
                                     {41, Up, BlueWanderer},
                                     {42, Up, RedWanderer},
                                     {43, Up, RedWanderer}};
    EditWith(four);
    const Cell before = game.board.cells[kEmptyFloor];
    // All four slots are taken and no wanderer stands here to give one up, so the click must leave
    // the lists, the cell and the Modified flag alone.
    Place(WandererPicture(BlueWanderer, Left), kEmptyFloor);
    for (size_t w = 0; w < four.size(); ++w) EXPECT_EQ(game.board.wanderers[w], four[w]) << w;
    EXPECT_EQ(Shown(kEmptyFloor), before.shown);
    EXPECT_EQ(Code(kEmptyFloor), before.code);
    EXPECT_FALSE(game.Modified);

    // Here the wanderer on cell 41 goes first, which frees slot 1 for the new one, so the limit of
    // four is kept.
    Place(WandererPicture(BlueWanderer, Left), 41);
    EXPECT_EQ(game.board.wanderers[1], (Wanderer{41, Left, BlueWanderer}));
    EXPECT_TRUE(game.Modified);
}

// The first free slot is 0, as the stage starts without wanderers. The cat is neither moved nor
// removed, only covered.
TEST_F(EditorTest, AWandererOnACatsCellHidesTheCat) {
    EditWith({});
    Place(WandererPicture(RedWanderer, Up), kCat2Cell);
    EXPECT_EQ(game.board.wanderers[0], (Wanderer{kCat2Cell, Up, RedWanderer}));
    EXPECT_EQ(CatCell(2), kCat2Cell);
    EXPECT_EQ(Shown(kCat2Cell), Picture::obj(WandererPicture(RedWanderer, Up)));
}

TEST_F(EditorTest, OnlyTheLastPalettePickIsHighlightedAndEditingAgainDropsIt) {
    EditWith({});
    game.obj_Click(Wall);
    game.obj_Click(CatPicture(1, Up));
    for (int16_t p = 0; p < 40; ++p)
        EXPECT_EQ(game.paletteHighlight[p], p == CatPicture(1, Up)) << p;

    Place(Box, kEmptyFloor);
    // Choosing edit mode again reloads the stage and clears the selection, so the box just placed
    // is lost and the next field click has no piece to apply.
    game.MenuEditMap_Click();
    EXPECT_EQ(game.SelectedPiece, -1);
    EXPECT_FALSE(game.paletteHighlight[Box]);
    EXPECT_EQ(Code(kEmptyFloor), Floor);  // the stage was loaded again
    game.Field_Click(kEmptyFloor);
    EXPECT_EQ(Code(kEmptyFloor), Floor);
    EXPECT_FALSE(game.Modified);
}

TEST_F(EditorTest, PrevOnStageOneLoadsItAgain) {
    Start(NumberedStages(2), 1, true);
    Place(Hole, kEmptyFloor);
    // There is no stage 0 to go to. The reload discards the hole without asking, since an
    // unscripted question would throw.
    game.ButtonPrev_Click();
    EXPECT_EQ(game.CurrentStage, 1);
    EXPECT_EQ(Code(kEmptyFloor), Floor);
    EXPECT_FALSE(game.Modified);
}

TEST_F(EditorTest, NextBrowsesTheSetAndOnItsLastStageLoadsThatAgain) {
    Start(NumberedStages(3), 2, true);
    game.ButtonNext_Click();
    EXPECT_EQ(game.CurrentStage, 3);
    EXPECT_TRUE(game.WindowCaption.startsWith(QStringLiteral("ピコタルン #3: stage 3")));

    Place(Hole, kEmptyFloor);
    // Next counts from CurrentStage and not from the typed number: it tries stage 4, finds none,
    // loads stage 3 again and puts 3 back into the box.
    game.txtStage = QStringLiteral("9");
    game.ButtonNext_Click();
    EXPECT_EQ(game.CurrentStage, 3);
    EXPECT_EQ(game.txtStage, QStringLiteral("3"));
    EXPECT_EQ(Code(kEmptyFloor), Floor);
    EXPECT_FALSE(game.Modified);
}

TEST_F(EditorTest, NextOnTheHighestStageNumberLoadsTheCurrentStageAgain) {
    Start(NumberedStages(1), 1, true);
    game.txtStage = QString::number(kMaxStageNumber);
    // Saving is the way to get to this number from a set of one stage, because Next would stop at
    // the end of the set.
    game.ButtonSave_Click();
    ASSERT_EQ(game.CurrentStage, kMaxStageNumber);

    Place(Hole, kEmptyFloor);
    // Counting the messages before the click shows that stopping at the highest number is silent.
    const size_t shownBefore = host.shown.size();
    game.ButtonNext_Click();
    EXPECT_EQ(game.CurrentStage, kMaxStageNumber);
    EXPECT_EQ(game.txtStage, QString::number(kMaxStageNumber));
    EXPECT_EQ(Code(kEmptyFloor), Floor);
    EXPECT_FALSE(game.Modified);
    EXPECT_EQ(host.shown.size(), shownBefore);
}

TEST_F(EditorTest, ASaveBeyondTheEndLeavesEmptyRecordsWhereNextStops) {
    Start(NumberedStages(2), 2, true);
    Place(Wall, kEmptyFloor);
    game.txtStage = QStringLiteral("5");
    game.txtCaption = QStringLiteral("new");
    game.ButtonSave_Click();

    EXPECT_EQ(game.CurrentStage, 5);
    EXPECT_EQ(game.WindowCaption, QStringLiteral("ピコタルン #5: new             "));
    EXPECT_FALSE(game.Modified);
    // The file grows to five whole records, so stage 5 sits at its fixed place and the records for
    // 3 and 4 exist between.
    EXPECT_EQ(FileBytes(path).size(), 5 * kRecordSize);
    for (int n : {3, 4}) {
        const StageReadResult gap = ReadStageRecord(path, n);
        // A gap reads without error; only its content marks it as empty. Code that looked at the
        // read status alone would take it for a stage.
        ASSERT_EQ(gap.status, ReadStatus::Ok);
        EXPECT_TRUE(IsEmptyRecord(gap.bytes)) << n;
    }
    const DecodedRecord saved = DecodeRecord(ReadStageRecord(path, 5).bytes);
    ASSERT_EQ(saved.status, RecordStatus::Ok);
    EXPECT_EQ(saved.stage.codes[kEmptyFloor], Wall);

    // "&<" onto the gap: the number drops, while the board stays as it was.
    game.ButtonPrev_Click();
    EXPECT_EQ(game.CurrentStage, 4);
    EXPECT_EQ(game.txtStage, QStringLiteral("4"));
    EXPECT_EQ(Code(kEmptyFloor), Wall);
    EXPECT_TRUE(game.WindowCaption.startsWith(QStringLiteral("ピコタルン #5: ")));

    // Prev walks through gaps one number at a time, from 4 to 3 and then to 2, where a stage is
    // loaded again.
    game.ButtonPrev_Click();
    game.ButtonPrev_Click();
    ASSERT_EQ(game.CurrentStage, 2);
    // Stage 5 exists further on, but Next does not look past an empty record, so it loads stage 2
    // again.
    game.ButtonNext_Click();  // the gap at 3 ends the set
    EXPECT_EQ(game.CurrentStage, 2);
    EXPECT_TRUE(game.WindowCaption.startsWith(QStringLiteral("ピコタルン #2: stage 2")));
}

TEST_F(EditorTest, TypingACaptionIsNoChangeToTheBoard) {
    EditWith({});
    game.txtCaption = QStringLiteral("renamed");
    EXPECT_FALSE(game.Modified);
    const QByteArray before = FileBytes(path);

    game.MenuStart_Click();  // asks nothing: an unscripted question would throw
    EXPECT_TRUE(host.TextsOf(QStringLiteral("question")).empty());
    EXPECT_EQ(game.Mode, PlayMode);
    EXPECT_EQ(FileBytes(path), before);
    // Starting play loads the stage from the file, so the typed caption gives way to the stored
    // one.
    EXPECT_TRUE(game.txtCaption.startsWith(QStringLiteral("simple")));
}

TEST_F(InputTest, ACatPlacedBeforeAnyStageWasLoadedLeavesCellZeroAsFloor) {
    // A set whose first record is empty: no load ever reaches the board.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(kRecordSize, '\0'));
    }
    StartOnFile(1, true);
    game.obj_Click(CatPicture(0, Right));
    // Placing the cat redraws the cell it leaves. With no stage loaded that is cell 0, which
    // therefore shows its code, Floor, although no cat was ever seen there.
    game.Field_Click(50);
    EXPECT_EQ(CatCell(0), 50);
    EXPECT_EQ(game.board.cells[0].shown, Picture::obj(Floor));
    EXPECT_EQ(game.board.cells[50].shown, Picture::obj(CatPicture(0, Right)));
    EXPECT_TRUE(game.Modified);
}

}  // namespace
}  // namespace piko
