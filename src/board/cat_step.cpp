/*
 * Moves a cat by one cell, pushing a box ahead of it where there is one, and reports whether it
 * moved, was blocked or died. The forward and backward forms only choose the direction. The cat's
 * facing is not changed, so a cat stepping back is still drawn facing the old way.
 */
#include "board/board.h"

namespace piko {

namespace {

bool IsOnBoard(int16_t cell) {
    return cell >= 0 && cell < kCellCount;
}

}  // namespace

StepResult StepCat(Board& board, int16_t cat, int16_t direction) {
    if (cat < 0 || cat >= kCatCount) return StepBlocked;
    Cat& mover = board.cats[cat];
    const int16_t s = mover.cell;
    if (!IsOnBoard(s)) return StepBlocked;

    if (IsEdgeToward(s, direction)) return StepBlocked;
    // With no direction the offset is 0 and the cat finds itself there.
    const int16_t t = static_cast<int16_t>(s + DirectionDelta(direction));
    if (CatAt(board, t) >= 0) return StepBlocked;
    const int16_t targetCode = board.cells[t].code;
    if (!IsEnterableForCat(targetCode)) return StepBlocked;
    // -1 means that the target holds no box, and the push is skipped.
    const int16_t leftBehind = CodeWithBoxGone(targetCode);
    if (leftBehind >= 0) {
        // Every test comes before the first write, so a blocked push changes nothing.
        if (IsEdgeToward(t, direction)) return StepBlocked;
        const int16_t u = static_cast<int16_t>(t + DirectionDelta(direction));
        if (CatAt(board, u) >= 0 || IsWandererAt(board, u)) return StepBlocked;
        // A box turns Floor into Box and Hole into FilledHole. Another box, a wall, a trap or a
        // goal gives -1, so two boxes in a row cannot be pushed.
        const int16_t landed = CodeWithBoxLanded(board.cells[u].code);
        if (landed < 0) return StepBlocked;
        board.cells[u].shown = Picture::obj(landed);
        board.cells[u].code = landed;
        board.cells[t].code = leftBehind;
    }
    board.cells[t].shown = Picture::obj(CatPicture(cat, mover.direction));
    board.cells[s].shown = CodePicture(board.cells[s].code);
    const int16_t ownGoal = GoalOf(cat);
    // Only the cat's own goal counts: cat 1 entering Goal + 2 leaves the count as it is.
    if (board.cells[s].code == ownGoal) --board.catsHome;
    if (board.cells[t].code == ownGoal) ++board.catsHome;
    // The cat is moved even if the new cell kills it, so on StepKilled or StepFell its record
    // already names that cell.
    mover.cell = t;
    // A wanderer kills also on a trap or a hole.
    if (IsWandererAt(board, t)) return StepKilled;
    if (board.cells[t].code == Trap) return StepKilled;
    if (board.cells[t].code == Hole) return StepFell;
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
