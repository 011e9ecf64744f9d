// The cell codes in one table: the character that stands for each in a stage
// map, its palette picture, and what may enter it. The rules, the stage
// compiler, the help page and the tests all read codes from here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace piko {

enum CellCode : int16_t {
    Floor = 0,
    Wall = 1,
    Trap = 2,
    Box = 3,
    Hole = 4,
    FilledHole = 5,
    BoxOnFilledHole = 6,
    Goal = 12,  // Goal + n is the goal of cat n
};

struct CellCodeInfo {
    int16_t code;
    std::string_view name;
    char mapChar;
    // The cell may be walked onto, once any box on it has been pushed away.
    bool catEnters;
    // What the cell becomes when a box is pushed onto it; -1 when a box cannot land.
    int16_t withBoxLanded;
    // What the cell becomes when its box is pushed away; -1 when it holds none.
    int16_t withBoxGone;
    bool wandererEnters;
};

// Codes 7 to 11 do not occur; the code is also the palette picture.
inline constexpr std::array<CellCodeInfo, 11> kCellCodes{{
    {Floor, "Floor", '.', true, Box, -1, true},
    {Wall, "Wall", '#', false, -1, -1, false},
    {Trap, "Trap", '^', true, -1, -1, true},
    {Box, "Box", 'b', true, -1, Floor, false},
    {Hole, "Hole", 'o', true, FilledHole, -1, true},
    {FilledHole, "FilledHole", 'f', true, BoxOnFilledHole, -1, true},
    {BoxOnFilledHole, "BoxOnFilledHole", 'B', true, -1, FilledHole, false},
    {Goal + 0, "Goal0", '1', true, -1, -1, false},
    {Goal + 1, "Goal1", '2', true, -1, -1, false},
    {Goal + 2, "Goal2", '3', true, -1, -1, false},
    {Goal + 3, "Goal3", '4', true, -1, -1, false},
}};

// The row of a code; nullptr for a code that does not occur (a damaged record).
constexpr const CellCodeInfo* FindCellCode(int16_t code) {
    for (const CellCodeInfo& info : kCellCodes)
        if (info.code == code) return &info;
    return nullptr;
}

constexpr bool IsValidCellCode(int16_t code) {
    return FindCellCode(code) != nullptr;
}

constexpr std::optional<int16_t> CodeOfMapChar(char c) {
    for (const CellCodeInfo& info : kCellCodes)
        if (info.mapChar == c) return info.code;
    return std::nullopt;
}

// Unknown codes stop cats, boxes and wanderers like a wall.
constexpr bool IsEnterableForCat(int16_t code) {
    const CellCodeInfo* info = FindCellCode(code);
    return info && info->catEnters;
}
constexpr bool IsEnterableForWanderer(int16_t code) {
    const CellCodeInfo* info = FindCellCode(code);
    return info && info->wandererEnters;
}
constexpr int16_t CodeWithBoxLanded(int16_t code) {
    const CellCodeInfo* info = FindCellCode(code);
    return info ? info->withBoxLanded : static_cast<int16_t>(-1);
}
constexpr int16_t CodeWithBoxGone(int16_t code) {
    const CellCodeInfo* info = FindCellCode(code);
    return info ? info->withBoxGone : static_cast<int16_t>(-1);
}

// The palette `obj`: the cell codes' pictures, then 16 cats (4 × cat + direction)
// and 8 wanderers (4 × kind + frame).
constexpr int16_t kPaletteSize = 40;
constexpr int16_t kFirstCatPicture = 16;
constexpr int16_t kFirstWandererPicture = 32;
constexpr bool IsPaletteIndex(int16_t p) {
    return IsValidCellCode(p) || (p >= kFirstCatPicture && p < kPaletteSize);
}

}  // namespace piko
