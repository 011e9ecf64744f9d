#include "game/number_text.h"

#include <cmath>
#include <limits>

namespace piko {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

double ReadLeadingNumber(const QString& text, bool ignoreAllBlanks) {
    QString source;
    if (ignoreAllBlanks) {
        for (QChar c : text)
            if (!IsBlank(c)) source += c;
    } else {
        qsizetype start = 0;
        while (start < text.size() && IsBlank(text[start])) ++start;
        source = text.mid(start);
    }

    // Only plain ASCII forms: the C locale conversion below must never see
    // anything that another locale would read differently.
    QString number;
    qsizetype i = 0;
    if (i < source.size() && (source[i] == u'+' || source[i] == u'-')) number += source[i++];
    bool digits = false;
    while (i < source.size() && IsAsciiDigit(source[i])) {
        number += source[i++];
        digits = true;
    }
    if (i < source.size() && source[i] == u'.') {
        QString fraction;
        qsizetype j = i + 1;
        while (j < source.size() && IsAsciiDigit(source[j])) fraction += source[j++];
        if (!fraction.isEmpty()) {
            number += u'.';
            number += fraction;
            digits = true;
        }
    }
    if (!digits) return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok) return value;
    // Digits that a double cannot hold: too large for any use of the number.
    const double huge = std::numeric_limits<double>::infinity();
    return number.startsWith(u'-') ? -huge : huge;
}

std::optional<int16_t> RoundToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Halves go to the even neighbour, whatever rounding mode the FPU is in.
    const double below = std::floor(value);
    const double rest = value - below;
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (rounded < std::numeric_limits<int16_t>::min() ||
        rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

}  // namespace piko
