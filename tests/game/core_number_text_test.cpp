// Stage numbers typed by the player.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/number_text.h"

namespace piko {
namespace {

// Each text takes both steps: ReadLeadingNumber makes a double, and RoundToInt16 makes the stage.
// Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14, while 2.51 lies past the
// half and gives 3. Text without a leading number reads as 0; nullopt is kept for values that do
// not fit int16_t.
TEST(NumberText, ReadsTheLeadingNumberAndRoundsHalfToEven) {
    struct Case {
        const char* text;
        // When set, blanks between digits are skipped too: "1 2" reads as 12 instead of 1.
        bool ignoreAllBlanks;
        std::optional<int16_t> stage;
    };
    const Case cases[] = {
        {"12.5", false, 12},
        {"13.5", false, 14},
        {"  7abc", false, 7},
        {"abc", false, 0},
        {"", false, 0},
        {"0.5", false, 0},
        {"1.5", false, 2},
        {"2.5", false, 2},
        {"2.51", false, 3},
        {" 4 ", false, 4},
        {"1 2", false, 1},
        {"1 2", true, 12},
        {" 1\t2\r\n", true, 12},
        {"-3", false, -3},
        {"-2.5", false, -2},
        {"+6", false, 6},
        {"12.", false, 12},
        {".5", false, 0},
        {"3e2", false, 3},
        {"７", false, 0},
        {"32767", false, 32767},
        {"-32768", false, -32768},
        {"32768", false, std::nullopt},
        {"123456", false, std::nullopt},
        {"99999999999999999999999999999999999999999", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RoundToInt16(ReadLeadingNumber(QString::fromUtf8(c.text), c.ignoreAllBlanks)),
                  c.stage);
    }
}

TEST(NumberText, NoNumberForNaNOrInfinity) {
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::infinity()), std::nullopt);
    // -32768.5 rounds to the even -32768, which still fits; 32767.5 rounds up to 32768, which does
    // not.
    EXPECT_EQ(RoundToInt16(-32768.5), -32768);
    EXPECT_EQ(RoundToInt16(32767.5), std::nullopt);
    EXPECT_EQ(ReadLeadingNumber("12.25", false), 12.25);
}

}  // namespace
}  // namespace piko
