// Stage numbers typed by the player: the editor's stage field and the stage-number box.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace piko {

// The decimal number at the start of `text`: an optional sign, digits, an
// optional point with more digits; 0 when the text does not start with one.
// Leading blanks are skipped; with `ignoreAllBlanks` blanks (spaces, tabs,
// line ends) are ignored wherever they stand.
double ReadLeadingNumber(const QString& text, bool ignoreAllBlanks);
// To the nearest whole number, a half going to the even neighbour; nullopt
// outside the 16-bit signed range.
std::optional<int16_t> RoundToInt16(double value);

}  // namespace piko
