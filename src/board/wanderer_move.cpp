/*
 * Moves one wanderer by a cell along a wall, with its kind deciding on which side the wall is. It
 * first finds a direction it can enter, beginning with the current one, then chooses the next
 * direction from the new cell's side. Cats are not looked at, so it may step onto one without
 * reporting it.
 */
#include "board/board.h"

namespace piko {

namespace {

// Blue keeps the wall on its left: it searches clockwise and looks left.
int16_t SearchTurn(int16_t kind, int16_t d) {
    return kind == BlueWanderer ? TurnRightOf(d) : TurnLeftOf(d);
}
int16_t SideOf(int16_t kind, int16_t d) {
    return kind == BlueWanderer ? TurnLeftOf(d) : TurnRightOf(d);
}

}  // namespace

void MoveWanderer(Board& board, int16_t index) {
    if (index < 0 || index >= kWandererSlots) return;
    Wanderer& w = board.wanderers[index];
    if (!w.present()) return;
    const int16_t c = w.cell;

    int16_t d = w.direction;
    int16_t t = -1;
    for (int tries = 0; tries < 4; ++tries) {
        // The edge test comes first, as it keeps the index on the board.
        if (!IsEdgeToward(c, d)) {
            const int16_t next = static_cast<int16_t>(c + DirectionDelta(d));
            if (IsEnterableForWanderer(board.cells[next].code)) {
                t = next;
                break;
            }
        }
        d = SearchTurn(w.kind, d);
    }
    if (t < 0) return;  // boxed in: stays, keeps its direction

    int16_t newDirection = d;
    const int16_t side = SideOf(w.kind, d);
    if (!IsEdgeToward(t, side)) {
        const int16_t s = static_cast<int16_t>(t + DirectionDelta(side));
        // An open side means the wall has ended, so it turns there: blue moving up will go left
        // next.
        if (IsEnterableForWanderer(board.cells[s].code)) newDirection = side;
    }

    board.cells[c].shown = CodePicture(board.cells[c].code);
    w.cell = t;
    w.direction = newDirection;
}

}  // namespace piko
