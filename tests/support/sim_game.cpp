/*
 * Builds a game whose stage file lies in a temporary folder and whose clock, dialogs and settings
 * are simulated. The constructor attaches the game to the host last, so ticks only reach a game
 * that already has its StageFile, and it throws when the folder or the stage set cannot be made.
 */
#include "sim_game.h"

#include <stdexcept>

namespace piko {

SimGame::SimGame(const std::vector<StageData>& stages)
    : stageFile(dir.filePath(QStringLiteral("stages.dat"))), game(host, store) {
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");
    if (!stages.empty() && !WriteStageSet(stageFile, stages))
        throw std::runtime_error("cannot write the stage set");
    game.StageFile = stageFile;
    host.Attach(game);
}

bool SimGame::Load(int16_t stage) {
    game.CurrentStage = stage;
    return game.LoadStage();
}

void SimGame::Apply(int16_t cat, int16_t kind, int16_t slot) {
    game.ApplyCommand(CellOf(cat), kind, slot);
}

std::vector<int16_t> SimGame::PanelKinds() const {
    std::vector<int16_t> kinds;
    for (const auto& slot : game.panel.slots) kinds.push_back(slot.kind);
    return kinds;
}

// A best record has the stage file's path as its section and the stage number as its key; a second
// call for the same stage replaces the first.
void SimGame::SetBest(int16_t stage, int16_t turns) {
    store.entries[{stageFile, QString::number(stage)}] = QString::number(turns);
}

QString SimGame::Setting(const QString& section, const QString& key) const {
    const auto it = store.entries.find({section, key});
    return it == store.entries.end() ? QString() : it->second;
}

std::vector<RecordingSettingsStore::Write> SimGame::GeneralEntries(const QString& stage,
                                                                   const QString& construct) const {
    return {{"general", "filename", game.StageFile},
            {"general", "stage", stage},
            {"general", "construct", construct}};
}

}  // namespace piko
