// Parses the input, as UTF-8 and as Latin-1, as a numeric settings value.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "stages/settings_store.h"

namespace {

void Check(const QString& text) {
    const std::optional<int16_t> value = piko::ParseSettingNumber(text);
    if (!value) return;
    // Only blanks, one minus sign and ASCII digits make a number.
    int digits = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else
            FUZZ_CHECK(c == u' ' || c == u'\t' || c == u'-');
    }
    FUZZ_CHECK(digits > 0);
    FUZZ_CHECK(text.count(u'-') <= 1);
    // A number read is the number written.
    FUZZ_CHECK(piko::ParseSettingNumber(QString::number(*value)) == value);
    FUZZ_CHECK(text.trimmed().toInt() == *value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    Check(QString::fromUtf8(text, static_cast<qsizetype>(size)));
    Check(QString::fromLatin1(text, static_cast<qsizetype>(size)));
    return 0;
}
