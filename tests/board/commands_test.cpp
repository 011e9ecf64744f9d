/*
 * Checks how a random fraction becomes a command, and how the panel of eight slots is dealt and
 * refilled. The weights are built once and only read. Most panel tests copy the generator before
 * the call and draw from the copy themselves, so that equal next values prove how many draws the
 * panel took. That count matters because one draw too many or too few would shift all later cards.
 */
#include "board/commands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace piko {
namespace {

const CommandWeights kWeights = CommandWeights::Build();

TEST(CommandWeights, Cumulative) {
    // Running sums of the weights 2, 2, 2, 2, 3, 3, 2, 2, 2; the last one, 20, is what a fraction
    // is multiplied by.
    const std::array<int16_t, kCommandKinds> expected = {2, 4, 6, 8, 11, 14, 16, 18, 20};
    EXPECT_EQ(kWeights.cumulative, expected);
}

TEST(CommandForDraw, EveryIntegerPart) {
    const int16_t expected[20] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 8};
    for (int x = 0; x < 20; ++x) {
        // The added half puts the product in the middle of its unit, where rounding cannot carry
        // it over a boundary. The expected kind is the first whose running sum exceeds x: x = 10
        // is below 11 and gives kind 4, while 11 gives kind 5.
        const float r = (static_cast<float>(x) + 0.5f) / 20.0f;
        EXPECT_EQ(CommandForDraw(r, kWeights), expected[x]) << "x = " << x;
    }
}

TEST(CommandForDraw, Boundaries) {
    EXPECT_EQ(CommandForDraw(0.0f, kWeights), Forward1);                     // x = 0
    EXPECT_EQ(CommandForDraw(0.375f, kWeights), Forward4);                   // x = 7
    EXPECT_EQ(CommandForDraw(0.4f, kWeights), TurnLeft);                     // x = 8
    // The largest fraction below one still gives a product under 20, so the search cannot run past
    // the last kind.
    EXPECT_EQ(CommandForDraw(std::nextafter(1.0f, 0.0f), kWeights), Back1);  // x = 19
    // r * 20 is 13.99999976 exactly, which single precision would round to 14
    // (TurnAround): the product must stay exact.
    EXPECT_EQ(CommandForDraw(0x1.666666p-1f, kWeights), TurnRight);
    // The same trap at the next boundary: the product is just under 18, and rounding it up would
    // give Back1.
    EXPECT_EQ(CommandForDraw(0x1.ccccccp-1f, kWeights), ForwardUntilStopped);
}

std::array<int16_t, kPanelSlots> Kinds(const CommandPanel& panel) {
    std::array<int16_t, kPanelSlots> kinds{};
    for (int i = 0; i < kPanelSlots; ++i) kinds[i] = panel.slots[i].kind;
    return kinds;
}

TEST(CommandPanel, EmptyBeforeTheFirstDeal) {
    const CommandPanel panel;
    for (const CommandSlot& slot : panel.slots) {
        EXPECT_EQ(slot.kind, -1);
        EXPECT_TRUE(slot.shown == Picture::none());
        EXPECT_FALSE(slot.highlight);
    }
}

// The highlights are set beforehand to show that a deal clears them.
TEST(CommandPanel, DealTakesEightDrawsInSlotOrder) {
    DealGenerator generator;
    generator.Reseed(-7);
    DealGenerator reference = generator;
    CommandPanel panel;
    for (CommandSlot& slot : panel.slots) slot.highlight = true;
    DealPanel(panel, generator, kWeights);
    for (int i = 0; i < kPanelSlots; ++i) {
        const int16_t kind = PickRandomCommand(reference, kWeights);
        EXPECT_EQ(panel.slots[i].kind, kind) << "slot " << i;
        EXPECT_TRUE(panel.slots[i].shown == Picture::command(kind));
        EXPECT_FALSE(panel.slots[i].highlight);
    }
    // Agrees only if the deal stopped after its eight draws.
    EXPECT_EQ(generator.Next(), reference.Next());
}

TEST(CommandPanel, ShiftAtSlots) {
    // First, middle and last slot: with 0 all the other cards move down, with 7 none does.
    for (int16_t played : {0, 4, 7}) {
        SCOPED_TRACE(played);
        CommandPanel panel;
        for (int16_t i = 0; i < kPanelSlots; ++i) {
            panel.slots[i].kind = static_cast<int16_t>(i);
            panel.slots[i].shown = Picture::command(i);
        }
        // Gives the played slot a blank picture, which must vanish with its card and not end up in
        // another slot.
        panel.slots[played].shown = Picture::none();  // being played
        panel.slots[played].highlight = true;
        // Highlights belong to the position and not to the card. After slot 0 is played, slot 2
        // holds the card from slot 3 but keeps its own highlight.
        panel.slots[2].highlight = true;
        panel.slots[6].highlight = true;
        const CommandPanel before = panel;
        DealGenerator generator;
        generator.Reseed(-3);
        DealGenerator reference = generator;
        const int16_t drawn = PickRandomCommand(reference, kWeights);

        ShiftCommandQueue(panel, played, generator, kWeights);

        for (int16_t i = 0; i < kPanelSlots - 1; ++i) {
            // With slot 4 played, slots 0 to 3 stay as they were and slots 4 to 6 take the cards
            // of 5 to 7, which leaves slot 7 for the new card.
            const CommandSlot& from = before.slots[i < played ? i : i + 1];
            EXPECT_EQ(panel.slots[i].kind, from.kind) << "slot " << i;
            EXPECT_TRUE(panel.slots[i].shown == from.shown) << "slot " << i;
        }
        EXPECT_EQ(panel.slots[7].kind, drawn);
        EXPECT_TRUE(panel.slots[7].shown == Picture::command(drawn));
        for (int16_t i = 0; i < kPanelSlots; ++i) {
            const bool expected = i == played ? false : before.slots[i].highlight;
            EXPECT_EQ(panel.slots[i].highlight, expected) << "slot " << i;
        }
        EXPECT_EQ(generator.Next(), reference.Next()) << "exactly one draw";
    }
}

TEST(CommandPanel, ShiftOfNoSlotChangesNothing) {
    DealGenerator generator;
    generator.Reseed(-2);
    CommandPanel panel;
    DealPanel(panel, generator, kWeights);
    const auto kinds = Kinds(panel);
    DealGenerator reference = generator;
    // One number below the slots and one above; neither may use up a draw, or the next real card
    // would change.
    ShiftCommandQueue(panel, -1, generator, kWeights);
    ShiftCommandQueue(panel, kPanelSlots, generator, kWeights);
    EXPECT_EQ(Kinds(panel), kinds);
    EXPECT_EQ(generator.Next(), reference.Next());
}

TEST(CommandPanel, NinthCardIsTheSameWhicheverSlotIsPlayed) {
    DealGenerator fresh;
    fresh.Reseed(-4);
    // Throws away the eight cards of the deal, so that the next draw is the first refill.
    for (int i = 0; i < 8; ++i) PickRandomCommand(fresh, kWeights);
    const int16_t ninth = PickRandomCommand(fresh, kWeights);
    for (int16_t played : {0, 4}) {
        DealGenerator generator;
        generator.Reseed(-4);
        CommandPanel panel;
        DealPanel(panel, generator, kWeights);
        ShiftCommandQueue(panel, played, generator, kWeights);
        EXPECT_EQ(panel.slots[7].kind, ninth) << "played slot " << played;
    }
}

TEST(CommandPanel, SameSeedSamePanels) {
    auto play = [](int16_t seed) {
        DealGenerator generator;
        generator.Reseed(seed);
        CommandPanel panel;
        DealPanel(panel, generator, kWeights);
        std::vector<std::array<int16_t, kPanelSlots>> seen = {Kinds(panel)};
        // Slot 4 comes twice in a row, so the second play takes a card that has just moved into
        // it.
        for (int16_t slot : {3, 0, 4, 4, 1}) {
            ShiftCommandQueue(panel, slot, generator, kWeights);
            seen.push_back(Kinds(panel));
        }
        return seen;
    };
    EXPECT_EQ(play(-12), play(-12));
    EXPECT_NE(play(-12), play(-13));
}

}  // namespace
}  // namespace piko
