/*
 * Runs the wanderers during play: the phase cycles through 0 to 3, and they move only when it
 * wraps to 0, before the drawing and the catch test.
 */
#include "game/game.h"

namespace piko {

void Game::TickWanderers() {
    if (Mode == EditMode) return;
    AnimPhase = static_cast<int16_t>((AnimPhase + 1) % 4);
    if (AnimPhase == 0) {
        for (int16_t j = 0; j < kWandererSlots; ++j)
            if (board.wanderers[j].present()) MoveWanderer(board, j);
    }
    // Outside the phase test, so the three ticks between moves still change the frame.
    for (int16_t j = 0; j < kWandererSlots; ++j)
        if (board.wanderers[j].present()) DrawWanderer(j);
    // Only the first cat caught dies; the retry question ends this tick.
    for (int16_t c = 0; c < kCatCount; ++c) {
        if (IsWandererAt(board, board.cats[c].cell)) {
            GameOver(c, Killed);
            return;
        }
    }
}

void Game::DrawWanderer(int16_t index) {
    const Wanderer& w = board.wanderers[index];
    board.cells[w.cell].shown = Picture::obj(WandererPicture(w.kind, AnimPhase));
}

}  // namespace piko
