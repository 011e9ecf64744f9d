// The one window of the game. It draws the game state (Sync) and turns the
// toolkit's events into calls of the game's handlers; no rule is decided here.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>

#include "game/game.h"
#include "ui/game_menu_bar.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace piko {

class CardDrag;
class ImageArea;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr int kPlayWidth = 480;
    static constexpr int kEditWidth = 656;
    static constexpr int kClientHeight = 400;

    // The 500 ms timer runs from here on.
    explicit MainWindow(Game& game, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Copies the game state into the widgets.
    void Sync();

    // The controls, by their names in the game.
    struct Controls {
        std::array<ImageArea*, kCellCount> field{};
        std::array<ImageArea*, kPanelSlots> command{};
        std::array<ImageArea*, kPaletteSize> obj{};  // null where no picture is
        QFrame* imageFrame = nullptr;
        QLabel* label1 = nullptr;  // the arrow between the upcoming cards and the hand
        std::array<QLabel*, 4> label{};
        QLabel* labelTurn = nullptr;
        QLabel* labelMin = nullptr;
        QLabel* labelStart = nullptr;
        QLineEdit* txtStage = nullptr;
        QLineEdit* txtCaption = nullptr;
        QPushButton* buttonSave = nullptr;
        QPushButton* buttonPrev = nullptr;
        QPushButton* buttonNext = nullptr;
    };
    const Controls& controls() const { return c_; }
    const GameMenuBar& menus() const { return menus_; }
    // The client area below the menu bar; control places are relative to it.
    QWidget* surface() const { return surface_; }
    const CardDrag& cardDrag() const { return *drag_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildBoard();
    void BuildPanel();
    void BuildCounters();
    void BuildEditor();
    void BuildPalette();
    void ConnectMenus();
    void ConnectTimer();

    // Runs a handler of the game, then shows what it left.
    template <typename F>
    void RunAndShow(F&& handler);
    void OnTimer();
    void OnCommandPressed(int slot, QPoint pos);
    void OnCommandMoved(int slot, QPoint pos);
    void OnCommandReleased(int slot, QPoint pos);
    void EndLostDrag();

    Game& game_;
    QWidget* surface_;
    Controls c_;
    GameMenuBar menus_;
    std::unique_ptr<CardDrag> drag_;
    QTimer* timer1_ = nullptr;
    bool inTick_ = false;
    bool tickMissed_ = false;
    bool drawnOnce_ = false;  // the window has been on screen
};

template <typename F>
void MainWindow::RunAndShow(F&& handler) {
    handler();
    Sync();
}

}  // namespace piko
