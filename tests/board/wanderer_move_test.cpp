/*
 * Checks one wanderer move at a time: where it goes, which way it faces afterwards and what it may
 * not touch. A wanderer first finds an open cell, trying straight ahead before the other
 * directions, and after stepping looks to one side, left for blue and right for red, turning that
 * way if it is open. Table cases cover the single moves; the later tests cover a series of moves,
 * a side that opens between moves, and slots that must be ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "board_map.h"

namespace piko {
namespace {

using test::BoardFromRows;
using test::Codes;

// The expected cell and facing both come from one call, so a case that turns after its step shows
// the turned direction.
struct MoveCase {
    const char* name;
    std::vector<std::string> rows;
    Wanderer before;
    Wanderer after;  // kind unchanged
    int16_t catCell = 143;
};

std::ostream& operator<<(std::ostream& os, const MoveCase& c) {
    return os << c.name;
}

// A full row of twelve, which closes a corridor from above or below along its whole length.
const char* const kWalls = "############";

// BlueTurnsToOpenLeft goes from 65 up to 53, finds 52 open on its left and ends facing Left. From
// 60 it reaches 48, where the left is the board's edge, so it keeps facing Up. When the way ahead
// is closed, blue searches clockwise: in NeverOntoBoxBoxOnFilledHoleOrGoal it is stopped at the
// right, below and at the left, and leaves upward to cell 1. Red does both the other way round.
const MoveCase kCases[] = {
    {"BoxedInByWalls", {".#", "#.#", ".#"}, {13, Left, BlueWanderer}, {13, Left, BlueWanderer}},
    {"BoxedInByWallsRed", {".#", "#.#", ".#"}, {13, Down, RedWanderer}, {13, Down, RedWanderer}},
    {"BoxedInByBoxGoalAndEdge", {".b", "3"}, {0, Up, BlueWanderer}, {0, Up, BlueWanderer}},
    {"BoxedInByOtherCodes", {".B", "?"}, {0, Right, RedWanderer}, {0, Right, RedWanderer}},
    {"CorridorEndTurnsBack",
     {kWalls, "#..#", kWalls},
     {14, Right, BlueWanderer},
     {13, Left, BlueWanderer}},
    {"CorridorEndTurnsBackRed",
     {kWalls, "#..#", kWalls},
     {14, Right, RedWanderer},
     {13, Left, RedWanderer}},
    {"BlueUpLeftColumnKeepsDirection", {}, {60, Up, BlueWanderer}, {48, Up, BlueWanderer}},
    {"BlueTurnsToOpenLeft", {}, {65, Up, BlueWanderer}, {53, Left, BlueWanderer}},
    {"RedTurnsToOpenRight", {}, {65, Up, RedWanderer}, {53, Right, RedWanderer}},
    {"BlueClosedLeftKeepsDirection",
     {"", "", "", "", "b"},
     {61, Up, BlueWanderer},
     {49, Up, BlueWanderer}},
    {"BlueSearchesRightFirst",
     {"###", "...", "###"},
     {13, Up, BlueWanderer},
     {14, Right, BlueWanderer}},
    {"RedSearchesLeftFirst", {"###", "...", "###"}, {13, Up, RedWanderer}, {12, Left, RedWanderer}},
    {"NeverOntoBoxBoxOnFilledHoleOrGoal",
     {"", "B.b", ".3"},
     {13, Right, BlueWanderer},
     {1, Left, BlueWanderer}},
    {"UnknownCodeStops", {"#", "#.?", "#.?"}, {13, Right, BlueWanderer}, {25, Down, BlueWanderer}},
    {"OntoTrap", {"", ".^"}, {12, Right, BlueWanderer}, {13, Up, BlueWanderer}},
    {"OntoHole", {"", ".o"}, {12, Right, BlueWanderer}, {13, Up, BlueWanderer}},
    {"OntoFilledHole", {"", ".f"}, {12, Right, RedWanderer}, {13, Down, RedWanderer}},
    {"OntoCat", {"###", "...", "###"}, {13, Right, BlueWanderer}, {14, Right, BlueWanderer}, 14},
    {"CornerEdges", {}, {143, Down, BlueWanderer}, {142, Left, BlueWanderer}},
};

class MoveWandererTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveWandererTable, Move) {
    const MoveCase& c = GetParam();
    Board board = BoardFromRows(c.rows);
    // All the cats share one cell, since where they stand must make no difference to the move.
    board.cats.fill(Cat{c.catCell, Up});
    board.cells[c.catCell].shown = Picture::obj(CatPicture(0, Up));
    board.wanderers.fill(Wanderer{kEmptyWandererCell, 0, 0});
    board.wanderers[2] = c.before;
    // Another wanderer on the target never stops this one.
    board.wanderers[0] = Wanderer{c.after.cell, Up, RedWanderer};
    // Drawn after the cat, because CornerEdges starts on the cell where the cats are. The piece
    // picture also makes it visible later whether the cell was redrawn.
    board.cells[c.before.cell].shown = Picture::obj(WandererPicture(c.before.kind, 1));
    const Board before = board;

    MoveWanderer(board, 2);

    EXPECT_TRUE(board.wanderers[2] == c.after)
        << board.wanderers[2].cell << " " << board.wanderers[2].direction;
    EXPECT_TRUE(board.wanderers[0] == before.wanderers[0]);
    EXPECT_TRUE(board.cats == before.cats);
    EXPECT_EQ(Codes(board), Codes(before));
    // A boxed-in wanderer keeps its direction and its picture too, so nothing at all may differ.
    if (c.after.cell == c.before.cell) {
        test::ExpectSameBoard(board, before);
        return;
    }
    // The cell left shows its code; the new one is drawn by the tick, not here.
    EXPECT_TRUE(board.cells[c.before.cell].shown == CodePicture(board.cells[c.before.cell].code));
    for (int16_t cell = 0; cell < kCellCount; ++cell) {
        // The target is included here and must still show its old picture.
        if (cell == c.before.cell) continue;
        EXPECT_TRUE(board.cells[cell].shown == before.cells[cell].shown) << "cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveWandererTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An open floor with one wanderer in slot 0 and the cats out of the way in the last corner.
Board EmptyBoardWith(Wanderer w) {
    Board board = BoardFromRows({});
    board.cats.fill(Cat{143, Up});
    board.wanderers.fill(Wanderer{kEmptyWandererCell, 0, 0});
    board.wanderers[0] = w;
    return board;
}

TEST(MoveWanderer, BlueClimbsTheLeftColumnToTheCorner) {
    Board board = EmptyBoardWith(Wanderer{132, Up, BlueWanderer});
    // From row 11 it takes eleven moves to reach row 0. The left side is the edge each time, so it
    // never turns on the way.
    for (int16_t row = 10; row >= 0; --row) {
        MoveWanderer(board, 0);
        EXPECT_EQ(board.wanderers[0].cell, row * kColumns);
        EXPECT_EQ(board.wanderers[0].direction, Up);
    }
    // In the corner straight ahead is the edge: it turns right along the top row.
    MoveWanderer(board, 0);
    // After the step its left side is the top edge, so it goes on facing Right.
    EXPECT_TRUE(board.wanderers[0] == (Wanderer{1, Right, BlueWanderer}));
}

TEST(MoveWanderer, TriesOldDirectionFirstWhenAClosedSideOpensLater) {
    Board board = BoardFromRows({"", "", "", "", "b"});
    board.cats.fill(Cat{143, Up});
    board.wanderers.fill(Wanderer{kEmptyWandererCell, 0, 0});
    board.wanderers[1] = Wanderer{61, Up, BlueWanderer};
    MoveWanderer(board, 1);
    ASSERT_TRUE(board.wanderers[1] == (Wanderer{49, Up, BlueWanderer}));
    // Only the code changes, not the picture: the code is what decides whether a cell is open.
    board.cells[48].code = Floor;  // the box beside it is pushed away
    MoveWanderer(board, 1);
    // Straight on from 49 is 37. Looking to the side before stepping would have led to 48 instead.
    EXPECT_EQ(board.wanderers[1].cell, 37);
}

TEST(MoveWanderer, AbsentSlotsAndBadIndicesChangeNothing) {
    Board board = EmptyBoardWith(Wanderer{kRemovedWandererCell, Up, BlueWanderer});
    board.wanderers[1] = Wanderer{kEmptyWandererCell, Up, RedWanderer};
    // Holds a cell on the board, so it is the index and not an absent marker that must stop this
    // one.
    board.wanderers[4] = Wanderer{50, Up, BlueWanderer};  // never moved
    const Board before = board;
    // Slots 0 and 1 are absent, while 4, -1 and 5 are not slots that can be moved.
    for (int16_t index : {0, 1, 4, -1, 5}) MoveWanderer(board, index);
    test::ExpectSameBoard(board, before);
}

}  // namespace
}  // namespace piko
