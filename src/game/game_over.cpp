#include "game/game.h"

namespace piko {

namespace {

constexpr int kDeathShowMs = 1000;
constexpr int kCelebrationFrameMs = 500;
constexpr int kCelebrationRounds = 8;

}  // namespace

void Game::GameOver(int16_t cat, int16_t reason) {
    // Cleared before the pause, so that no tick runs while the death shows and
    // a command still running stops after its step.
    Moving = false;
    Playing = false;
    board.cells[board.cats[cat].cell].shown = Picture::dead(reason);
    host().Pause(kDeathShowMs);
    if (host().AskQuestion(QStringLiteral("もう一度やりなおしますか？"), kAppName) == 1) {
        LoadStage();
        return;
    }
    EndGame();
}

void Game::StageClear() {
    Playing = false;
    // Kept before the first pause: a close during the celebration or the message
    // must not lose the new best. The stored best is read again: another copy of
    // the game may have stored a better one since this stage loaded, and neither
    // it nor its log may be replaced.
    const QString bestKey = QString::number(CurrentStage);
    const bool newBest = TurnCount < BestTurns &&
                         TurnCount < ReadSettingNumber(settings(), StageFile, bestKey, kNoBest);
    if (newBest) {
        settings().WriteSetting(StageFile, bestKey, QString::number(TurnCount));
        WriteMoveLog(MoveLogPath(StageFile, CurrentStage), MoveLog.data(), MoveLogLength);
    }
    for (int round = 0; round < kCelebrationRounds; ++round) {
        for (int16_t frame = 0; frame < 2; ++frame) {
            for (int16_t c = 0; c < kCatCount; ++c)
                board.cells[board.cats[c].cell].shown =
                    Picture::catX(static_cast<int16_t>(2 * c + frame));
            host().Pause(kCelebrationFrameMs);
        }
    }
    host().ShowMessageDialog(newBest ? QStringLiteral("ステージクリア!!\r新記録です!!")
                                     : QStringLiteral("ステージクリア!!"));
}

void Game::AllStagesCleared() {
    host().ShowAllStagesCleared(StageFile);
    CurrentStage = 1;
    LoadStage();
}

}  // namespace piko
