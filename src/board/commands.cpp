/*
 * Turns draws from the deal generator into command cards and keeps the panel filled. Each new card
 * uses one draw, so the number and order of calls decide all later cards. A deal takes eight draws
 * in slot order, a shift takes one, and a shift of an invalid slot takes none.
 */
#include "board/commands.h"

#include <cmath>

namespace piko {

CommandWeights CommandWeights::Build() {
    CommandWeights w;
    // These are single weights; the loop sums them in place. Of 20 parts, each quarter turn gets 3
    // and each other kind 2.
    w.cumulative = {2, 2, 2, 2, 3, 3, 2, 2, 2};
    for (int k = 1; k < kCommandKinds; ++k) {
        w.cumulative[k] = static_cast<int16_t>(w.cumulative[k] + w.cumulative[k - 1]);
    }
    return w;
}

int16_t CommandForDraw(float r, const CommandWeights& weights) {
    // The product stays exact in double: rounding it to single precision
    // would turn some draws just below a boundary into the next kind.
    const double total = static_cast<double>(static_cast<float>(weights.cumulative[8]));
    // r = 0.5 gives 10, and the first weight above 10 is 11, so kind 4 is chosen.
    const double product = std::floor(static_cast<double>(r) * total);
    // Written as a negation so that NaN is caught too; casting such values to int16_t would be
    // undefined.
    if (!(product >= -32768.0 && product <= 32767.0)) return kCommandKinds - 1;
    const auto x = static_cast<int16_t>(product);
    for (int16_t k = 0; k < kCommandKinds; ++k) {
        if (x < weights.cumulative[k]) return k;
    }
    return kCommandKinds - 1;
}

int16_t PickRandomCommand(DealGenerator& generator, const CommandWeights& weights) {
    return CommandForDraw(generator.Next(), weights);
}

void DealPanel(CommandPanel& panel, DealGenerator& generator, const CommandWeights& weights) {
    for (CommandSlot& slot : panel.slots) {
        slot.kind = PickRandomCommand(generator, weights);
        slot.shown = Picture::command(slot.kind);
        slot.highlight = false;
    }
}

void ShiftCommandQueue(CommandPanel& panel, int16_t slot, DealGenerator& generator,
                       const CommandWeights& weights) {
    if (slot < 0 || slot >= kPanelSlots) return;
    panel.slots[slot].highlight = false;
    // Goes upwards so that each card is copied before it is overwritten. Highlights stay with
    // their slots.
    for (int16_t i = slot; i < kPanelSlots - 1; ++i) {
        panel.slots[i].kind = panel.slots[i + 1].kind;
        panel.slots[i].shown = panel.slots[i + 1].shown;
    }
    CommandSlot& top = panel.slots[kPanelSlots - 1];
    top.kind = PickRandomCommand(generator, weights);
    top.shown = Picture::command(top.kind);
}

}  // namespace piko
