/*
 * Pins the random sequence behind the cards: the same seed gives the same cards, a reseed starts
 * over, and the values are fractions that fit a float exactly. Fixed seeds are used throughout, so
 * even the statistical test gives the same outcome on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "board/commands.h"

namespace piko {
namespace {

const CommandWeights kWeights = CommandWeights::Build();

// Builds a new generator for each call, so the cards depend on the seed alone and not on earlier
// tests.
std::array<int16_t, 16> FirstCards(int16_t seed) {
    DealGenerator generator;
    generator.Reseed(seed);
    std::array<int16_t, 16> cards{};
    for (int16_t& card : cards) card = PickRandomCommand(generator, kWeights);
    return cards;
}

// These cards must never change: recorded move logs and the shipped stage set
// are only replayable with exactly this deal. A stage load reseeds with the
// negated stage number, so these are stages 1, 2, 3 and 32767.
TEST(DealGenerator, PinnedFirstCards) {
    EXPECT_EQ(FirstCards(-1),
              (std::array<int16_t, 16>{6, 1, 3, 6, 1, 0, 8, 1, 2, 6, 4, 4, 0, 5, 2, 6}));
    EXPECT_EQ(FirstCards(-2),
              (std::array<int16_t, 16>{1, 3, 3, 1, 8, 6, 5, 5, 4, 3, 8, 7, 3, 2, 3, 6}));
    EXPECT_EQ(FirstCards(-3),
              (std::array<int16_t, 16>{4, 4, 0, 3, 1, 4, 8, 2, 8, 5, 5, 2, 8, 0, 6, 3}));
    EXPECT_EQ(FirstCards(-32767),
              (std::array<int16_t, 16>{4, 4, 4, 1, 0, 0, 3, 6, 0, 0, 4, 5, 4, 7, 4, 4}));
}

TEST(DealGenerator, ReseedRestartsTheSequence) {
    DealGenerator a;
    a.Reseed(-9);
    const float first = a.Next();
    // Moves well away from the start, so a reseed that kept some of the old state would be
    // noticed.
    for (int i = 0; i < 50; ++i) a.Next();
    a.Reseed(-9);
    EXPECT_EQ(a.Next(), first);
    DealGenerator b;
    b.Reseed(9);  // differs from -9 also in its low bits
    EXPECT_NE(b.Next(), first);
}

TEST(DealGenerator, ValuesAreExact24BitFractionsBelowOne) {
    for (int16_t seed : {int16_t{0}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        DealGenerator generator;
        generator.Reseed(seed);
        for (int i = 0; i < 20000; ++i) {
            const float r = generator.Next();
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
            // Scaling by a power of two loses nothing, so a whole number here means the value has
            // no bits below the 24th.
            const float scaled = r * 0x1.0p24f;
            ASSERT_EQ(scaled, std::floor(scaled));
        }
    }
}

TEST(DealGenerator, DealsKindsByTheirWeights) {
    DealGenerator generator;
    generator.Reseed(-1);
    constexpr int kDraws = 100000;
    std::array<int, kCommandKinds> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[PickRandomCommand(generator, kWeights)];
    const int weights[kCommandKinds] = {2, 2, 2, 2, 3, 3, 2, 2, 2};
    for (int k = 0; k < kCommandKinds; ++k) {
        const double expected = kDraws * weights[k] / 20.0;
        // Allows five percent either way: a weight of 3 expects 15000 draws and accepts 14250 to
        // 15750.
        EXPECT_NEAR(counts[k], expected, expected * 0.05) << "kind " << k;
    }
}

}  // namespace
}  // namespace piko
