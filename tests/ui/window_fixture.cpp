/*
 * Builds a game on a stage set of its own and drives it with simulated pointer events. The
 * constructor writes the set and the setting that names it, then joins host, game and window;
 * opening runs the loading code, shows the window and lets the event loop turn until a stage is
 * live. Pointer calls take window coordinates, which the place helpers work out from cell or slot
 * numbers.
 */
#include "window_fixture.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "stage_builder.h"

namespace piko::testing {

StageData OneStepStage() {
    // On this map of 12 by 12 a cell number is 12 * row + column: cat 0 on 26 stands at row 2,
    // column 2, and its goal, the 1, is 27.
    return StageFromMap(
        {
            "############",
            "#..........#",
            "#..1#......#",
            "#..........#",
            "#..2#......#",
            "#..........#",
            "#..3.......#",
            "#..........#",
            "#..4.......#",
            "#..........#",
            "#..........#",
            "############",
        },
        {{26, Right}, {50, Right}, {75, Down}, {99, Down}}, {}, QStringLiteral("one step"));
}

WindowFixture::WindowFixture(std::vector<StageData> stages) {
    stageFile = dir.filePath(QStringLiteral("pikotaru.dat"));
    WriteStageSet(stageFile, stages);
    store = std::make_unique<QtSettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
    store->WriteSetting(QStringLiteral("general"), QStringLiteral("filename"), stageFile);
    host = std::make_unique<ScriptedHost>(*store);
    game = std::make_unique<Game>(*host, *store);
    window = std::make_unique<MainWindow>(*game);
    host->SetMainWindow(window.get());
}

WindowFixture::~WindowFixture() {
    // The button state of the test library is process-wide: nothing stays pressed.
    ReleaseAll();
    // Members are destroyed in reverse order, the window before the host, so the host has to let
    // go of its pointer first.
    host->SetMainWindow(nullptr);
}

bool WindowFixture::Open() {
    game->Form_Load();
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

bool WindowFixture::OpenAndRun() {
    if (!Open()) return false;
    return QTest::qWaitFor([&] { return game->TitlePhase == piko::GameRunning && game->Playing; },
                           3000);
}

QWindow* WindowFixture::handle() const {
    return window->windowHandle();
}

QPoint WindowFixture::At(QPoint client) const {
    return window->surface()->mapTo(window.get(), client);
}

QPoint WindowFixture::CellCenter(int cell) const {
    // Cells are 32 pixels apart, starting at (8, 8), so cell 26 gives (88, 88) in the client area.
    return At(QPoint(8 + 32 * (cell % 12) + 16, 8 + 32 * (cell / 12) + 16));
}

QPoint WindowFixture::SlotCenter(int slot) const {
    // Slot 0 is the lowest; the wider step from 224 to 152 sets slots 5 to 7 apart from the first
    // five.
    static constexpr int kSlotY[] = {352, 320, 288, 256, 224, 152, 120, 88};
    return At(QPoint(416 + 16, kSlotY[slot] + 16));
}

void WindowFixture::Press(QPoint windowPos, Qt::MouseButton button) {
    QTest::mousePress(handle(), button, {}, windowPos);
}

void WindowFixture::Move(QPoint windowPos) {
    QTest::mouseMove(handle(), windowPos);
}

void WindowFixture::Release(QPoint windowPos, Qt::MouseButton button) {
    QTest::mouseRelease(handle(), button, {}, windowPos);
}

void WindowFixture::Click(QPoint windowPos, Qt::MouseButton button) {
    Press(windowPos, button);
    Release(windowPos, button);
}

void WindowFixture::ReleaseAll() {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (QGuiApplication::mouseButtons() & button) Release(At(QPoint(470, 395)), button);
}

int WindowFixture::ForwardSlot() const {
    for (int s = 0; s < kHandSlots; ++s) {
        const int16_t kind = game->panel.slots[s].kind;
        if ((kind >= Forward1 && kind <= Forward4) || kind == ForwardUntilStopped) return s;
    }
    return -1;
}

}  // namespace piko::testing
