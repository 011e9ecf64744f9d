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
    // Counted before the loop: each replayed move records itself again and moves
    // MoveLogLength.
    const int moves = std::min<int>(MoveLogLength, static_cast<int>(stored));
    for (int i = 0; i < moves; ++i) {
        const MoveLogEntry move = MoveLogEntry::Decode(MoveLog[i]);
        ApplyCommand(board.cats[move.cat].cell, move.kind, move.slot);
        if (!Busy) break;  // a load ran: a clear or a retry
    }
    Busy = false;
    EnableGameMenus(true);
}

}  // namespace piko
