#include <gtest/gtest.h>

#include "board/board.h"

namespace piko {
namespace {

TEST(BoardEdges, CornerAndBorderCells) {
    struct Case {
        int16_t cell;
        bool top, right, bottom, left;
    };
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

TEST(BoardPieces, WandererAtSkipsAbsentSlotsAndRecordFour) {
    Board board;
    for (int16_t i = 0; i < kWandererSlots; ++i) {
        board.wanderers[i].cell = i % 2 ? kRemovedWandererCell : kEmptyWandererCell;
    }
    board.wanderers[4].cell = 50;  // never examined
    for (int16_t cell = 0; cell < kCellCount; ++cell) EXPECT_FALSE(IsWandererAt(board, cell));
    EXPECT_FALSE(IsWandererAt(board, kRemovedWandererCell));
    board.wanderers[3].cell = 77;
    EXPECT_TRUE(IsWandererAt(board, 77));
}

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
    for (int16_t code : {7, 11, 16, -1, 32000}) {
        EXPECT_TRUE(CodePicture(code) == Picture::none()) << code;
    }
}

TEST(BoardPictures, WandererEnterableCodes) {
    for (int16_t code = -2; code < 20; ++code) {
        const bool expected = code == Floor || code == Trap || code == Hole || code == FilledHole;
        EXPECT_EQ(IsEnterableForWanderer(code), expected) << code;
    }
}

}  // namespace
}  // namespace piko
