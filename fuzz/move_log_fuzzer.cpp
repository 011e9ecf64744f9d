// Parses the input as a move log.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "board/move_log_entry.h"
#include "fuzz/fuzz_check.h"
#include "stages/move_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace piko;
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const MoveLogReadResult read = ParseMoveLog(content);
    // A log that is not Ok must be Damaged and must hand out no entries; any other status fails
    // the check.
    if (read.status != LogStatus::Ok) {
        FUZZ_CHECK(read.status == LogStatus::Damaged);
        FUZZ_CHECK(read.entries.empty());
        return 0;
    }
    FUZZ_CHECK(read.length <= kMoveLogCapacity);
    // The length may be negative; the clamp turns it into 0 before the cast, which would otherwise
    // make a huge size.
    FUZZ_CHECK(read.entries.size() == static_cast<size_t>(std::max<int>(read.length, 0)));
    for (int16_t e : read.entries) {
        const MoveLogEntry move = MoveLogEntry::Decode(e);
        // The kind is not checked, because a replay accepts one above the last kind.
        FUZZ_CHECK(move.cat >= 0 && move.cat <= 3 && move.slot >= 0 && move.slot <= 7);
    }
    // A log the game writes reads back as the moves it was written from.
    if (read.length <= kRecordedMoves) {
        // Longer logs are left out of the round trip. A negative length is expected back as 0.
        const MoveLogReadResult again =
            ParseMoveLog(FormatMoveLog(read.entries.data(), read.length));
        FUZZ_CHECK(again.status == LogStatus::Ok);
        FUZZ_CHECK(again.length == std::max<int16_t>(read.length, 0));
        FUZZ_CHECK(again.entries == read.entries);
    }
    return 0;
}
