// The 110-byte stage record: encoding the board into it and decoding it back.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "board/board.h"
#include "stages/caption_codec.h"

namespace piko {

constexpr int kRecordSize = 110;
constexpr int kMaxStageNumber = 32767;

using RecordBytes = std::array<uint8_t, kRecordSize>;

// One stage as a record holds it.
struct StageData {
    std::array<int16_t, kCellCount> codes{};
    std::array<Cat, kCatCount> cats{};
    std::array<Wanderer, kWandererSlots> wanderers{};
    QString caption;  // decoded: 16 bytes of code page 932, trailing spaces kept
};

enum class RecordStatus {
    Ok,
    Empty,    // cat words 0 and 1 are equal: no stage
    Damaged,  // something the encoder never writes (a cell code 7 to 11, a cat cell above 143)
};

struct DecodedRecord {
    RecordStatus status = RecordStatus::Empty;
    StageData stage;
};

bool IsEmptyRecord(const RecordBytes& bytes);
// The caption is cut or padded with spaces to 16 characters, then converted.
RecordBytes EncodeRecord(const StageData& stage);
DecodedRecord DecodeRecord(const RecordBytes& bytes);

}  // namespace piko
