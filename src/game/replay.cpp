#include <algorithm>

#include "game/game.h"

namespace piko {

void Game::MenuReplayRecord_Click() {
    EnableGameMenus(false);
    LoadStage();
    Busy = true;

    const MoveLogReadResult log = ReadMoveLog(MoveLogPath(StageFile, CurrentStage));
    if (log.status != LogStatus::Ok) {
        host().ShowMessageBox(log.status == LogStatus::Missing
                                  ? QStringLiteral("ログファイルがありません。")
                                  : QStringLiteral("ログファイルが壊れています。"),
                              kAppName);
        Busy = false;
        EnableGameMenus(true);
        return;
    }

    const size_t stored = std::min(log.entries.size(), MoveLog.size());
    std::copy_n(log.entries.begin(), stored, MoveLog.begin());
    MoveLogLength = log.length;
    // Fixed here: the replayed moves record themselves and move MoveLogLength.
    const int moves = std::min<int>(MoveLogLength, static_cast<int>(stored));
    for (int i = 0; i < moves; ++i) {
        const int16_t e = MoveLog[i];
        const int16_t cat = static_cast<int16_t>(e / 4096);
        const int16_t slot = static_cast<int16_t>((e / 16) % 16);
        const int16_t kind = static_cast<int16_t>(e % 16);
        ApplyCommand(board.cats[cat].cell, kind, slot);
        if (!Busy) break;  // a load ran: a clear or a retry
    }
    Busy = false;
    EnableGameMenus(true);
}

}  // namespace piko
