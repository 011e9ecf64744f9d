// The stages the core stories are played on.
#pragma once

#include "sim_game.h"

namespace piko {

// Open floor. Cat 0 at (5,1) faces right along an empty row; cat 1 at (8,1)
// faces up; cat 2 at (2,1) faces right with a trap two cells ahead; cat 3 at
// (3,1) faces the left wall.
inline StageData OpenField(const QString& caption = QStringLiteral("open field")) {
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
        {{CellAt(5, 1), Right}, {CellAt(8, 1), Up}, {CellAt(2, 1), Right}, {CellAt(3, 1), Left}},
        {}, caption);
}

// Three cats at home; cat 3 at (5,2) faces its goal one cell to the right.
inline StageData HomeStretch(const QString& caption = QStringLiteral("home stretch")) {
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#.1........#",
            "#.2........#",
            "#.3........#",
            "#..4.......#",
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
         {CellAt(5, 2), Right}},
        {}, caption);
}

// A wanderer waits in a pocket at (4,3) and drops onto (5,3) at its first
// move. Cat 0 stands in row 5 at `catColumn`, facing right.
inline StageData Ambush(int catColumn) {
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#..........#",
            "#..#.......#",
            "#.#.#......#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#1234......#",
            "############",
        },
        {{CellAt(5, catColumn), Right},
         {CellAt(9, 8), Up},
         {CellAt(9, 9), Up},
         {CellAt(9, 10), Up}},
        {{CellAt(4, 3), Down, BlueWanderer}}, QStringLiteral("ambush"));
}

// Cat 0 at (5,1) faces right along row 5. Wanderers wait in pockets at (7,3)
// and (7,7) and drop onto cat 1 at (8,3) and cat 2 at (8,7) at their first move;
// `wanderers` says how many of the two are there.
inline StageData Bystanders(int wanderers = 1) {
    std::vector<Wanderer> list = {{CellAt(7, 3), Down, BlueWanderer},
                                  {CellAt(7, 7), Down, RedWanderer}};
    list.resize(wanderers);
    StageData stage = StageFromMap(
        {
            "############",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..#...#...#",
            "#.#.#.#.#..#",
            "#..........#",
            "#..........#",
            "#1234......#",
            "############",
        },
        {{CellAt(5, 1), Right}, {CellAt(8, 3), Up}, {CellAt(8, 7), Up}, {CellAt(9, 10), Up}});
    for (size_t i = 0; i < list.size(); ++i) stage.wanderers[i] = list[i];
    stage.caption = QStringLiteral("bystanders");
    return stage;
}

}  // namespace piko
