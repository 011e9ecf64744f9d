// Command cards: the nine kinds, the weighted deal and the eight-slot panel.
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace piko {

enum CommandKind : int16_t {
    Forward1 = 0,
    Forward2 = 1,
    Forward3 = 2,
    Forward4 = 3,
    TurnLeft = 4,
    TurnRight = 5,
    TurnAround = 6,
    ForwardUntilStopped = 7,
    Back1 = 8,
};
constexpr int16_t kCommandKinds = 9;
constexpr int16_t kPanelSlots = 8;
constexpr int16_t kHandSlots = 5;  // slots 0 to 4 can be played

// The nine cumulative deal weights: 2, 4, 6, 8, 11, 14, 16, 18, 20.
struct CommandWeights {
    std::array<int16_t, kCommandKinds> cumulative{};
    static CommandWeights Build();
};

// The game's own pseudo-random generator (see deal_generator.cpp): the same
// seed gives the same sequence on every compiler and platform, because move
// logs and the shipped stage set depend on the cards it deals.
class DealGenerator {
  public:
    void Reseed(int16_t seed);
    // The next value r, 0 <= r < 1, in single precision.
    float Next();

  private:
    uint64_t state_ = 0;
};

// Every attempt at stage n deals from the generator reseeded with -n, so a
// stage's cards depend only on its number.
constexpr int16_t DealSeedOf(int16_t stage) {
    return static_cast<int16_t>(-stage);
}

// The kind that a draw r selects: x = floor(r * total), the first k with x < weight[k].
int16_t CommandForDraw(float r, const CommandWeights& weights);
int16_t PickRandomCommand(DealGenerator& generator, const CommandWeights& weights);

struct CommandSlot {
    int16_t kind = -1;  // -1 until the first deal
    Picture shown;      // the icon of its kind, or none while it is being played
    bool highlight = false;
};

struct CommandPanel {
    std::array<CommandSlot, kPanelSlots> slots{};
};

// Fills slots 0 to 7 with eight fresh draws, icons shown and highlights off.
void DealPanel(CommandPanel& panel, DealGenerator& generator, const CommandWeights& weights);
// The used slot's highlight off, the cards above it down one slot, a new card into slot 7.
void ShiftCommandQueue(CommandPanel& panel, int16_t slot, DealGenerator& generator,
                       const CommandWeights& weights);

}  // namespace piko
