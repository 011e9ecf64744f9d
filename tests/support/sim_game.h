// A game on the simulated host, with its own stage set in a temporary folder
// and an in-memory settings store:
//
//   SimGame g({SimpleStage(), SimpleStage()});
//   g.Load(1);                         // t = 0: the banner shows until t = 1000
//   g.host.At(1250, [&] { g.Apply(0, Forward3); });
//   g.host.RunUntil(5000);
#pragma once

#include <QTemporaryDir>
#include <vector>

#include "game/game.h"
#include "recording_settings_store.h"
#include "sim_host.h"
#include "stage_builder.h"

namespace piko {

constexpr int16_t CellAt(int row, int column) {
    return static_cast<int16_t>(row * 12 + column);
}

class SimGame {
  public:
    explicit SimGame(const std::vector<StageData>& stages = {});

    QTemporaryDir dir;
    QString stageFile;  // set as the game's StageFile
    RecordingSettingsStore store;
    SimHost host;
    Game game;

    // Sets CurrentStage and loads it now; LoadStage's result.
    bool Load(int16_t stage);
    // The player plays a card of `kind` from `slot` on cat `cat`, now.
    void Apply(int16_t cat, int16_t kind, int16_t slot = 0);

    int16_t CellOf(int16_t cat) const { return game.board.cats[cat].cell; }
    Picture ShownAt(int16_t cell) const { return game.board.cells[cell].shown; }
    // The kinds of the eight panel slots.
    std::vector<int16_t> PanelKinds() const;
    // A best record in the store, as an earlier clear would have left it.
    void SetBest(int16_t stage, int16_t turns);
    QString Setting(const QString& section, const QString& key) const;
    QString LogPath(int16_t stage) const { return MoveLogPath(stageFile, stage); }
    // The three general entries as the end of the game writes them.
    std::vector<RecordingSettingsStore::Write> GeneralEntries(const QString& stage,
                                                              const QString& construct) const;
};

}  // namespace piko
