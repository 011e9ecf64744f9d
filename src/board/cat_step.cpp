#include "board/board.h"

namespace piko {

namespace {

bool IsOnBoard(int16_t cell) {
    return cell >= 0 && cell < kCellCount;
}

// What a pushed box turns the cell it lands on into; -1 when it cannot land.
int16_t CodeUnderLandedBox(int16_t code) {
    switch (code) {
        case Floor:
            return Box;
        case Hole:
            return FilledHole;
        case FilledHole:
            return BoxOnFilledHole;
        default:
            return -1;
    }
}

// Codes that a cat may walk onto once any box is out of the way. Anything
// unknown stops it like a wall.
bool IsEnterableForCat(int16_t code) {
    return code == Floor || code == Trap || code == Hole || code == FilledHole ||
           (code >= Goal && code <= Goal + kCatCount - 1);
}

}  // namespace

StepResult StepCat(Board& board, int16_t cat, int16_t direction) {
    if (cat < 0 || cat >= kCatCount) return StepBlocked;
    Cat& mover = board.cats[cat];
    const int16_t s = mover.cell;
    if (!IsOnBoard(s)) return StepBlocked;

    // 1. Edge.
    if (IsEdgeToward(s, direction)) return StepBlocked;
    // 2. Target; with no direction the offset is 0 and the cat finds itself there.
    const int16_t t = static_cast<int16_t>(s + DirectionDelta(direction));
    if (CatAt(board, t) >= 0) return StepBlocked;
    // 3. Wall.
    const int16_t targetCode = board.cells[t].code;
    if (targetCode == Wall) return StepBlocked;
    // 4. Push: every test comes before the first write, so a blocked step changes nothing.
    if (targetCode == Box || targetCode == BoxOnFilledHole) {
        if (IsEdgeToward(t, direction)) return StepBlocked;
        const int16_t u = static_cast<int16_t>(t + DirectionDelta(direction));
        if (CatAt(board, u) >= 0 || IsWandererAt(board, u)) return StepBlocked;
        const int16_t landed = CodeUnderLandedBox(board.cells[u].code);
        if (landed < 0) return StepBlocked;
        board.cells[u].shown = Picture::obj(landed);
        board.cells[u].code = landed;
        board.cells[t].code = targetCode == BoxOnFilledHole ? FilledHole : Floor;
    } else if (!IsEnterableForCat(targetCode)) {
        return StepBlocked;
    }
    // 5. Move the pictures.
    board.cells[t].shown = Picture::obj(CatPicture(cat, mover.direction));
    board.cells[s].shown = CodePicture(board.cells[s].code);
    // 6. Goal count.
    const int16_t ownGoal = GoalOf(cat);
    if (board.cells[s].code == ownGoal) --board.catsHome;
    if (board.cells[t].code == ownGoal) ++board.catsHome;
    // 7.
    mover.cell = t;
    // 8. Death; a wanderer kills also on a trap or a hole.
    if (IsWandererAt(board, t)) return StepKilled;
    if (board.cells[t].code == Trap) return StepKilled;
    if (board.cells[t].code == Hole) return StepFell;
    // 9. The pause after a moved step is the caller's.
    return StepMoved;
}

StepResult StepCatForward(Board& board, int16_t cat) {
    if (cat < 0 || cat >= kCatCount) return StepBlocked;
    return StepCat(board, cat, board.cats[cat].direction);
}

StepResult StepCatBackward(Board& board, int16_t cat) {
    if (cat < 0 || cat >= kCatCount) return StepBlocked;
    return StepCat(board, cat, TurnAroundOf(board.cats[cat].direction));
}

}  // namespace piko
