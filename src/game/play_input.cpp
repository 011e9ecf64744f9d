// The pointer handlers of play: selecting a hand card, applying it by click or
// by drop, and the highlights that follow the pointer.
#include "game/game.h"

namespace piko {

bool Game::Command_MouseDown(int16_t k) {
    if (Busy) return false;
    for (int16_t s = 0; s < kHandSlots; ++s) SetHighlightSlot(s, s == k);
    if (k >= kHandSlots) {
        // The cards that come next cannot be played: the press only gives up the selection.
        SelectedSlot = -1;
        return false;
    }
    SelectedSlot = k;
    return true;
}

void Game::Field_Click(int16_t cell) {
    if (TitlePhase != GameRunning || Busy) return;
    if (Mode == EditMode) {
        PlaceEditorPiece(cell);
        return;
    }
    if (SelectedSlot == -1) return;
    ApplySelectedCard(cell, SelectedSlot);
}

void Game::Field_Drop(int16_t cell, int16_t sourceSlot) {
    // No mode test: in the editor a dropped card is played on the board being edited.
    if (Busy) return;
    ApplySelectedCard(cell, sourceSlot);
}

void Game::ApplySelectedCard(int16_t cell, int16_t slot) {
    EnableGameMenus(false);
    Busy = true;
    ApplyCommand(cell, panel.slots[slot].kind, slot);
    // Restored here even when a load inside the move has already cleared Busy.
    Busy = false;
    EnableGameMenus(true);
    // A card on any cell uses up the selection; a load during the move has cleared it already.
    if (SelectedSlot >= 0) {
        SetHighlightSlot(SelectedSlot, false);
        SelectedSlot = -1;
    }
}

void Game::Field_DragOver(int16_t cell, DragState state) {
    if (CatAt(board, cell) < 0) return;
    if (state == DragState::Enter) SetHighlightCell(cell, true);
    if (state == DragState::Leave) SetHighlightCell(cell, false);
}

void Game::field_MouseDown(int16_t cell) {
    if (Mode != PlayMode) return;
    if (CatAt(board, cell) < 0) return;
    SetHighlightCell(cell, true);
    PressedCell = cell;
}

void Game::field_MouseMove(int16_t cell, int x, int y, int width, int height) {
    if (Mode != PlayMode || PressedCell == -1) return;
    SetHighlightCell(cell, x >= 0 && x < width && y >= 0 && y < height);
}

void Game::field_MouseUp(int16_t cell) {
    if (Mode != PlayMode) return;
    if (CatAt(board, cell) >= 0) SetHighlightCell(cell, false);
    PressedCell = -1;
}

}  // namespace piko
