/*
 * Answers questions about cells, directions and pieces without changing a board. Cells are
 * numbered row by row, 12 to a row, so edges and neighbours follow from the number alone. Test the
 * edge before adding the offset: from cell 11, a step right would otherwise land on cell 12, at
 * the start of the next row.
 */
#include "board/board.h"

namespace piko {

bool IsTopEdge(int16_t cell) {
    return cell < kColumns;
}
bool IsRightEdge(int16_t cell) {
    return cell % kColumns == kColumns - 1;
}
bool IsBottomEdge(int16_t cell) {
    // 144 - 12 - 1 is 131, so the bottom row is 132 to 143.
    return cell > kCellCount - kColumns - 1;
}
bool IsLeftEdge(int16_t cell) {
    return cell % kColumns == 0;
}

bool IsEdgeToward(int16_t cell, int16_t direction) {
    switch (direction) {
        case Up:
            return IsTopEdge(cell);
        case Right:
            return IsRightEdge(cell);
        case Down:
            return IsBottomEdge(cell);
        case Left:
            return IsLeftEdge(cell);
        default:
            return false;
    }
}

int16_t DirectionDelta(int16_t direction) {
    switch (direction) {
        case Up:
            return -kColumns;
        case Right:
            return 1;
        case Down:
            return kColumns;
        case Left:
            return -1;
        default:
            return 0;
    }
}

bool IsWandererAt(const Board& board, int16_t cell) {
    for (int16_t i = 0; i < kWandererSlots; ++i) {
        const Wanderer& w = board.wanderers[i];
        if (w.present() && w.cell == cell) return true;
    }
    return false;
}

int16_t CatAt(const Board& board, int16_t cell) {
    for (int16_t i = 0; i < kCatCount; ++i) {
        if (board.cats[i].cell == cell) return i;
    }
    return -1;
}

Picture CodePicture(int16_t code) {
    // Codes with no palette picture (a damaged record) show nothing rather
    // than name a picture that does not exist.
    return IsValidCellCode(code) ? Picture::obj(code) : Picture::none();
}

Piece DecodePiece(int16_t p) {
    Piece piece;
    // For p = 27 the offset is 11, which gives cat 2 and direction 3.
    if (p >= kFirstCatPicture && p < kFirstWandererPicture) {
        piece.kind = Piece::CatPiece;
        piece.who = static_cast<int16_t>((p - kFirstCatPicture) / 4);
        piece.direction = static_cast<int16_t>((p - kFirstCatPicture) % 4);
    } else if (p >= kFirstWandererPicture && p < kPaletteSize) {
        piece.kind = Piece::WandererPiece;
        piece.who = static_cast<int16_t>((p - kFirstWandererPicture) / 4);
        // In the palette this remainder is a frame; here it becomes the direction. Picture 37
        // gives kind 1, direction 1.
        piece.direction = static_cast<int16_t>((p - kFirstWandererPicture) % 4);
    } else {
        piece.kind = Piece::CellPiece;
        // Numbers without a picture, such as 7 or 40, also end here, with the code kept unchecked.
        piece.code = p;
    }
    return piece;
}

}  // namespace piko
