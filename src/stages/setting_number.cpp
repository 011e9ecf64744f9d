/*
 * Turns stored setting text into 16-bit numbers, falling back when the text doesn't qualify.
 * ReadStageSetting goes through ReadSettingNumber, which fetches the text from the store and hands
 * it to ParseSettingNumber.
 */
#include "stages/settings_store.h"

namespace piko {

std::optional<int16_t> ParseSettingNumber(const QString& text) {
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;

    bool negative = false;
    // Only a minus sign is accepted: "+5" fails in the digit loop, and a lone "-" is left without
    // digits.
    if (begin < end && text[begin] == u'-') {
        negative = true;
        ++begin;
    }
    if (begin == end) return std::nullopt;
    int32_t magnitude = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        // 32768 must pass here because "-32768" is valid; the check after the loop rejects it
        // without the sign.
        if (magnitude > 32768) return std::nullopt;  // stops before it can overflow
    }
    const int32_t value = negative ? -magnitude : magnitude;
    if (value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

int16_t ReadSettingNumber(const SettingsStore& store, const QString& section, const QString& key,
                          int16_t fallback) {
    // A missing entry yields the fallback as text, which parses back to the same number.
    const QString text = store.ReadSetting(section, key, QString::number(fallback));
    return ParseSettingNumber(text).value_or(fallback);
}

int16_t ReadStageSetting(const SettingsStore& store, const QString& section, const QString& key) {
    const int16_t stage = ReadSettingNumber(store, section, key, 1);
    return stage < 1 ? int16_t{1} : stage;
}

}  // namespace piko
