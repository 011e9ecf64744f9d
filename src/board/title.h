// The game's title: the caption of its windows and the name its settings are
// kept under; and where the title screen stands.
#pragma once

#include <cstdint>

namespace piko {

inline constexpr char kTitleUtf8[] = "ピコタルン";

// The values of `TitlePhase`.
enum TitlePhaseValue : int16_t { TitleShowing = 0, TitleClosed = 1, GameRunning = 2 };

}  // namespace piko
