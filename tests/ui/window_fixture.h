// A real main window on a stage set in a temporary folder, driven with real
// pointer events through its QWindow (so that the press grab works as on a
// desktop).
#pragma once

#include <QPoint>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "game/game.h"
#include "scripted_host.h"
#include "stages/settings_store.h"
#include "stages/stage_record.h"
#include "ui/main_window.h"

class QWindow;

namespace piko::testing {

// Stage 1: cats 0 and 1 each stand one cell left of their goal and face it,
// with a wall right behind the goal, so any forward card brings them home;
// cats 2 and 3 already stand on their goals.
StageData OneStepStage();

class WindowFixture {
  public:
    explicit WindowFixture(std::vector<StageData> stages = {OneStepStage()});
    ~WindowFixture();

    QTemporaryDir dir;
    QString stageFile;
    std::unique_ptr<QtSettingsStore> store;
    std::unique_ptr<ScriptedHost> host;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> window;

    // Form_Load and the window shown; false if it never became exposed.
    bool Open();
    // Open, then wait for the first tick to load stage 1 and make it live.
    bool OpenAndRun();

    QWindow* handle() const;
    // Points of the window for places of the client area.
    QPoint At(QPoint client) const;
    QPoint CellCenter(int cell) const;
    QPoint SlotCenter(int slot) const;

    void Press(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPoint windowPos);
    void Release(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton);
    void Click(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton);
    // Lets go of every button a failed test left pressed, off the board.
    void ReleaseAll();

    // A hand slot whose card moves a cat forward, or -1.
    int ForwardSlot() const;
};

}  // namespace piko::testing
