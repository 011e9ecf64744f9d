// A game on the simulated host with a stage set of its own, started the way a
// player starts it: the title closes by itself and the first tick loads the stage.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "game/game.h"
#include "sim_host.h"
#include "stage_builder.h"
#include "stages/settings_store.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace piko {

// The cells of SimpleStage: the cats in column 3 facing right, each goal three cells on.
constexpr int16_t kCat0Cell = 27, kCat1Cell = 51, kCat2Cell = 75, kCat3Cell = 99;
constexpr int16_t kEmptyFloor = 62;

inline int16_t CellAt(int row, int column) {
    return static_cast<int16_t>(row * kColumns + column);
}

// SimpleStage with a walled corridor in row 10 where a wanderer runs that can
// never reach a cat.
inline StageData StageWithPacingWanderer() {
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#.....1....#",
            "#..........#",
            "#.....2....#",
            "#..........#",
            "#.....3....#",
            "#..........#",
            "#.....4....#",
            "############",
            "#..........#",
            "############",
        },
        {{kCat0Cell, Right}, {kCat1Cell, Right}, {kCat2Cell, Right}, {kCat3Cell, Right}},
        {{CellAt(10, 1), Right, BlueWanderer}}, QStringLiteral("pacing"));
}

// Stages 1..n, each captioned "stage n" so that a test can tell which one is loaded.
inline std::vector<StageData> NumberedStages(int n) {
    std::vector<StageData> stages;
    for (int i = 1; i <= n; ++i) stages.push_back(SimpleStage(QStringLiteral("stage %1").arg(i)));
    return stages;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

class InputTest : public ::testing::Test {
  protected:
    InputTest() { host.Attach(game); }

    // Writes the set and starts the game on `stage` of it, in play or edit mode.
    void Start(const std::vector<StageData>& stages, int16_t stage = 1, bool editMode = false) {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteStageSet(path, stages));
        StartOnFile(stage, editMode);
    }
    void StartOnFile(int16_t stage = 1, bool editMode = false) {
        store.WriteSetting(QStringLiteral("general"), QStringLiteral("filename"), path);
        store.WriteSetting(QStringLiteral("general"), QStringLiteral("stage"),
                           QString::number(stage));
        store.WriteSetting(QStringLiteral("general"), QStringLiteral("construct"),
                           editMode ? QStringLiteral("on") : QStringLiteral("off"));
        game.Form_Load();
        host.RunFor(2000);  // the first tick loads the stage, and its banner goes
        ASSERT_EQ(game.TitlePhase, GameRunning);
    }
    void SetReached(const QString& set, int16_t stage) {
        store.WriteSetting(set, QStringLiteral("stage"), QString::number(stage));
    }
    // The test deals the hand it needs.
    void Deal(int16_t slot, int16_t kind) { game.panel.slots[slot].kind = kind; }
    bool SlotHighlighted(int16_t slot) const { return game.panel.slots[slot].highlight; }
    int HighlightedHandSlots() const {
        int n = 0;
        for (int16_t s = 0; s < kPanelSlots; ++s) n += SlotHighlighted(s) ? 1 : 0;
        return n;
    }
    int16_t CatCell(int16_t cat) const { return game.board.cats[cat].cell; }
    static GameMenus AllMenus(bool on) { return {on, on, on, on, on}; }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("set.dat"));
    MemorySettingsStore store;
    SimHost host;
    Game game{host, store};
};

}  // namespace piko
