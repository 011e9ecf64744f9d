#include <cstdlib>

#include "game/game.h"

namespace piko {

namespace {

const QString kGeneral = QStringLiteral("general");
const QString kFilenameKey = QStringLiteral("filename");
const QString kStageKey = QStringLiteral("stage");
const QString kConstructKey = QStringLiteral("construct");

}  // namespace

void Game::Form_Load() {
    commandWeights = CommandWeights::Build();
    StageFile = settings().ReadSetting(kGeneral, kFilenameKey, kDefaultStageFile);
    // An empty path names no file; the default set is the sensible reading.
    if (StageFile.isEmpty()) StageFile = kDefaultStageFile;
    menus.open = true;
    menus.replayRecord = true;
    menus.editMap = true;
    ReachedStage = ReadStageSetting(settings(), StageFile, kStageKey);
    CurrentStage = ReadStageSetting(settings(), kGeneral, kStageKey);
    SetEditMode(settings().ReadSetting(kGeneral, kConstructKey, QStringLiteral("off")) ==
                        QStringLiteral("on")
                    ? EditMode
                    : PlayMode);
    host().CenterMainWindow();
    PressedCell = -1;
    Playing = false;
    Moving = false;
    Busy = false;
    TitlePhase = TitleShowing;
    host().ShowTitle(TitlePhase);
}

void Game::Timer1_Timer() {
    if (TitlePhase == TitleClosed) {
        // Set first, so that a tick inside the banner pause loads nothing.
        TitlePhase = GameRunning;
        LoadStage();
    }
    if (Playing) TickWanderers();
}

void Game::SetEditMode(int16_t mode) {
    if (mode == EditMode) {
        Mode = EditMode;
        if (SelectedPiece >= 0) {
            if (SelectedPiece < static_cast<int16_t>(paletteHighlight.size()))
                paletteHighlight[SelectedPiece] = false;
            SelectedPiece = -1;
        }
        editorEnabled = true;
        LoadStage();
    } else {
        Mode = PlayMode;
        editorEnabled = false;
    }
}

void Game::SaveSettings() {
    // One write, so that a kill at the end leaves all old entries or all new
    // ones. A refused write is not reported here: the game ends anyway.
    settings().WriteSettings({
        {kGeneral, kFilenameKey, StageFile},
        {kGeneral, kStageKey, QString::number(CurrentStage)},
        {kGeneral, kConstructKey, Mode == EditMode ? QStringLiteral("on") : QStringLiteral("off")},
    });
}

void Game::Form_Unload() {
    EndGame();
}

void Game::MenuExit_Click() {
    EndGame();
}

void Game::EndGame() {
    SaveSettings();
    host().EndProgram();
    std::abort();  // a host must not return from EndProgram
}

void Game::EnableGameMenus(bool enabled) {
    menus.start = enabled;
    menus.stageNo = enabled;
    menus.open = enabled;
    menus.replayRecord = enabled;
    menus.editMap = enabled;
}

}  // namespace piko
