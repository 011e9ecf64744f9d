/*
 * Converts a stage between its board form and a fixed-size record of little-endian 16-bit words
 * followed by caption bytes. EncodeRecord packs cells, cats, wanderers and caption in that order,
 * and DecodeRecord reverses each step at the same offsets. Values are masked to their bit fields
 * on the way in, so range checks happen only when decoding. Caption conversion is left to the
 * caption codec.
 */
#include "stages/stage_record.h"

#include "stages/caption_codec.h"

namespace piko {
namespace {

constexpr int kCellWordsOffset = 0;
// The 144 cells fill 36 words, bytes 0 to 71; bytes 72 and 73 belong to no field and are encoded
// as zero.
constexpr int kCatWordsOffset = 74;
constexpr int kWandererWordsOffset = 84;
constexpr int kCaptionOffset = 94;
constexpr int kCellWords = kCellCount / 4;

uint16_t WordAt(const RecordBytes& bytes, int offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void PutWord(RecordBytes& bytes, int offset, uint16_t word) {
    bytes[offset] = static_cast<uint8_t>(word & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>(word >> 8);
}

}  // namespace

bool IsEmptyRecord(const RecordBytes& bytes) {
    // The encoder puts each cat's index in the bits from 10 up, so the first two words of an
    // encoded stage always differ. A record of zero bytes has them equal and therefore reads as
    // empty.
    return WordAt(bytes, kCatWordsOffset) == WordAt(bytes, kCatWordsOffset + 2);
}

RecordBytes EncodeRecord(const StageData& stage) {
    RecordBytes bytes{};
    for (int w = 0; w < kCellWords; ++w) {
        uint16_t word = 0;
        for (int k = 0; k < 4; ++k) {
            // The first cell of each four lands in the highest bits: codes 1, 2, 3, 4 give 0x1234,
            // stored as bytes 0x34, 0x12.
            word = static_cast<uint16_t>((word << 4) | (stage.codes[4 * w + k] & 0xF));
        }
        PutWord(bytes, kCellWordsOffset + 2 * w, word);
    }
    for (int i = 0; i < kCatCount; ++i) {
        const Cat& cat = stage.cats[i];
        // Cat 2 with direction 1 and cell 20 becomes 0x0800 | 0x0100 | 0x14 = 0x0914.
        PutWord(bytes, kCatWordsOffset + 2 * i,
                static_cast<uint16_t>(i << 10 | (cat.direction & 3) << 8 | (cat.cell & 0xFF)));
    }
    for (int j = 0; j < kWandererSlots; ++j) {
        const Wanderer& w = stage.wanderers[j];
        // An absent slot keeps its cell: 144 is stored as 145, 255 as 0.
        PutWord(bytes, kWandererWordsOffset + 2 * j,
                static_cast<uint16_t>((w.kind & 1) << 10 | (w.direction & 3) << 8 |
                                      ((w.cell + 1) & 0xFF)));
    }
    const CaptionBytes caption = EncodeCaption(stage.caption);
    for (int k = 0; k < kCaptionBytes; ++k) bytes[kCaptionOffset + k] = caption[k];
    return bytes;
}

DecodedRecord DecodeRecord(const RecordBytes& bytes) {
    DecodedRecord result;
    // Tested first, so an empty record returns a default stage and is never reported as damaged.
    if (IsEmptyRecord(bytes)) {
        result.status = RecordStatus::Empty;
        return result;
    }
    bool damaged = false;
    StageData& stage = result.stage;
    for (int w = 0; w < kCellWords; ++w) {
        const uint16_t word = WordAt(bytes, kCellWordsOffset + 2 * w);
        for (int k = 0; k < 4; ++k) {
            const auto code = static_cast<int16_t>((word >> (12 - 4 * k)) & 0xF);
            stage.codes[4 * w + k] = code;
            // Decoding goes on after a bad code, so a damaged record still returns everything that
            // could be read.
            damaged = damaged || !IsValidCellCode(code);
        }
    }
    // Bits 10 to 15 of a cat word are not read: the word's place names the cat.
    for (int i = 0; i < kCatCount; ++i) {
        const uint16_t word = WordAt(bytes, kCatWordsOffset + 2 * i);
        stage.cats[i].cell = static_cast<int16_t>(word & 0xFF);
        stage.cats[i].direction = static_cast<int16_t>((word >> 8) & 3);
        damaged = damaged || stage.cats[i].cell >= kCellCount;
    }
    // Every low byte gives a cell; 144 and above is an absent slot, not damage.
    for (int j = 0; j < kWandererSlots; ++j) {
        const uint16_t word = WordAt(bytes, kWandererWordsOffset + 2 * j);
        // Adding 255 modulo 256 undoes the encoder's plus one without going negative: 1 gives cell
        // 0, 145 gives 144, and 0 gives 255.
        stage.wanderers[j].cell = static_cast<int16_t>(((word & 0xFF) + 255) % 256);
        stage.wanderers[j].direction = static_cast<int16_t>((word >> 8) & 3);
        stage.wanderers[j].kind = static_cast<int16_t>((word >> 10) & 1);
    }
    CaptionBytes caption;
    for (int k = 0; k < kCaptionBytes; ++k) caption[k] = bytes[kCaptionOffset + k];
    stage.caption = DecodeCaption(caption);
    result.status = damaged ? RecordStatus::Damaged : RecordStatus::Ok;
    return result;
}

}  // namespace piko
