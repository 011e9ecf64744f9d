// Stages for tests, drawn as 12 rows of 12 characters:
//   .  floor      #  wall     ^  trap     b  box      o  hole
//   f  filled hole            B  box on a filled hole
//   1-4 the goal of cat 0-3 (1 is cat 0's)
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "stages/stage_record.h"

namespace piko {

StageData StageFromMap(std::initializer_list<const char*> rows, std::initializer_list<Cat> cats,
                       std::initializer_list<Wanderer> wanderers = {},
                       const QString& caption = QStringLiteral("test"));

// Writes the stages as records 1, 2, ... of a new file; false on failure.
bool WriteStageSet(const QString& path, const std::vector<StageData>& stages);

// A plain stage: walls around, the cats in a row facing right, each with its
// goal three cells to its right.
StageData SimpleStage(const QString& caption = QStringLiteral("simple"));

}  // namespace piko
