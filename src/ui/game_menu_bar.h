// The main window's menu bar: two menus with their captions, access keys and
// shortcuts. A disabled item ignores its shortcut too.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace piko {

struct GameMenuBar {
    QMenu* menuGame = nullptr;
    QAction* menuStart = nullptr;
    QAction* menuStageNo = nullptr;
    QAction* menuOpen = nullptr;
    QAction* menuEditMap = nullptr;
    QAction* menuReplayRecord = nullptr;
    QAction* menuExit = nullptr;
    QMenu* menuHelp = nullptr;
    QAction* menuHowToPlay = nullptr;
    QAction* menuMessage = nullptr;
    QAction* menuAbout = nullptr;
};

GameMenuBar BuildGameMenuBar(QMenuBar& bar);

}  // namespace piko
