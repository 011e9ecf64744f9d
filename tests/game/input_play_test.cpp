// Selecting cards and applying them to cats with the pointer.
#include "input_fixture.h"

namespace piko {
namespace {

class PlayInputTest : public InputTest {
  protected:
    void SetUp() override { Start({SimpleStage()}); }
};

TEST_F(PlayInputTest, APressSelectsAHandCardAndAClickOnACatPlaysIt) {
    Deal(2, Forward1);
    EXPECT_TRUE(game.Command_MouseDown(2));
    EXPECT_EQ(game.SelectedSlot, 2);
    EXPECT_TRUE(SlotHighlighted(2));
    EXPECT_EQ(HighlightedHandSlots(), 1);

    game.Field_Click(kCat0Cell);
    EXPECT_EQ(CatCell(0), kCat0Cell + 1);
    EXPECT_EQ(game.TurnCount, 1);
    EXPECT_EQ(game.SelectedSlot, -1);
    EXPECT_EQ(HighlightedHandSlots(), 0);
    EXPECT_FALSE(game.Busy);
    EXPECT_EQ(game.menus, AllMenus(true));

    // The selection is used up: another click plays nothing until a card is pressed again.
    game.Field_Click(kCat1Cell);
    EXPECT_EQ(CatCell(1), kCat1Cell);
    EXPECT_EQ(game.TurnCount, 1);
}

// Slots 0 to 4 are the hand; 5 to 7 show the cards that come next.
TEST_F(PlayInputTest, APressOnAComingCardGivesUpTheSelection) {
    for (const int16_t slot : {4, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const bool hand = slot == 4;
        const int16_t turns = game.TurnCount;
        const int16_t from = CatCell(0);
        Deal(2, Forward1);
        Deal(slot, Forward1);
        ASSERT_TRUE(game.Command_MouseDown(2));
        EXPECT_EQ(game.Command_MouseDown(slot), hand);  // no drag of a card that cannot be played
        EXPECT_EQ(game.SelectedSlot, hand ? slot : -1);
        EXPECT_EQ(HighlightedHandSlots(), hand ? 1 : 0);

        game.Field_Click(from);
        EXPECT_EQ(CatCell(0), hand ? from + 1 : from);
        EXPECT_EQ(game.TurnCount, hand ? turns + 1 : turns);
    }
}

TEST_F(PlayInputTest, APressOnAnotherHandCardMovesTheSelection) {
    ASSERT_TRUE(game.Command_MouseDown(1));
    ASSERT_TRUE(game.Command_MouseDown(4));
    EXPECT_EQ(game.SelectedSlot, 4);
    EXPECT_TRUE(SlotHighlighted(4));
    EXPECT_EQ(HighlightedHandSlots(), 1);
}

TEST_F(PlayInputTest, AClickOnACatWithNoCardSelectedTouchesNothing) {
    game.menus.open = false;  // a marker: the click must not switch the menus
    game.Field_Click(kCat0Cell);
    EXPECT_EQ(CatCell(0), kCat0Cell);
    EXPECT_EQ(game.TurnCount, 0);
    EXPECT_FALSE(game.menus.open);
    EXPECT_TRUE(game.menus.start);
}

TEST_F(PlayInputTest, AClickOnAnEmptyCellUsesUpTheSelectionAndMovesNothing) {
    Deal(3, Forward2);
    const CommandPanel before = game.panel;
    ASSERT_TRUE(game.Command_MouseDown(3));
    game.Field_Click(kEmptyFloor);

    EXPECT_EQ(game.SelectedSlot, -1);
    EXPECT_EQ(HighlightedHandSlots(), 0);
    EXPECT_EQ(game.TurnCount, 0);
    for (int16_t s = 0; s < kPanelSlots; ++s) {
        EXPECT_EQ(game.panel.slots[s].kind, before.slots[s].kind) << s;
        EXPECT_EQ(game.panel.slots[s].shown, before.slots[s].shown) << s;
    }
    for (int16_t cat = 0; cat < kCatCount; ++cat) EXPECT_EQ(CatCell(cat), CellAt(2 + 2 * cat, 3));
    EXPECT_EQ(game.menus, AllMenus(true));
}

TEST_F(PlayInputTest, ADroppedCardIsPlayedAndUsesUpTheSelection) {
    Deal(0, Forward2);
    ASSERT_TRUE(game.Command_MouseDown(0));
    game.Field_DragOver(kCat1Cell, DragState::Enter);
    EXPECT_TRUE(game.board.cells[kCat1Cell].highlight);
    game.Field_Drop(kCat1Cell, 0);

    EXPECT_EQ(CatCell(1), kCat1Cell + 2);
    EXPECT_FALSE(game.board.cells[kCat1Cell].highlight);
    EXPECT_EQ(game.TurnCount, 1);
    EXPECT_EQ(game.SelectedSlot, -1);
    EXPECT_EQ(HighlightedHandSlots(), 0);

    game.Field_Click(kCat2Cell);
    EXPECT_EQ(CatCell(2), kCat2Cell);
    EXPECT_EQ(game.TurnCount, 1);
}

TEST_F(PlayInputTest, DragOverHighlightsOnlyTheCellsOfCats) {
    game.Field_DragOver(kCat2Cell, DragState::Enter);
    EXPECT_TRUE(game.board.cells[kCat2Cell].highlight);
    game.Field_DragOver(kCat2Cell, DragState::Over);
    EXPECT_TRUE(game.board.cells[kCat2Cell].highlight);
    game.Field_DragOver(kCat2Cell, DragState::Leave);
    EXPECT_FALSE(game.board.cells[kCat2Cell].highlight);

    game.Field_DragOver(kEmptyFloor, DragState::Enter);
    EXPECT_FALSE(game.board.cells[kEmptyFloor].highlight);
}

// Once the title has closed the hand takes presses, but the board refuses
// clicks until the first tick has loaded the stage.
TEST_F(InputTest, AClickWhileTheTitleHasJustClosedIsIgnored) {
    ASSERT_TRUE(WriteStageSet(path, {SimpleStage()}));
    store.WriteSetting(QStringLiteral("general"), QStringLiteral("filename"), path);
    game.Form_Load();
    ASSERT_EQ(game.TitlePhase, TitleClosed);  // the first tick has not come yet
    EXPECT_TRUE(game.Command_MouseDown(0));
    game.menus.open = false;
    game.Field_Click(0);  // every cat stands on cell 0 until a stage loads
    EXPECT_EQ(game.SelectedSlot, 0);
    EXPECT_TRUE(SlotHighlighted(0));
    EXPECT_FALSE(game.menus.open);
    host.RunFor(2000);
    EXPECT_EQ(game.TitlePhase, GameRunning);
}

// The first tick marks the game running before it loads, so the board takes
// clicks while the first banner shows: the card is used up on a board not yet
// live, and nothing moves.
TEST_F(InputTest, ACardPlayedDuringTheFirstBannerIsUsedUpAndMovesNothing) {
    ASSERT_TRUE(WriteStageSet(path, {SimpleStage()}));
    store.WriteSetting(QStringLiteral("general"), QStringLiteral("filename"), path);
    game.Form_Load();
    ASSERT_EQ(game.TitlePhase, TitleClosed);
    bool bannerShowing = false;
    // Due with the tick that loads the stage: its banner's pause lets it in.
    host.At(host.nextTickAt(), [&] {
        bannerShowing = game.bannerVisible;
        game.Command_MouseDown(0);
        game.Field_Click(kCat0Cell);
    });
    host.RunFor(2000);

    ASSERT_TRUE(bannerShowing);
    EXPECT_EQ(game.SelectedSlot, -1);
    EXPECT_EQ(HighlightedHandSlots(), 0);
    EXPECT_EQ(CatCell(0), kCat0Cell);
    EXPECT_EQ(game.TurnCount, 0);
    EXPECT_EQ(game.menus, AllMenus(true));
    EXPECT_TRUE(game.Playing);
}

// While a card is being carried out new cards are refused, and the highlights
// and the timer go on.
TEST_F(PlayInputTest, DuringAMoveNewCardsAreRefusedAndHighlightsStillWork) {
    Deal(0, Forward3);
    Deal(1, Forward1);
    ASSERT_TRUE(game.Command_MouseDown(0));

    bool pressTaken = true;
    bool busyDuring = false;
    GameMenus menusDuring;
    host.At(host.now() + 100, [&] {
        busyDuring = game.Busy;
        menusDuring = game.menus;
        pressTaken = game.Command_MouseDown(1);
        game.Field_Drop(kCat1Cell, 1);
        game.Field_Click(kCat2Cell);
        game.Field_DragOver(kCat3Cell, DragState::Enter);
        game.field_MouseDown(kCat2Cell);
    });
    game.Field_Drop(kCat0Cell, 0);

    EXPECT_TRUE(busyDuring);
    EXPECT_EQ(menusDuring, AllMenus(false));
    EXPECT_FALSE(pressTaken);
    EXPECT_EQ(CatCell(0), kCat0Cell + 3);
    EXPECT_EQ(CatCell(1), kCat1Cell);
    EXPECT_EQ(CatCell(2), kCat2Cell);
    EXPECT_EQ(game.TurnCount, 1);
    EXPECT_TRUE(game.board.cells[kCat3Cell].highlight);
    EXPECT_TRUE(game.board.cells[kCat2Cell].highlight);
    EXPECT_EQ(game.PressedCell, kCat2Cell);
    EXPECT_FALSE(game.Busy);
    EXPECT_EQ(game.menus, AllMenus(true));
    EXPECT_EQ(game.SelectedSlot, -1);
    EXPECT_EQ(HighlightedHandSlots(), 0);
}

TEST_F(PlayInputTest, APressHeldOnACatShowsTheHighlightOnlyWhileThePointerIsInside) {
    struct Exit {
        int x, y;
    };
    // Out across the left, right, top and bottom edge of a 32 x 32 cell.
    for (const Exit out : {Exit{-1, 10}, Exit{32, 10}, Exit{10, -1}, Exit{10, 32}}) {
        SCOPED_TRACE(testing::Message() << "out at " << out.x << "," << out.y);
        game.field_MouseDown(kCat0Cell);
        EXPECT_TRUE(game.board.cells[kCat0Cell].highlight);
        EXPECT_EQ(game.PressedCell, kCat0Cell);
        game.field_MouseMove(kCat0Cell, 31, 31, 32, 32);
        EXPECT_TRUE(game.board.cells[kCat0Cell].highlight);
        game.field_MouseMove(kCat0Cell, out.x, out.y, 32, 32);
        EXPECT_FALSE(game.board.cells[kCat0Cell].highlight);
        game.field_MouseMove(kCat0Cell, 0, 0, 32, 32);
        EXPECT_TRUE(game.board.cells[kCat0Cell].highlight);
        game.field_MouseUp(kCat0Cell);
        EXPECT_FALSE(game.board.cells[kCat0Cell].highlight);
        EXPECT_EQ(game.PressedCell, -1);
    }
}

TEST_F(PlayInputTest, APressOnACellWithoutACatShowsNothing) {
    game.field_MouseDown(kEmptyFloor);
    EXPECT_EQ(game.PressedCell, -1);
    game.field_MouseMove(kEmptyFloor, 5, 5, 32, 32);
    EXPECT_FALSE(game.board.cells[kEmptyFloor].highlight);
    game.field_MouseUp(kEmptyFloor);
    EXPECT_FALSE(game.board.cells[kEmptyFloor].highlight);
}

TEST_F(InputTest, AClearDuringTheMoveLoadsTheNextStageAndTheMenusComeBack) {
    Start({SimpleStage(), SimpleStage(QStringLiteral("second"))});
    // Three cats home already: the fourth cat's Forward3 clears the stage.
    for (int16_t cat = 0; cat < 3; ++cat) game.board.cats[cat].cell = CellAt(2 + 2 * cat, 6);
    game.board.catsHome = 3;
    Deal(0, Forward3);
    ASSERT_TRUE(game.Command_MouseDown(0));
    game.Field_Click(kCat3Cell);

    EXPECT_EQ(game.CurrentStage, 2);
    EXPECT_EQ(game.TurnCount, 0);
    EXPECT_FALSE(game.Busy);
    EXPECT_EQ(game.menus, AllMenus(true));
    EXPECT_EQ(game.SelectedSlot, -1);
    EXPECT_EQ(HighlightedHandSlots(), 0);
}

// In the editor a click places the palette piece, while a dropped card is played.
class EditModeInputTest : public InputTest {
  protected:
    void SetUp() override { Start({SimpleStage()}, 1, true); }
};

TEST_F(EditModeInputTest, ADroppedCardIsCarriedOutOnTheEditedBoard) {
    Deal(0, Forward1);
    ASSERT_TRUE(game.Command_MouseDown(0));
    game.Field_Drop(kCat0Cell, 0);
    EXPECT_EQ(CatCell(0), kCat0Cell + 1);
    EXPECT_EQ(game.TurnCount, 1);
    EXPECT_EQ(game.SelectedSlot, -1);
}

TEST_F(EditModeInputTest, AClickOnACatPlacesThePieceInsteadOfPlayingTheCard) {
    Deal(0, Forward1);
    ASSERT_TRUE(game.Command_MouseDown(0));
    game.obj_Click(Wall);
    game.Field_Click(kCat0Cell);
    EXPECT_EQ(CatCell(0), kCat0Cell);
    EXPECT_EQ(game.board.cells[kCat0Cell].code, Wall);
    EXPECT_EQ(game.TurnCount, 0);
    EXPECT_EQ(game.SelectedSlot, 0);
}

TEST_F(EditModeInputTest, APressOnACatShowsNoHighlight) {
    game.field_MouseDown(kCat0Cell);
    game.field_MouseMove(kCat0Cell, 5, 5, 32, 32);
    EXPECT_FALSE(game.board.cells[kCat0Cell].highlight);
    EXPECT_EQ(game.PressedCell, -1);
}

TEST_F(EditModeInputTest, ALoadDuringTheMoveEndsItAndTheHandlerStillRestoresTheMenus) {
    Deal(0, Forward3);
    ASSERT_TRUE(game.Command_MouseDown(0));
    GameMenus menusDuring;
    host.At(host.now() + 100, [&] {
        menusDuring = game.menus;
        game.ButtonPrev_Click();  // the editor's buttons stay usable during a move
    });
    game.Field_Drop(kCat0Cell, 0);

    EXPECT_EQ(menusDuring, AllMenus(false));
    EXPECT_EQ(CatCell(0), kCat0Cell);  // the reload put it back, and no step followed
    EXPECT_EQ(game.TurnCount, 0);
    EXPECT_FALSE(game.Busy);
    EXPECT_EQ(game.menus, AllMenus(true));
    EXPECT_EQ(game.SelectedSlot, -1);
}

}  // namespace
}  // namespace piko
