// The stage editor: the palette, placing pieces on the board, and browsing and
// saving the stages of the set.
#include "game/game.h"
#include "stages/stage_record.h"

namespace piko {

void Game::obj_Click(int16_t piece) {
    ClearPaletteMark();
    paletteHighlight[piece] = true;
    SelectedPiece = piece;
}

void Game::ClearPaletteMark() {
    if (SelectedPiece != -1) paletteHighlight[SelectedPiece] = false;
}

void Game::PlaceEditorPiece(int16_t cell) {
    if (SelectedPiece == -1) return;
    const Piece piece = DecodePiece(SelectedPiece);

    // Whatever is placed, a wanderer on the cell goes first; that also frees
    // its slot for a wanderer piece.
    for (int16_t w = 0; w < kWandererSlots; ++w) {
        if (board.wanderers[w].cell == cell) {
            board.wanderers[w].cell = kRemovedWandererCell;
            break;
        }
    }

    switch (piece.kind) {
        case Piece::CatPiece: {
            Cat& cat = board.cats[piece.who];
            // The cell left behind shows its own code; a cat never placed by a
            // load stands on cell 0, which then reads as floor.
            if (cat.cell >= 0 && cat.cell < kCellCount) {
                Cell& left = board.cells[cat.cell];
                left.shown = Picture::obj(left.code);
            }
            cat.cell = cell;
            cat.direction = piece.direction;
            break;
        }
        case Piece::WandererPiece: {
            int16_t slot = 0;
            while (slot < kWandererSlots && board.wanderers[slot].present()) ++slot;
            // No room: nothing stood on the cell either, so nothing has changed.
            if (slot == kWandererSlots) return;
            board.wanderers[slot] = {cell, piece.direction, piece.who};
            break;
        }
        case Piece::CellPiece:
            board.cells[cell].code = piece.code;
            break;
    }

    board.cells[cell].shown = Picture::obj(SelectedPiece);
    Modified = true;
}

void Game::ButtonSave_Click() {
    SaveStage();
}

void Game::ButtonPrev_Click() {
    if (CurrentStage > 1) --CurrentStage;
    LoadStage();
}

void Game::ButtonNext_Click() {
    // There is no stage after the last 16-bit number: show the current one again.
    if (CurrentStage == kMaxStageNumber) {
        LoadStage();
        return;
    }
    ++CurrentStage;
    if (LoadStage()) return;
    // Past the end of the set, or a gap: read the current stage anew.
    --CurrentStage;
    LoadStage();
}

void Game::MenuEditMap_Click() {
    SetEditMode(EditMode);
}

}  // namespace piko
