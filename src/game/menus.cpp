// The game menu items: starting a stage, choosing a stage or a stage set, and
// the help items.
#include "game/game.h"
#include "game/number_text.h"

namespace piko {

namespace {
const QString kSaveQuestion = QStringLiteral("保存しますか？");
const QString kRestartQuestion = QStringLiteral("もう一度最初からやりなおしますか？");
const QString kStageNoQuestion = QStringLiteral("ステージ番号を指定して開始しますか？");
const QString kStageFileFilter = QStringLiteral("ピコタルファイル(*.dat)|*.dat");
}  // namespace

void Game::MenuStart_Click() {
    if (Mode == EditMode) {
        if (Modified && host().AskQuestion(kSaveQuestion, kAppName) != 0) SaveStage();
    } else if (Playing) {
        // The board stands still while the player decides.
        Playing = false;
        if (host().AskQuestion(kRestartQuestion, kAppName) == 0) {
            Playing = true;
            return;
        }
    }
    SetEditMode(PlayMode);
    LoadStage();
}

void Game::MenuStageNo_Click() {
    if (Mode == EditMode) {
        if (Modified) {
            if (host().AskQuestion(kSaveQuestion, kAppName) != 0) SaveStage();
            Modified = false;
        }
    } else if (Playing) {
        Playing = false;
        if (host().AskQuestion(kStageNoQuestion, kAppName) == 0) {
            Playing = true;
            return;
        }
    }
    SetEditMode(PlayMode);

    const QString defaultText = QString::number(CurrentStage);
    const QString prompt = QStringLiteral("ステージ番号(1-") + QString::number(ReachedStage) +
                           QStringLiteral(")を入力してください。");
    for (;;) {
        const QString answer = host().InputBox(prompt, kAppName, defaultText);
        if (answer.isEmpty()) return;
        const std::optional<int16_t> stage = RoundToInt16(ReadLeadingNumber(answer, true));
        if (stage && *stage >= 1 && *stage <= ReachedStage) {
            CurrentStage = *stage;
            LoadStage();
            return;
        }
    }
}

void Game::MenuOpen_Click() {
    const std::optional<QString> path = host().ChooseStageFile(kStageFileFilter, StageFile);
    // Cancelled: the current set stays as it was.
    if (!path || path->isEmpty()) return;
    StageFile = *path;
    ReachedStage = ReadStageSetting(settings(), StageFile, QStringLiteral("stage"));
    CurrentStage = 1;
    LoadStage();
}

void Game::MenuAbout_Click() {
    Playing = false;
    host().ShowTitle(TitlePhase);
    // Live afterwards, whatever it was before.
    Playing = true;
}

void Game::MenuMessage_Click() {
    Playing = false;
    host().ShowGreeting();
    Playing = true;
}

void Game::MenuHowToPlay_Click() {
    // The board goes on while the page is open; a missing page or viewer is not reported.
    host().OpenDocument(host().ProgramFolder() + QStringLiteral("/help/pikotaru.htm"));
}

}  // namespace piko
