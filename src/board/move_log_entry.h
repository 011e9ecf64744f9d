// One recorded move: the cat, the panel slot its card came from, and the card's
// kind, kept in a move log as the 16-bit value cat × 4096 + slot × 16 + kind.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/commands.h"

namespace piko {

struct MoveLogEntry {
    int16_t cat = 0;
    int16_t slot = 0;
    int16_t kind = 0;

    // Only the low four bits of the kind fit.
    constexpr int16_t value() const {
        return static_cast<int16_t>(cat * 4096 + slot * 16 + (kind & 0xF));
    }
    // Stored logs are read with truncating division, so a negative or foreign
    // value splits into fields that playable() then refuses.
    static constexpr MoveLogEntry Decode(int16_t value) {
        return {static_cast<int16_t>(value / 4096), static_cast<int16_t>((value / 16) % 16),
                static_cast<int16_t>(value % 16)};
    }
    // A replay can find the cat and take the card from the panel. A kind above
    // the last one plays as a card that does nothing.
    constexpr bool playable() const {
        return cat >= 0 && cat < kCatCount && slot >= 0 && slot < kPanelSlots;
    }
    constexpr bool operator==(const MoveLogEntry&) const = default;
};

}  // namespace piko
