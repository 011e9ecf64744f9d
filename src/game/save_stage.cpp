/*
 * Writes the edited board as one record under the number typed in txtStage, which may differ from
 * CurrentStage. CurrentStage, the window caption and Modified change only after the write
 * succeeds, so a failed save keeps unsaved work marked.
 */
#include "game/game.h"
#include "game/number_text.h"
#include "stages/stage_file.h"
#include "stages/stage_record.h"

namespace piko {

namespace {

// Cuts first, then pads: "abc" gains 13 spaces, which the window caption then carries too.
QString CaptionOfFullLength(const QString& text) {
    return text.left(kCaptionBytes).leftJustified(kCaptionBytes, u' ');
}

}  // namespace

void Game::SaveStage() {
    // "12.5" rounds to 12; "abc" reads as 0 and is refused below.
    const std::optional<int16_t> number = RoundToInt16(ReadLeadingNumber(txtStage, false));
    // Checked before anything changes: a number without a record would be
    // written nowhere, or in front of the file.
    if (!number || *number < 1) {
        host().ShowMessageBox(QStringLiteral("ステージ番号は1から32767までで入力してください。"),
                              kAppName);
        return;
    }

    StageData stage;
    for (int16_t i = 0; i < kCellCount; ++i) stage.codes[i] = board.cells[i].code;
    for (int16_t c = 0; c < kCatCount; ++c) stage.cats[c] = board.cats[c];
    for (int16_t j = 0; j < kWandererSlots; ++j) stage.wanderers[j] = board.wanderers[j];
    stage.caption = CaptionOfFullLength(txtCaption);

    if (!WriteStageRecord(StageFile, *number, EncodeRecord(stage))) {
        host().ShowMessageBox(QStringLiteral("ステージを保存できませんでした。"), kAppName);
        return;
    }
    CurrentStage = *number;
    WindowCaption = StageWindowCaption(CurrentStage, stage.caption);
    Modified = false;
}

}  // namespace piko
