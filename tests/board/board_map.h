// Builds a board from rows of characters, for readable test cases.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"

namespace piko::test {

// The map characters of the stage text (. # ^ b o f B, goals 1 to 4), and '?'
// for the unused code 9, which no stage may hold. Rows not given, and the rest
// of a short row, are Floor.
inline int16_t CodeOfChar(char ch) {
    if (ch == '?') return 9;
    return CodeOfMapChar(ch).value_or(Floor);
}

// Every cell shows its code's picture; no cat or wanderer is drawn.
inline Board BoardFromRows(const std::vector<std::string>& rows) {
    Board board;
    for (int16_t cell = 0; cell < kCellCount; ++cell) {
        const size_t row = static_cast<size_t>(cell / kColumns);
        const size_t col = static_cast<size_t>(cell % kColumns);
        char ch = '.';
        if (row < rows.size() && col < rows[row].size()) ch = rows[row][col];
        board.cells[cell].code = CodeOfChar(ch);
        board.cells[cell].shown = CodePicture(board.cells[cell].code);
    }
    return board;
}

inline std::vector<int16_t> Codes(const Board& board) {
    std::vector<int16_t> codes;
    for (const Cell& c : board.cells) codes.push_back(c.code);
    return codes;
}

inline void ExpectSameBoard(const Board& actual, const Board& expected) {
    for (int16_t i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(actual.cells[i].code, expected.cells[i].code) << "cell " << i;
        EXPECT_TRUE(actual.cells[i].shown == expected.cells[i].shown) << "cell " << i;
        EXPECT_EQ(actual.cells[i].highlight, expected.cells[i].highlight) << "cell " << i;
    }
    EXPECT_TRUE(actual.cats == expected.cats);
    EXPECT_TRUE(actual.wanderers == expected.wanderers);
    EXPECT_EQ(actual.catsHome, expected.catsHome);
}

}  // namespace piko::test
