/*
 * Pins the numbers that the board and the move log are built on: cell positions and direction
 * steps, how cats and wanderers are looked up, which picture number stands for which piece, what a
 * cell code allows, and how a log value splits into fields. The tests are independent, and the
 * larger ones run a table of literal values through several functions at once. Changing one of
 * these numbers therefore shows up as a named row rather than as a distant failure in a move.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/move_log_entry.h"

namespace piko {
namespace {

TEST(BoardEdges, CornerAndBorderCells) {
    struct Case {
        int16_t cell;
        bool top, right, bottom, left;
    };
    // Cells count along rows of twelve, so 143 is row 11, column 11. 12 and 131 lie beside the
    // corners 0 and 143 in number but touch only a side, which catches a wrong division or
    // remainder.
    const Case cases[] = {
        {0, true, false, false, true},    {11, true, true, false, false},
        {132, false, false, true, true},  {143, false, true, true, false},
        {12, false, false, false, true},  {131, false, true, false, false},
        {13, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(IsTopEdge(c.cell), c.top);
        EXPECT_EQ(IsRightEdge(c.cell), c.right);
        EXPECT_EQ(IsBottomEdge(c.cell), c.bottom);
        EXPECT_EQ(IsLeftEdge(c.cell), c.left);
        EXPECT_EQ(IsEdgeToward(c.cell, Up), c.top);
        EXPECT_EQ(IsEdgeToward(c.cell, Right), c.right);
        EXPECT_EQ(IsEdgeToward(c.cell, Down), c.bottom);
        EXPECT_EQ(IsEdgeToward(c.cell, Left), c.left);
        // Values outside the four directions face no edge, even from a corner, so a caller must
        // reject a bad direction by other means.
        EXPECT_FALSE(IsEdgeToward(c.cell, 4));
        EXPECT_FALSE(IsEdgeToward(c.cell, -1));
    }
}

TEST(BoardEdges, DirectionDeltas) {
    EXPECT_EQ(DirectionDelta(Up), -12);
    EXPECT_EQ(DirectionDelta(Right), 1);
    EXPECT_EQ(DirectionDelta(Down), 12);
    EXPECT_EQ(DirectionDelta(Left), -1);
    EXPECT_EQ(DirectionDelta(4), 0);
    EXPECT_EQ(DirectionDelta(-1), 0);
}

// Even slots get the empty marker and odd slots the removed one, so both kinds of absence are
// tried.
TEST(BoardPieces, WandererAtSkipsAbsentSlotsAndRecordFour) {
    Board board;
    for (int16_t i = 0; i < kWandererSlots; ++i) {
        board.wanderers[i].cell = i % 2 ? kRemovedWandererCell : kEmptyWandererCell;
    }
    board.wanderers[4].cell = 50;  // never examined
    for (int16_t cell = 0; cell < kCellCount; ++cell) EXPECT_FALSE(IsWandererAt(board, cell));
    // Slots 1 and 3 hold this very number, so a plain comparison of cells would wrongly find a
    // wanderer here.
    EXPECT_FALSE(IsWandererAt(board, kRemovedWandererCell));
    board.wanderers[3].cell = 77;
    EXPECT_TRUE(IsWandererAt(board, 77));
}

// Cats 1 and 2 share cell 9 to show that the lowest number wins.
TEST(BoardPieces, CatAtFindsTheFirstCat) {
    Board board;
    board.cats = {Cat{5, 0}, Cat{9, 0}, Cat{9, 1}, Cat{20, 0}, Cat{30, 0}};
    EXPECT_EQ(CatAt(board, 5), 0);
    EXPECT_EQ(CatAt(board, 9), 1);
    EXPECT_EQ(CatAt(board, 20), 3);
    EXPECT_EQ(CatAt(board, 30), -1);  // record 4 is no cat
    EXPECT_EQ(CatAt(board, 6), -1);
}

TEST(BoardPictures, DecodePiece) {
    struct Case {
        int16_t p;
        Piece::Kind kind;
        int16_t code, who, direction;
    };
    // Cat pictures start at 16 and wanderer pictures at 32, with four directions for each cat or
    // kind: 27 is 16 + 2 * 4 + 3, cat 2 facing Left. 15 and 40 sit just outside the two ranges and
    // come back as plain cell codes.
    const Case cases[] = {
        {16, Piece::CatPiece, 0, 0, Up},
        {27, Piece::CatPiece, 0, 2, Left},
        {31, Piece::CatPiece, 0, 3, Left},
        {32, Piece::WandererPiece, 0, BlueWanderer, Up},
        {39, Piece::WandererPiece, 0, RedWanderer, Left},
        {15, Piece::CellPiece, 15, 0, 0},
        {0, Piece::CellPiece, 0, 0, 0},
        {40, Piece::CellPiece, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const Piece piece = DecodePiece(c.p);
        EXPECT_EQ(piece.kind, c.kind);
        // Only the fields that belong to the decoded kind are compared; the others carry no
        // promise.
        if (c.kind == Piece::CellPiece) {
            EXPECT_EQ(piece.code, c.code);
        } else {
            EXPECT_EQ(piece.who, c.who);
            EXPECT_EQ(piece.direction, c.direction);
        }
    }
    EXPECT_EQ(CatPicture(3, Left), 31);
    EXPECT_EQ(WandererPicture(RedWanderer, 3), 39);
}

TEST(BoardPictures, CodesWithoutAPaletteShowNothing) {
    EXPECT_TRUE(CodePicture(Box) == Picture::obj(Box));
    EXPECT_TRUE(CodePicture(GoalOf(3)) == Picture::obj(15));
    // 16 is a picture number, but of a cat and not of a cell code, so being in the palette is not
    // enough to be shown as a code.
    for (int16_t code : {7, 11, 16, -1, 32000}) {
        EXPECT_TRUE(CodePicture(code) == Picture::none()) << code;
    }
}

TEST(CellCodes, MapCharactersAndWhoEnters) {
    struct Row {
        char mapChar;
        int16_t code;
        bool cat, wanderer;
        int16_t withBoxLanded, withBoxGone;
    };
    // In the last two columns -1 means that a box cannot land there, or that there is no box to
    // take away. A box turns Floor 0 into 3 and leaves 0 again, but one landing in a hole turns 4
    // into 5 and stays there as the filling.
    const Row rows[] = {
        {'.', 0, true, true, 3, -1},    {'#', 1, false, false, -1, -1},
        {'^', 2, true, true, -1, -1},   {'b', 3, true, false, -1, 0},
        {'o', 4, true, true, 5, -1},    {'f', 5, true, true, 6, -1},
        {'B', 6, true, false, -1, 5},   {'1', 12, true, false, -1, -1},
        {'2', 13, true, false, -1, -1}, {'3', 14, true, false, -1, -1},
        {'4', 15, true, false, -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mapChar);
        EXPECT_EQ(CodeOfMapChar(r.mapChar), r.code);
        EXPECT_TRUE(IsValidCellCode(r.code));
        EXPECT_EQ(IsEnterableForCat(r.code), r.cat);
        EXPECT_EQ(IsEnterableForWanderer(r.code), r.wanderer);
        EXPECT_EQ(CodeWithBoxLanded(r.code), r.withBoxLanded);
        EXPECT_EQ(CodeWithBoxGone(r.code), r.withBoxGone);
    }
    // '0' and '5' are the neighbours of the goal digits, and 'O' checks that case matters.
    for (char c : {'0', '5', 'T', 'O', ' ', '\0'}) EXPECT_FALSE(CodeOfMapChar(c)) << c;
    for (int16_t code : {-1, 7, 9, 11, 16, 32000}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(IsValidCellCode(code));
        EXPECT_FALSE(IsEnterableForCat(code));
        EXPECT_FALSE(IsEnterableForWanderer(code));
        EXPECT_EQ(CodeWithBoxLanded(code), -1);
    }
}

TEST(CellCodes, PaletteHasNoPicturesForSevenToEleven) {
    // The loop runs past both ends of the palette, so an index just outside it is tried too.
    for (int16_t p = -1; p <= 41; ++p) {
        const bool expected = (p >= 0 && p <= 6) || (p >= 12 && p <= 39);
        EXPECT_EQ(IsPaletteIndex(p), expected) << p;
    }
}

TEST(MoveLogEntries, StoredValues) {
    struct Row {
        int16_t value;
        MoveLogEntry entry;
        bool playable;
    };
    // A value is cat * 4096 + slot * 16 + kind: 12320 is 3 * 4096 + 2 * 16 + 0. Playable looks at
    // the cat and the slot but not at the kind. 4947 has bits set between the slot and cat fields,
    // and still decodes to cat 1, slot 5, kind 3.
    const Row rows[] = {
        {0, {0, 0, 0}, true},       {12320, {3, 2, 0}, true},
        {120, {0, 7, 8}, true},     {15, {0, 0, 15}, true},  // an unknown kind plays as nothing
        {128, {0, 8, 0}, false},                             // no such slot
        {16384, {4, 0, 0}, false},                           // no such cat
        {-4096, {-1, 0, 0}, false}, {-1, {0, 0, -1}, true},  // truncating division: cat 0, slot 0
        {-17, {0, -1, -1}, false},  {256, {0, 0, 0}, true},  // bits 8 to 11 belong to no field
        {4352, {1, 0, 0}, true},    {4947, {1, 5, 3}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(MoveLogEntry::Decode(r.value), r.entry);
        EXPECT_EQ(r.entry.playable(), r.playable);
    }
    EXPECT_EQ((MoveLogEntry{3, 2, Forward1}.value()), 12320);
    EXPECT_EQ((MoveLogEntry{1, 4, Back1}.value()), 4168);
    EXPECT_EQ((MoveLogEntry{0, 0, 28}.value()), 12);  // only four bits of the kind are kept
}

}  // namespace
}  // namespace piko
