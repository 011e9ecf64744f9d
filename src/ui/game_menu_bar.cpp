/*
 * Fills the given menu bar with two menus and hands back a pointer to each menu and item, so that
 * the caller can connect and enable them; nothing is connected here. The bar owns the menus and
 * each menu owns its actions, so the returned pointers are borrowed and must not be used once the
 * bar is gone.
 */
#include "ui/game_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace piko {

namespace {

// The default, an empty key sequence, leaves the item without a shortcut.
QAction* AddItem(QMenu& menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

GameMenuBar BuildGameMenuBar(QMenuBar& bar) {
    GameMenuBar m;
    m.menuGame = bar.addMenu(QStringLiteral("ゲーム(&G)"));
    m.menuStart = AddItem(*m.menuGame, QStringLiteral("開始(&S)"), Qt::Key_F2);
    m.menuStageNo =
        AddItem(*m.menuGame, QStringLiteral("ステージ番号を指定して開始(&T)..."), Qt::Key_F3);
    m.menuGame->addSeparator();
    m.menuOpen = AddItem(*m.menuGame, QStringLiteral("開く(&O)..."), Qt::CTRL | Qt::Key_O);
    m.menuEditMap = AddItem(*m.menuGame, QStringLiteral("編集(&E)"), Qt::CTRL | Qt::Key_E);
    m.menuReplayRecord = AddItem(*m.menuGame, QStringLiteral("最短記録を再生(&P)"));
    m.menuGame->addSeparator();
    m.menuExit = AddItem(*m.menuGame, QStringLiteral("終了(&X)"), Qt::CTRL | Qt::Key_Q);

    m.menuHelp = bar.addMenu(QStringLiteral("ヘルプ(&H)"));
    m.menuHowToPlay = AddItem(*m.menuHelp, QStringLiteral("あそびかた(&P)..."));
    m.menuMessage = AddItem(*m.menuHelp, QStringLiteral("ごあいさつ(&M)..."));
    m.menuHelp->addSeparator();
    m.menuAbout = AddItem(*m.menuHelp, QStringLiteral("ピコタルンについて(&A)..."));
    return m;
}

}  // namespace piko
