// The stages the hardening stories play on.
#pragma once

#include "sim_game.h"

namespace piko {

// Cats 0 to 2 are home; cat 3 at (5,1) faces its goal one cell to the right:
// Forward1 on cat 3 clears the stage in one turn.
inline StageData OneStepHome(const QString& caption = QStringLiteral("one step")) {
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#.1........#",
            "#.2........#",
            "#.3........#",
            "#.4........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "############",
        },
        {{CellAt(2, 2), Right},
         {CellAt(3, 2), Right},
         {CellAt(4, 2), Right},
         {CellAt(5, 1), Right}},
        {}, caption);
}

// Cat 0 at (5,1) faces right along an empty row; cat 1 at (2,1) faces right
// with a trap two cells ahead; cats 2 and 3 stand apart.
inline StageData Runway(const QString& caption = QStringLiteral("runway")) {
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#..^.......#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#1234......#",
            "############",
        },
        {{CellAt(5, 1), Right}, {CellAt(2, 1), Right}, {CellAt(8, 1), Up}, {CellAt(8, 5), Up}}, {},
        caption);
}

// A room with two wanderers that catch a cat now and then, a hole and a box.
// Cats 0 to 2 are home; cat 3 at (8,7) faces its goal one cell to the right.
inline StageData Prowl(const QString& caption = QStringLiteral("prowl")) {
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#.#..b..o..#",
            "#..........#",
            "#....##....#",
            "#..........#",
            "#..^.......#",
            "#..........#",
            "#.1.2.3.4..#",
            "#..........#",
            "#..........#",
            "############",
        },
        {{CellAt(8, 2), Up}, {CellAt(8, 4), Up}, {CellAt(8, 6), Up}, {CellAt(8, 7), Right}},
        {{CellAt(1, 1), Right, BlueWanderer}, {CellAt(10, 10), Left, RedWanderer}}, caption);
}

}  // namespace piko
