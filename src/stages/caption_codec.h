// The stage caption in code page 932, exactly 16 bytes on disk.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace piko {

// Bytes on disk, and characters that the caption is cut or padded to first.
constexpr int kCaptionBytes = 16;
using CaptionBytes = std::array<uint8_t, kCaptionBytes>;

// Cut or padded with spaces to 16 characters first; a double-byte character
// that would straddle byte 16 is dropped and the rest padded with spaces; a
// character code page 932 cannot hold is written as "?".
CaptionBytes EncodeCaption(const QString& caption);
// Invalid bytes decode to U+FFFD; a lone lead byte in byte 16 decodes as a space.
QString DecodeCaption(const CaptionBytes& bytes);
// False when the platform's converters lack code page 932; every non-ASCII
// character then reads as U+FFFD and writes as "?".
bool CaptionCodePageAvailable();

}  // namespace piko
