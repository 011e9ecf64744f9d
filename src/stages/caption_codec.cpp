#include "stages/caption_codec.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace piko {
namespace {

constexpr char kCodePage[] = "windows-31j";
constexpr uint8_t kSpace = 0x20;
constexpr uint8_t kUnencodable = '?';

bool IsLeadByte(uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrailByte(uint8_t b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// The converter's error flag stays set once raised, so a fresh converter
// follows every error and each character is judged on its own. ASCII is
// mapped here: the ICU table swaps a few control codes that code page 932
// keeps as they are.
class CharEncoder {
  public:
    // The bytes of one character, or "?" when code page 932 cannot hold it.
    QByteArray Encode(char32_t c) {
        if (c < 0x80) return QByteArray(1, static_cast<char>(c));
        if (!encoder_) encoder_.emplace(kCodePage, QStringConverter::Flag::Stateless);
        if (!encoder_->isValid()) return QByteArray(1, kUnencodable);
        QByteArray out = encoder_->encode(QString::fromUcs4(&c, 1));
        if (encoder_->hasError() || out.isEmpty()) {
            encoder_.reset();
            return QByteArray(1, kUnencodable);
        }
        return out;
    }

  private:
    // Built in place: a converter moved into another loses its error reporting.
    std::optional<QStringEncoder> encoder_;
};

class UnitDecoder {
  public:
    // One single-byte or double-byte unit; U+FFFD when it is no character.
    QString Decode(const char* bytes, int size) {
        if (size == 1 && static_cast<uint8_t>(bytes[0]) < 0x80) return QString(QChar(bytes[0]));
        if (!decoder_) decoder_.emplace(kCodePage, QStringConverter::Flag::Stateless);
        if (!decoder_->isValid()) return QString(QChar::ReplacementCharacter);
        QString out = decoder_->decode(QByteArrayView(bytes, size));
        if (decoder_->hasError() || out.size() != 1) {
            decoder_.reset();
            return QString(QChar::ReplacementCharacter);
        }
        return out;
    }

  private:
    std::optional<QStringDecoder> decoder_;
};

}  // namespace

CaptionBytes EncodeCaption(const QString& caption) {
    QList<uint> chars = caption.toUcs4();
    if (chars.size() > kCaptionBytes) chars.resize(kCaptionBytes);
    while (chars.size() < kCaptionBytes) chars.append(kSpace);

    CaptionBytes out;
    out.fill(kSpace);
    CharEncoder encoder;
    size_t used = 0;
    for (uint c : chars) {
        const QByteArray bytes = encoder.Encode(static_cast<char32_t>(c));
        // A character that does not fit whole is dropped: no lone lead byte on disk.
        if (used + bytes.size() > out.size()) break;
        for (char b : bytes) out[used++] = static_cast<uint8_t>(b);
    }
    return out;
}

QString DecodeCaption(const CaptionBytes& bytes) {
    QString out;
    UnitDecoder decoder;
    const char* raw = reinterpret_cast<const char*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int i = 0;
    while (i < size) {
        const uint8_t b = bytes[i];
        if (IsLeadByte(b)) {
            if (i + 1 == size) {
                // The rest of the character was cut off when it was written.
                out += QChar(kSpace);
                ++i;
            } else if (IsTrailByte(bytes[i + 1])) {
                out += decoder.Decode(raw + i, 2);
                i += 2;
            } else {
                // The byte after a lead byte that cannot end it starts a character of its own.
                out += QChar::ReplacementCharacter;
                ++i;
            }
        } else {
            out += decoder.Decode(raw + i, 1);
            ++i;
        }
    }
    return out;
}

bool CaptionCodePageAvailable() {
    return QStringEncoder(kCodePage).isValid() && QStringDecoder(kCodePage).isValid();
}

}  // namespace piko
