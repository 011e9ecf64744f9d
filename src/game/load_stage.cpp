/*
 * Puts CurrentStage on the board and makes it live. The record is read and decoded before any cell
 * changes, so a failed load keeps the old cells and skips the banner and the flags, though the
 * turn count, best and cats-home count are already reset.
 */
#include "game/game.h"
#include "stages/stage_file.h"
#include "stages/stage_record.h"

namespace piko {

QString StageWindowCaption(int16_t stage, const QString& caption) {
    return kAppName + QStringLiteral(" #") + QString::number(stage) + QStringLiteral(": ") +
           caption;
}

bool Game::LoadStage() {
    if (!PlaceStage()) return false;
    BeginStage();
    return true;
}

bool Game::PlaceStage() {
    txtStage = QString::number(CurrentStage);
    TurnCount = 0;
    board.catsHome = 0;
    // With no stored best this is 999, so a first clear in 12 turns is a new best.
    BestTurns = ReadSettingNumber(settings(), StageFile, QString::number(CurrentStage), kNoBest);
    generator.Reseed(DealSeedOf(CurrentStage));

    // A missing file, a number with no record and a damaged record all leave
    // the board as it was, like an empty record.
    if (CurrentStage < 1) return false;
    const StageReadResult read = ReadStageRecord(StageFile, CurrentStage);
    if (read.status != ReadStatus::Ok) return false;
    const DecodedRecord decoded = DecodeRecord(read.bytes);
    if (decoded.status != RecordStatus::Ok) return false;
    const StageData& stage = decoded.stage;
    ++loadCount_;

    for (int16_t i = 0; i < kCellCount; ++i) {
        board.cells[i].code = stage.codes[i];
        board.cells[i].shown = Picture::obj(stage.codes[i]);
    }
    // Cats are drawn over the cells and wanderers after the cats, so a later piece hides what it
    // stands on.
    for (int16_t c = 0; c < kCatCount; ++c) {
        Cat& cat = board.cats[c];
        cat = stage.cats[c];
        board.cells[cat.cell].shown = Picture::obj(CatPicture(c, cat.direction));
        // Needs the codes copied above: a cat stored on its own goal counts as home at once.
        if (board.cells[cat.cell].code == GoalOf(c)) ++board.catsHome;
    }
    for (int16_t j = 0; j < kWandererSlots; ++j) {
        Wanderer& w = board.wanderers[j];
        w = stage.wanderers[j];
        // Until the next tick the direction stands in for the frame.
        if (w.present())
            board.cells[w.cell].shown = Picture::obj(WandererPicture(w.kind, w.direction));
    }
    DealPanel(panel, generator, commandWeights);
    SelectedSlot = -1;
    LabelTurn = QString::number(TurnCount);
    LabelMin = QString::number(BestTurns);
    WindowCaption = StageWindowCaption(CurrentStage, stage.caption);
    txtCaption = stage.caption;
    return true;
}

void Game::BeginStage() {
    if (Mode == PlayMode) {
        ShowStartBanner();
    } else {
        Modified = false;
    }
    Playing = true;
    Moving = false;
    // The replay loop reads a cleared Busy as a sign that a load ran.
    Busy = false;
}

void Game::ShowStartBanner() {
    bannerVisible = true;
    // Pause handles pending events first, so ticks and input can run other handlers before the
    // banner is hidden.
    host().Pause(1000);
    bannerVisible = false;
}

}  // namespace piko
