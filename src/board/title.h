// The game's title: the caption of its windows and the name its settings are
// kept under.
#pragma once

namespace piko {

inline constexpr char kTitleUtf8[] = "ピコタルン";

}  // namespace piko
