// The board model: cells, cats, wanderers, directions and picture indices.
// No Qt, no time, no I/O: every rule here is a plain function on a Board.
#pragma once

#include <array>
#include <cstdint>

#include "board/cell_codes.h"

namespace piko {

constexpr int16_t kColumns = 12;
constexpr int16_t kRows = 12;
constexpr int16_t kCellCount = 144;
constexpr int16_t kCatCount = 4;
constexpr int16_t kWandererSlots = 4;
// A wanderer whose cell is kCellCount or more is absent.
constexpr int16_t kRemovedWandererCell = 144;  // removed in the editor
constexpr int16_t kEmptyWandererCell = 255;    // loaded from a stored 0

enum Direction : int16_t { Up = 0, Right = 1, Down = 2, Left = 3 };
enum WandererKind : int16_t { BlueWanderer = 0, RedWanderer = 1 };
enum StepResult : int16_t { StepMoved = 0, StepBlocked = 1, StepKilled = 2, StepFell = 3 };
enum DeathReason : int16_t { Killed = 0, Fell = 1 };
enum CatName : int16_t { BlackCat = 0, YellowCat = 1, WhiteCat = 2, CyanCat = 3 };

constexpr int16_t GoalOf(int16_t cat) {
    return static_cast<int16_t>(Goal + cat);
}

// What a cell or a command slot shows. The stores are the window's picture
// arrays: obj (the palette), imageCommand, imageCatX and imageDead.
struct Picture {
    enum Store : int16_t { None, Obj, Command, CatX, Dead };
    Store store = None;
    int16_t index = 0;

    static constexpr Picture none() { return {}; }
    static constexpr Picture obj(int16_t n) { return {Obj, n}; }
    static constexpr Picture command(int16_t kind) { return {Command, kind}; }
    static constexpr Picture catX(int16_t i) { return {CatX, i}; }
    static constexpr Picture dead(int16_t i) { return {Dead, i}; }
    constexpr bool operator==(const Picture&) const = default;
};

// A cell that no stage load has written reads as Floor showing nothing.
struct Cell {
    int16_t code = Floor;
    Picture shown;
    bool highlight = false;
};

struct Cat {
    int16_t cell = 0;
    int16_t direction = 0;
    constexpr bool operator==(const Cat&) const = default;
};

struct Wanderer {
    int16_t cell = 0;
    int16_t direction = 0;
    int16_t kind = 0;
    constexpr bool present() const { return cell >= 0 && cell < kCellCount; }
    constexpr bool operator==(const Wanderer&) const = default;
};

struct Board {
    std::array<Cell, kCellCount> cells{};
    // Five records each as in the original layout; record 4 is never written.
    std::array<Cat, 5> cats{};
    std::array<Wanderer, 5> wanderers{};
    // Cats standing on their own goal; 4 clears the stage.
    int16_t catsHome = 0;
};

bool IsTopEdge(int16_t cell);
bool IsRightEdge(int16_t cell);
bool IsBottomEdge(int16_t cell);
bool IsLeftEdge(int16_t cell);
// The edge test that belongs to a direction; false for a value that is no direction.
bool IsEdgeToward(int16_t cell, int16_t direction);
// -12, +1, +12, -1; 0 for a value that is no direction.
int16_t DirectionDelta(int16_t direction);
constexpr int16_t TurnRightOf(int16_t d) {
    return static_cast<int16_t>((d + 1) % 4);
}
constexpr int16_t TurnLeftOf(int16_t d) {
    return static_cast<int16_t>((d + 3) % 4);
}
constexpr int16_t TurnAroundOf(int16_t d) {
    return static_cast<int16_t>((d + 2) % 4);
}

// True when a present wanderer of slots 0 to 3 stands on the cell.
bool IsWandererAt(const Board& board, int16_t cell);
// The first of cats 0 to 3 on the cell, or -1.
int16_t CatAt(const Board& board, int16_t cell);

constexpr int16_t CatPicture(int16_t cat, int16_t direction) {
    return static_cast<int16_t>(kFirstCatPicture + 4 * cat + direction);
}
constexpr int16_t WandererPicture(int16_t kind, int16_t frame) {
    return static_cast<int16_t>(kFirstWandererPicture + 4 * kind + frame);
}

// A palette piece as the editor places it.
struct Piece {
    enum Kind { CellPiece, CatPiece, WandererPiece };
    Kind kind = CellPiece;
    int16_t code = 0;       // CellPiece
    int16_t who = 0;        // the cat number or the wanderer kind
    int16_t direction = 0;  // CatPiece, WandererPiece
};
Piece DecodePiece(int16_t p);

// The palette picture of a cell code; nothing for a code without one.
Picture CodePicture(int16_t code);

// One step of cat `cat` toward `direction` (the pause after a moved step is the caller's).
StepResult StepCat(Board& board, int16_t cat, int16_t direction);
StepResult StepCatForward(Board& board, int16_t cat);
StepResult StepCatBackward(Board& board, int16_t cat);

// One wall-following move of the present wanderer in slot `index`; writes the
// picture of the cell it leaves but does not draw the wanderer.
void MoveWanderer(Board& board, int16_t index);

}  // namespace piko
