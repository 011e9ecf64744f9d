/*
 * Turns small text maps into stages and writes stages out as a stage set for tests. A malformed
 * map throws at once, so a typing slip in a test does not become a strange board, whereas a failed
 * write is reported by the return value.
 */
#include "stage_builder.h"

#include <QFile>
#include <stdexcept>

#include "board/cell_codes.h"
#include "stages/stage_file.h"

namespace piko {

StageData StageFromMap(std::initializer_list<const char*> rows, std::initializer_list<Cat> cats,
                       std::initializer_list<Wanderer> wanderers, const QString& caption) {
    if (rows.size() != kRows || cats.size() != kCatCount || wanderers.size() > kWandererSlots)
        throw std::invalid_argument("a stage needs 12 rows, 4 cats and at most 4 wanderers");
    StageData stage;
    int r = 0;
    for (const char* row : rows) {
        if (std::string(row).size() != kColumns)
            throw std::invalid_argument("a row needs 12 cells");
        for (int c = 0; c < kColumns; ++c) {
            const auto code = CodeOfMapChar(row[c]);
            if (!code) throw std::invalid_argument(std::string("unknown map character ") + row[c]);
            stage.codes[r * kColumns + c] = *code;
        }
        ++r;
    }
    int i = 0;
    for (const Cat& cat : cats) stage.cats[i++] = cat;
    // Slots the caller does not list must hold the empty cell, so all are filled first and the
    // given wanderers then overwrite them from slot 0.
    for (auto& w : stage.wanderers) w = {kEmptyWandererCell, 0, 0};
    i = 0;
    for (const Wanderer& w : wanderers) stage.wanderers[i++] = w;
    stage.caption = caption;
    return stage;
}

bool WriteStageSet(const QString& path, const std::vector<StageData>& stages) {
    // An older, longer file would otherwise keep its extra stages. Records are numbered from 1,
    // and a failure leaves those already written in place.
    QFile::remove(path);
    for (size_t i = 0; i < stages.size(); ++i)
        if (!WriteStageRecord(path, static_cast<int>(i + 1), EncodeRecord(stages[i]))) return false;
    return true;
}

StageData SimpleStage(const QString& caption) {
    // Each cat starts in column 3 facing right, three cells before the digit in its row: cat 0 on
    // cell 27 and the 1 on cell 30.
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#.....1....#",
            "#..........#",
            "#.....2....#",
            "#..........#",
            "#.....3....#",
            "#..........#",
            "#.....4....#",
            "#..........#",
            "#..........#",
            "############",
        },
        {{27, Right}, {51, Right}, {75, Right}, {99, Right}}, {}, caption);
}

}  // namespace piko
