/*
 * Checks how a caption becomes a fixed field of 16 bytes in code page 932 and how such a field is
 * read back. Bytes and Repeat build the fields padded with spaces, and the tables compare them
 * whole, so the padding is checked along with the text. Encoding can lose text that does not fit
 * or has no code, and decoding marks bytes that form no character; the last test requires
 * well-formed fields to survive both steps unchanged.
 */
#include "stages/caption_codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/stages/qstring_print.h"

namespace piko {
namespace {

// Bytes past the end of the field are dropped without a word, so a row that lists too many still
// compiles and compares only the first 16.
CaptionBytes Bytes(std::vector<uint8_t> head) {
    CaptionBytes bytes;
    bytes.fill(0x20);
    for (size_t i = 0; i < head.size() && i < bytes.size(); ++i) bytes[i] = head[i];
    return bytes;
}

// The tail follows directly after the n bytes: 14 and a two-byte tail place a pair exactly in
// bytes 15 and 16.
CaptionBytes Repeat(uint8_t b, size_t n, std::vector<uint8_t> tail) {
    std::vector<uint8_t> all(n, b);
    all.insert(all.end(), tail.begin(), tail.end());
    return Bytes(all);
}

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(CaptionCodec, CodePage932IsAvailable) {
    ASSERT_TRUE(CaptionCodePageAvailable())
        << "Qt has no windows-31j converter (Qt built without ICU?): captions cannot be read";
}

TEST(CaptionCodec, Encodes) {
    struct Case {
        const char* what;
        QString caption;
        CaptionBytes bytes;
    };
    // After 15 letters a double-byte character would need byte 17, so it goes whole and byte 16
    // stays a space. In the row after that, seven pairs and 'a' fill 15 bytes; 'b' would fit into
    // the last one, but must not move up past the dropped character. The yen sign becomes ? and
    // not 0x5C, which belongs to the backslash.
    const Case cases[] = {
        {"double-byte and the backslash and tilde", U("ステージ\\~"),
         Bytes({0x83, 0x58, 0x83, 0x65, 0x81, 0x5b, 0x83, 0x57, 0x5c, 0x7e})},
        {"three single-byte characters and 13 spaces", U("abc"), Bytes({'a', 'b', 'c'})},
        {"empty", QString(), Bytes({})},
        {"cut to 16 characters", QString(20, u'x'), Repeat('x', 16, {})},
        {"half-width katakana are single bytes", U("ｱｲｳ"), Bytes({0xB1, 0xB2, 0xB3})},
        {"eight double-byte characters fill it", U("ステージステージ"),
         Bytes({0x83, 0x58, 0x83, 0x65, 0x81, 0x5b, 0x83, 0x57, 0x83, 0x58, 0x83, 0x65, 0x81, 0x5b,
                0x83, 0x57})},
        {"a straddling character is dropped", QString(15, u'a') + U("ス"), Repeat('a', 15, {})},
        {"what follows a dropped character is dropped too", U("ステージステーaスb"),
         Bytes({0x83, 0x58, 0x83, 0x65, 0x81, 0x5b, 0x83, 0x57, 0x83, 0x58, 0x83, 0x65, 0x81, 0x5b,
                'a'})},
        {"unencodable characters become ?", U("a€b¥c"), Bytes({'a', '?', 'b', '?', 'c'})},
        {"a character outside the BMP is one ?", U("😀z"), Bytes({'?', 'z'})},
        {"control codes stay as they are", U("\x1a\x1c\x7f"), Bytes({0x1A, 0x1C, 0x7F})},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeCaption(c.caption), c.bytes) << c.what;
}

TEST(CaptionCodec, Decodes) {
    struct Case {
        const char* what;
        CaptionBytes bytes;
        QString caption;
    };
    const QChar bad = QChar::ReplacementCharacter;
    // A bad pair costs one or two bytes. 0x81 0x20 loses only the lead byte, and 0x20 is read
    // again as a space, so 16 characters result; 0x85 0x40 is a complete pair without a character,
    // so both bytes give one mark and 15 characters result.
    const Case cases[] = {
        {"trailing spaces are kept",
         Bytes({0x83, 0x58, 0x83, 0x65, 0x81, 0x5b, 0x83, 0x57, 0x5c, 0x7e}),
         U("ステージ\\~      ")},
        {"a pair ending in byte 16", Repeat('a', 14, {0x83, 0x58}), QString(14, u'a') + U("ス")},
        {"a lone lead byte in byte 16 reads as a space", Repeat('a', 15, {0x83}),
         QString(15, u'a') + u' '},
        {"bytes that start no character", Bytes({0x80, 0xA0, 0xFD, 0xFF}),
         QString(4, bad) + QString(12, u' ')},
        {"a lead byte whose next byte cannot end it", Bytes({0x81, 0x20, 'a'}),
         QString(bad) + U(" a") + QString(13, u' ')},
        {"an unassigned pair", Bytes({0x85, 0x40, 'a'}), QString(bad) + U("a") + QString(13, u' ')},
        {"control codes stay as they are", Bytes({0x1A, 0x1C, 0x7F}),
         U("\x1a\x1c\x7f") + QString(13, u' ')},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeCaption(c.bytes), c.caption) << c.what;
}

TEST(CaptionCodec, WellFormedCaptionRoundTripsByteForByte) {
    // Only well-formed fields belong here: a lone lead byte in byte 16, for one, reads as a space
    // and would be written back as 0x20.
    const CaptionBytes cases[] = {
        Bytes({0x83, 0x58, 0x83, 0x65, 0x81, 0x5b, 0x83, 0x57, 0x5c, 0x7e}),
        Bytes({'S', 't', 'a', 'g', 'e', ' ', '1', '2'}),
        Bytes(
            {0xB1, 0x82, 0xA0, 0x87, 0x40, 0xF0, 0x40, 0x88, 0x9F, 'x'}),  // ｱ あ ① user-defined 亜
        Repeat('a', 14, {0x83, 0x58}),
        Repeat(0x20, 16, {}),
    };
    for (const CaptionBytes& bytes : cases) {
        EXPECT_EQ(EncodeCaption(DecodeCaption(bytes)), bytes);
    }
}

}  // namespace
}  // namespace piko
