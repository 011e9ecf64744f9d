/*
 * Pins down the binary layout of a stage record by checking EncodeRecord and DecodeRecord against
 * each other and against fixed bytes. Words are stored low byte first: cell codes from offset 0,
 * four to a word, cat words from 74, wanderer words from 84, and spare words at 72, 82 and 92.
 * Several tests encode a plain stage, overwrite one byte or word and decode the result, so that
 * the expected status or field depends on that change alone.
 */
#include "stages/stage_record.h"

#include <gtest/gtest.h>

#include "tests/stages/qstring_print.h"

namespace piko {
namespace {

// A stage the encoder can write: cats 0 to 3 on cells 0 to 3, no wanderers.
StageData PlainStage() {
    StageData stage;
    for (int16_t i = 0; i < kCatCount; ++i) stage.cats[i] = Cat{i, Up};
    for (auto& w : stage.wanderers) w = Wanderer{kRemovedWandererCell, Up, BlueWanderer};
    stage.caption = QStringLiteral("test");
    return stage;
}

uint16_t Word(const RecordBytes& bytes, int offset) {
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void SetWord(RecordBytes& bytes, int offset, uint16_t word) {
    bytes[offset] = static_cast<uint8_t>(word & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>(word >> 8);
}

TEST(StageRecord, WorkedExampleByteForByte) {
    StageData stage = PlainStage();
    stage.codes[28] = GoalOf(0);
    stage.codes[29] = Floor;
    stage.codes[30] = Box;
    stage.codes[31] = Wall;
    stage.cats[2] = Cat{29, Left};
    stage.wanderers[0] = Wanderer{100, Down, RedWanderer};

    // Cells 28 to 31 share the word at offset 14, the first cell in the top nibble: codes 12, 0,
    // 3, 1 make 0xC031. Cat 2 on cell 29 facing Left is 2 << 10 | 3 << 8 | 29 = 0x0B1D. A wanderer
    // stores its cell plus one: 1 << 10 | 2 << 8 | 101 = 0x0665.
    const RecordBytes bytes = EncodeRecord(stage);
    EXPECT_EQ(bytes[14], 0x31);
    EXPECT_EQ(bytes[15], 0xC0);
    EXPECT_EQ(bytes[78], 0x1D);
    EXPECT_EQ(bytes[79], 0x0B);
    EXPECT_EQ(bytes[84], 0x65);
    EXPECT_EQ(bytes[85], 0x06);

    const DecodedRecord decoded = DecodeRecord(bytes);
    ASSERT_EQ(decoded.status, RecordStatus::Ok);
    EXPECT_EQ(decoded.stage.codes[28], 12);
    EXPECT_EQ(decoded.stage.codes[29], 0);
    EXPECT_EQ(decoded.stage.codes[30], 3);
    EXPECT_EQ(decoded.stage.codes[31], 1);
    EXPECT_EQ(decoded.stage.cats[2], (Cat{29, Left}));
    EXPECT_EQ(decoded.stage.wanderers[0], (Wanderer{100, Down, RedWanderer}));
}

TEST(StageRecord, WholeStageSurvivesEncodeAndDecode) {
    StageData stage = PlainStage();
    const int16_t codes[] = {0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15};
    // 7 and 11 have no common factor, so the step visits all eleven codes before it repeats: cells
    // 0, 1 and 2 get codes 0, 12 and 3.
    for (int c = 0; c < kCellCount; ++c) stage.codes[c] = codes[(c * 7) % 11];
    stage.cats = {Cat{143, Left}, Cat{0, Up}, Cat{77, Right}, Cat{12, Down}};
    stage.wanderers = {Wanderer{0, Up, BlueWanderer}, Wanderer{143, Left, RedWanderer},
                       Wanderer{kRemovedWandererCell, Right, RedWanderer},
                       Wanderer{kEmptyWandererCell, Down, BlueWanderer}};
    // The trailing spaces belong to the caption; trimming them on either side would fail the exact
    // comparison.
    stage.caption = QString::fromUtf8("ピコ stage 1    ");

    const DecodedRecord decoded = DecodeRecord(EncodeRecord(stage));
    ASSERT_EQ(decoded.status, RecordStatus::Ok);
    EXPECT_EQ(decoded.stage.codes, stage.codes);
    EXPECT_EQ(decoded.stage.cats, stage.cats);
    EXPECT_EQ(decoded.stage.wanderers, stage.wanderers);
    EXPECT_EQ(decoded.stage.caption, stage.caption);
}

TEST(StageRecord, SpareWordsAndUnnamedBitsStayZero) {
    StageData stage = PlainStage();
    // Codes, cats and wanderers all get their highest values, so a bit spilling into a spare word
    // would show. Cat 3 gives 0xC00 | 0x300 | 0x8F = 0xF8F, with bits 12 to 15 clear.
    stage.codes.fill(15);
    for (int16_t i = 0; i < kCatCount; ++i) stage.cats[i] = Cat{143, Left};
    for (auto& w : stage.wanderers) w = Wanderer{143, Left, RedWanderer};
    const RecordBytes bytes = EncodeRecord(stage);
    for (int offset : {72, 82, 92}) EXPECT_EQ(Word(bytes, offset), 0) << "offset " << offset;
    for (int i = 0; i < kCatCount; ++i) EXPECT_EQ(Word(bytes, 74 + 2 * i), (i << 10) | 0x38F);
    for (int j = 0; j < kWandererSlots; ++j) EXPECT_EQ(Word(bytes, 84 + 2 * j), 0x0790);
}

TEST(StageRecord, EncodedRecordIsNeverEmpty) {
    StageData stage = PlainStage();
    // The words still differ, because the cat's number sits in bits 10 and 11: 0x0000 for cat 0,
    // 0x0400 for cat 1.
    for (auto& cat : stage.cats) cat = Cat{0, Up};  // all four on one cell
    EXPECT_FALSE(IsEmptyRecord(EncodeRecord(stage)));
}

TEST(StageRecord, EmptyWhenCatWordsZeroAndOneAreEqual) {
    RecordBytes zero{};
    EXPECT_TRUE(IsEmptyRecord(zero));
    EXPECT_EQ(DecodeRecord(zero).status, RecordStatus::Empty);

    // Equal cat words make a record empty whatever else it holds, even damage.
    RecordBytes full = EncodeRecord(PlainStage());
    // Code 7 alone would make the record Damaged; getting Empty below shows that emptiness is
    // decided first.
    full[0] = 0x77;
    SetWord(full, 76, Word(full, 74));
    EXPECT_EQ(DecodeRecord(full).status, RecordStatus::Empty);

    // Words that differ only in their high byte are not equal.
    RecordBytes high{};
    SetWord(high, 74, 0x0005);
    SetWord(high, 76, 0x0405);
    EXPECT_FALSE(IsEmptyRecord(high));
}

TEST(StageRecord, WandererLowByteGivesCellAndWritesBack) {
    struct Case {
        uint8_t stored;
        int16_t cell;
    };
    // The cell is the stored byte minus one, with 0 wrapping to 255. Values past cell 143 decode
    // without damage, unlike a cat's, and must encode to the same byte again.
    const Case cases[] = {{0, 255},   {1, 0},     {101, 100}, {144, 143},
                          {145, 144}, {146, 145}, {255, 254}};
    for (const Case& c : cases) {
        RecordBytes bytes = EncodeRecord(PlainStage());
        bytes[84] = c.stored;
        const DecodedRecord decoded = DecodeRecord(bytes);
        ASSERT_EQ(decoded.status, RecordStatus::Ok) << int(c.stored);
        EXPECT_EQ(decoded.stage.wanderers[0].cell, c.cell) << int(c.stored);
        EXPECT_EQ(EncodeRecord(decoded.stage)[84], c.stored) << int(c.stored);
    }
}

TEST(StageRecord, DamageIsWhatWouldLeaveTheBoardOrHaveNoPicture) {
    struct Case {
        const char* what;
        int offset;
        uint16_t word;
        RecordStatus status;
    };
    // Offset 30 holds cells 60 to 63: 0x0090 puts code 9 in cell 62, and 0x6C00 puts 6 and 12 in
    // cells 60 and 61.
    const Case cases[] = {
        {"code 7 in the first cell", 0, 0x7000, RecordStatus::Damaged},
        {"code 11 in the last cell", 70, 0x0000 | 11, RecordStatus::Damaged},
        {"code 9 in a middle nibble", 30, 0x0090, RecordStatus::Damaged},
        {"codes 6 and 12 are fine", 30, 0x6C00, RecordStatus::Ok},
        {"cat 0 on cell 144", 74, 144, RecordStatus::Damaged},
        {"cat 3 on cell 255", 80, 0x0C00 | 255, RecordStatus::Damaged},
        {"cat word bits 12 to 15 are not read", 74, 0xF000 | 5, RecordStatus::Ok},
        {"wanderer word bits 11 to 15 are not read", 84, 0xF800 | 10, RecordStatus::Ok},
        {"spare words are not read", 72, 0xFFFF, RecordStatus::Ok},
    };
    for (const Case& c : cases) {
        // A fresh record per case keeps damage from adding up. Cat word 1 stays 0x0401, which no
        // word put at 74 equals, so the Empty rule cannot hide the result.
        RecordBytes bytes = EncodeRecord(PlainStage());
        SetWord(bytes, c.offset, c.word);
        EXPECT_EQ(DecodeRecord(bytes).status, c.status) << c.what;
    }
}

TEST(StageRecord, CatWordsPlaceNamesTheCat) {
    RecordBytes bytes = EncodeRecord(PlainStage());
    SetWord(bytes, 74, 0x0C00 | 0x0100 | 40);  // cat number 3 in the place of cat 0
    const DecodedRecord decoded = DecodeRecord(bytes);
    ASSERT_EQ(decoded.status, RecordStatus::Ok);
    EXPECT_EQ(decoded.stage.cats[0], (Cat{40, Right}));
}

}  // namespace
}  // namespace piko
