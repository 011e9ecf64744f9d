/*
 * Runs single cat steps from a table of small maps and checks the whole board afterwards. Each
 * case is built into a board, stepped through one of three entry points, and compared with the
 * result, the map and the goal count it names. A blocked step must leave the board exactly as it
 * was, while a killed or fallen cat has still moved onto the target. Two separate tests cover cat
 * numbers that do not exist and a board that was never loaded.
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

// Direct hands StepCat a direction of its own choice; the other two take the direction from where
// the cat faces.
enum class Via { Direct, Forward, Backward };

// By default cat 0 stands on cell 12, the first of the second row, and faces right. That is why
// many maps begin with an empty row: the second character of the next row is the target, cell 13,
// and the third is where a pushed box lands.
struct StepCase {
    const char* name;
    std::vector<std::string> rows;
    int16_t cat = 0;
    int16_t from = 12;
    int16_t facing = Right;
    Via via = Via::Forward;
    int16_t direction = 0;  // Via::Direct only
    // Cells of the other three cats, lowest number first; far out of the way by default.
    std::vector<int16_t> others = {141, 142, 143};
    std::vector<int16_t> wanderers = {};
    int16_t homeBefore = 0;
    StepResult result = StepMoved;
    std::vector<std::string> rowsAfter = {};  // empty: codes unchanged
    int16_t homeAfter = 0;
};

// Lets a failing case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const StepCase& c) {
    return os << c.name;
}

// Designated initializers must follow the order in which StepCase declares its fields, so a new
// case has to list them in that order. For a push, read the map as codes: in BoxOntoHole, ".bo" is
// 0, 3, 4 and becomes "..f", 0, 0, 5, the box being used up by the hole.
const StepCase kCases[] = {
    // Stopped before anything is written.
    {.name = "TopEdge", .rows = {}, .from = 3, .facing = Up, .result = StepBlocked},
    {.name = "LeftEdge", .rows = {}, .from = 24, .facing = Left, .result = StepBlocked},
    {.name = "RightEdge", .rows = {}, .from = 23, .facing = Right, .result = StepBlocked},
    {.name = "BottomEdge", .rows = {}, .from = 136, .facing = Down, .result = StepBlocked},
    {.name = "AnotherCat", .rows = {}, .others = {13, 142, 143}, .result = StepBlocked},
    {.name = "Wall", .rows = {"", ".#"}, .result = StepBlocked},
    {.name = "UnknownCode", .rows = {"", ".?"}, .result = StepBlocked},
    {.name = "DirectionFour",
     .rows = {},
     .via = Via::Direct,
     .direction = 4,
     .result = StepBlocked},
    {.name = "DirectionMinusOne",
     .rows = {},
     .via = Via::Direct,
     .direction = -1,
     .result = StepBlocked},
    // Plain moves.
    {.name = "Floor", .rows = {"", ".."}},
    {.name = "FilledHole", .rows = {"", ".f"}},
    {.name = "DownFromTopRow", .rows = {}, .from = 1, .facing = Down},
    {.name = "DirectUp", .rows = {}, .from = 30, .via = Via::Direct, .direction = Up},
    {.name = "OffFilledHole", .rows = {"", "f."}},
    {.name = "OffAnotherCatsGoal", .rows = {"", "3."}},
    // Pushes.
    {.name = "BoxOntoFloor", .rows = {"", ".b."}, .rowsAfter = {"", "..b"}},
    {.name = "BoxOntoHole", .rows = {"", ".bo"}, .rowsAfter = {"", "..f"}},
    {.name = "BoxOntoFilledHole", .rows = {"", ".bf"}, .rowsAfter = {"", "..B"}},
    {.name = "BoxOnFilledHoleLeavesFilledHole", .rows = {"", ".B."}, .rowsAfter = {"", ".fb"}},
    {.name = "BoxOnFilledHoleIntoHole", .rows = {"", ".Bo"}, .rowsAfter = {"", ".ff"}},
    {.name = "BoxPushedDown",
     .rows = {"", ".b"},
     .from = 1,
     .facing = Down,
     .rowsAfter = {"", "..", ".b"}},
    {.name = "BoxOntoFloorWithWandererBeside",
     .rows = {"", ".b."},
     .wanderers = {27},
     .rowsAfter = {"", "..b"}},
    // Pushes that are stopped.
    {.name = "BoxBeforeWall", .rows = {"", ".b#"}, .result = StepBlocked},
    {.name = "BoxBeforeTrap", .rows = {"", ".b^"}, .result = StepBlocked},
    {.name = "BoxBeforeBox", .rows = {"", ".bb"}, .result = StepBlocked},
    {.name = "BoxBeforeBoxOnFilledHole", .rows = {"", ".bB"}, .result = StepBlocked},
    {.name = "BoxBeforeOwnGoal", .rows = {"", ".b1"}, .result = StepBlocked},
    {.name = "BoxBeforeOtherGoal", .rows = {"", ".b4"}, .result = StepBlocked},
    {.name = "BoxBeforeUnknownCode", .rows = {"", ".b?"}, .result = StepBlocked},
    {.name = "BoxBeforeCat", .rows = {"", ".b."}, .others = {14, 142, 143}, .result = StepBlocked},
    {.name = "BoxBeforeWanderer", .rows = {"", ".b."}, .wanderers = {14}, .result = StepBlocked},
    {.name = "BoxOnFilledHoleBeforeWanderer",
     .rows = {"", ".Bf"},
     .wanderers = {14},
     .result = StepBlocked},
    {.name = "BoxOnEdge", .rows = {"", "...........b"}, .from = 22, .result = StepBlocked},
    {.name = "BoxOnTopEdge", .rows = {".b"}, .from = 13, .facing = Up, .result = StepBlocked},
    // Deaths: the cat is already on the target.
    {.name = "Trap", .rows = {"", ".^"}, .result = StepKilled},
    {.name = "Hole", .rows = {"", ".o"}, .result = StepFell},
    {.name = "WandererOnFloor", .rows = {"", ".."}, .wanderers = {13}, .result = StepKilled},
    {.name = "WandererOnTrap", .rows = {"", ".^"}, .wanderers = {13}, .result = StepKilled},
    {.name = "WandererOnHole", .rows = {"", ".o"}, .wanderers = {13}, .result = StepKilled},
    {.name = "WandererInLastSlot",
     .rows = {"", ".."},
     .wanderers = {255, 144, 255, 13},
     .result = StepKilled},
    // Goal count.
    {.name = "OntoOwnGoal", .rows = {"", ".2"}, .cat = 1, .homeBefore = 2, .homeAfter = 3},
    {.name = "OntoOtherGoal", .rows = {"", ".1"}, .cat = 1, .homeBefore = 2, .homeAfter = 2},
    {.name = "OntoAnotherOtherGoal", .rows = {"", ".4"}, .cat = 1, .homeBefore = 0},
    {.name = "OffOwnGoal", .rows = {"", "2."}, .cat = 1, .homeBefore = 1, .homeAfter = 0},
    {.name = "OffOwnGoalOntoTrap",
     .rows = {"", "2^"},
     .cat = 1,
     .homeBefore = 4,
     .result = StepKilled,
     .homeAfter = 3},
    // Backward keeps the facing.
    {.name = "Backward", .rows = {}, .from = 13, .via = Via::Backward},
    {.name = "BackwardAgainstEdge", .rows = {}, .via = Via::Backward, .result = StepBlocked},
    {.name = "BackwardAwayFromBoxAhead",
     .rows = {"", ".b."},
     .from = 14,
     .facing = Left,
     .via = Via::Backward},
};

class StepCatTable : public ::testing::TestWithParam<StepCase> {};

// Works out the expected direction apart from the code under test. Going backward is the opposite
// of the facing, although the facing itself must not change.
int16_t TravelDirection(const StepCase& c) {
    switch (c.via) {
        case Via::Direct:
            return c.direction;
        case Via::Forward:
            return c.facing;
        case Via::Backward:
            return TurnAroundOf(c.facing);
    }
    return c.direction;
}

TEST_P(StepCatTable, Step) {
    const StepCase& c = GetParam();
    Board board = BoardFromRows(c.rows);
    // Fills all records first, so that a slot the case does not list cannot stand on the board by
    // accident.
    board.wanderers.fill(Wanderer{kEmptyWandererCell, 0, 0});
    for (size_t i = 0; i < c.wanderers.size(); ++i) {
        Wanderer& w = board.wanderers[i];
        w = Wanderer{c.wanderers[i], Up, static_cast<int16_t>(i % 2)};
        // Markers such as 255 and 144 lie beyond the last cell, 143, so drawing an absent wanderer
        // would write outside the board.
        if (w.present()) board.cells[w.cell].shown = Picture::obj(WandererPicture(w.kind, 0));
    }
    size_t next = 0;
    for (int16_t n = 0; n < kCatCount; ++n) {
        Cat& cat = board.cats[n];
        // The index into the other cells advances only for cats that are not under test. With cat
        // 1 moving, cats 0, 2 and 3 take 141, 142 and 143.
        cat = n == c.cat ? Cat{c.from, c.facing} : Cat{c.others[next++], Down};
        board.cells[cat.cell].shown = Picture::obj(CatPicture(n, cat.direction));
    }
    board.catsHome = c.homeBefore;
    // Taken once the pieces are drawn and the count is set, so that pictures and count take part
    // in the comparison.
    const Board before = board;

    StepResult result = StepBlocked;
    switch (c.via) {
        case Via::Direct:
            result = StepCat(board, c.cat, c.direction);
            break;
        case Via::Forward:
            result = StepCatForward(board, c.cat);
            break;
        case Via::Backward:
            result = StepCatBackward(board, c.cat);
            break;
    }
    // Stops here on a mismatch, because the checks that follow depend on whether the cat moved.
    ASSERT_EQ(result, c.result);
    // Returning early also keeps the target from being worked out for a step off the board: from
    // cell 3 facing Up it would be -9, which is no index.
    if (result == StepBlocked) {
        test::ExpectSameBoard(board, before);
        return;
    }

    // Holds for StepKilled and StepFell as well as for StepMoved.
    const int16_t target = static_cast<int16_t>(c.from + DirectionDelta(TravelDirection(c)));
    EXPECT_EQ(board.cats[c.cat].cell, target);
    // The facing in the case is also the expected one afterwards, even for a direct step: DirectUp
    // travels up while the cat goes on facing Right.
    EXPECT_EQ(board.cats[c.cat].direction, c.facing);
    for (int16_t n = 0; n < kCatCount; ++n) {
        if (n == c.cat) continue;
        EXPECT_TRUE(board.cats[n] == before.cats[n]) << "cat " << n;
    }
    EXPECT_TRUE(board.wanderers == before.wanderers);
    // Comparing all codes also shows that a step changes nothing but the box's old and new cells.
    EXPECT_EQ(Codes(board), Codes(BoardFromRows(c.rowsAfter.empty() ? c.rows : c.rowsAfter)));
    // Leaving a goal counts even when the step is deadly: OffOwnGoalOntoTrap goes from 4 to 3.
    EXPECT_EQ(board.catsHome, c.homeAfter);

    // The picture follows the facing and not the travel, and the cat is drawn over a wanderer that
    // shares the target.
    EXPECT_TRUE(board.cells[target].shown == Picture::obj(CatPicture(c.cat, c.facing)));
    // Every other cell without a piece shows its code: the one left behind and
    // the one a box landed on included.
    for (int16_t cell = 0; cell < kCellCount; ++cell) {
        // The target was checked above, and cells with another piece show that piece instead of
        // their code.
        if (cell == target || CatAt(board, cell) >= 0 || IsWandererAt(board, cell)) continue;
        EXPECT_TRUE(board.cells[cell].shown == CodePicture(board.cells[cell].code))
            << "cell " << cell;
    }
    for (int16_t cell = 0; cell < kCellCount; ++cell) EXPECT_FALSE(board.cells[cell].highlight);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StepCatTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepCat, NoSuchCatIsBlocked) {
    Board board = BoardFromRows({});
    const Board before = board;
    // 4 is one past the last cat but is still a record of the board, so it must be refused by
    // number and not merely by running off the array.
    for (int16_t cat : {-1, 4, 5}) {
        EXPECT_EQ(StepCat(board, cat, Right), StepBlocked);
        EXPECT_EQ(StepCatForward(board, cat), StepBlocked);
        EXPECT_EQ(StepCatBackward(board, cat), StepBlocked);
    }
    test::ExpectSameBoard(board, before);
}

// A cell that no stage load wrote reads as Floor.
TEST(StepCat, UnwrittenBoard) {
    // Made without BoardFromRows on purpose, so the cells keep the values they are constructed
    // with. The cats and wanderers still need places, or they might block cell 1.
    Board board;
    board.cats[0] = Cat{0, Right};
    board.cats[1] = Cat{5, Up};
    board.cats[2] = Cat{6, Up};
    board.cats[3] = Cat{7, Up};
    board.wanderers.fill(Wanderer{kEmptyWandererCell, 0, 0});
    EXPECT_EQ(StepCatForward(board, 0), StepMoved);
    EXPECT_EQ(board.cats[0].cell, 1);
    // The cell left behind is redrawn from its code, so this shows that the untouched code was
    // read as Floor.
    EXPECT_TRUE(board.cells[0].shown == Picture::obj(Floor));
}

}  // namespace
}  // namespace piko
