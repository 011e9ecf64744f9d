// Decodes the input as a stage-set file, record by record.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "stages/caption_codec.h"
#include "stages/stage_record.h"

namespace {

// Bounds the work for one input; bytes after the 64th record are ignored.
constexpr size_t kMaxRecords = 64;

void CheckRecord(const piko::RecordBytes& bytes) {
    using namespace piko;
    const DecodedRecord decoded = DecodeRecord(bytes);
    // The two must agree both ways: an empty record is never reported as Ok or damaged, and no
    // other record as empty.
    FUZZ_CHECK((decoded.status == RecordStatus::Empty) == IsEmptyRecord(bytes));
    if (decoded.status != RecordStatus::Ok) return;

    const StageData& stage = decoded.stage;
    for (int16_t code : stage.codes) FUZZ_CHECK(IsValidCellCode(code));
    for (const Cat& cat : stage.cats) {
        FUZZ_CHECK(cat.cell >= 0 && cat.cell < kCellCount);
        FUZZ_CHECK(cat.direction >= 0 && cat.direction < 4);
    }
    for (const Wanderer& w : stage.wanderers) {
        // A wanderer may lie off the board, since a cell of 144 or more marks it absent. A cat has
        // no such state.
        FUZZ_CHECK(w.cell >= 0 && w.cell <= 255);
        FUZZ_CHECK(w.direction >= 0 && w.direction < 4);
        FUZZ_CHECK(w.kind == 0 || w.kind == 1);
    }

    // What was decoded is written back as it was read.
    const RecordBytes again = EncodeRecord(stage);
    const DecodedRecord redecoded = DecodeRecord(again);
    FUZZ_CHECK(redecoded.status == RecordStatus::Ok);
    FUZZ_CHECK(redecoded.stage.codes == stage.codes);
    FUZZ_CHECK(redecoded.stage.cats == stage.cats);
    FUZZ_CHECK(redecoded.stage.wanderers == stage.wanderers);
    // Only the first 72 bytes must match the input; the later ones are covered by the comparison
    // of decoded fields above.
    for (int i = 0; i < 72; ++i) FUZZ_CHECK(again[i] == bytes[i]);
}

void CheckCaption(const piko::CaptionBytes& bytes) {
    using namespace piko;
    // Once written by the encoder, a caption is stable.
    const CaptionBytes once = EncodeCaption(DecodeCaption(bytes));
    // Compares two encodings and not the input, so bytes that the first pass normalises do not
    // fail.
    const CaptionBytes twice = EncodeCaption(DecodeCaption(once));
    FUZZ_CHECK(once == twice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t start = 0, n = 0; start < size && n < kMaxRecords;
         start += piko::kRecordSize, ++n) {
        // A partial last record is checked too, padded with zeros.
        piko::RecordBytes bytes{};  // bytes past the end of the file read as zero
        for (size_t i = 0; i < bytes.size() && start + i < size; ++i) bytes[i] = data[start + i];
        CheckRecord(bytes);
        piko::CaptionBytes caption;
        for (int i = 0; i < piko::kCaptionBytes; ++i) caption[i] = bytes[94 + i];
        // Runs for empty and damaged records as well, because CheckRecord simply returns on them.
        CheckCaption(caption);
    }
    return 0;
}
