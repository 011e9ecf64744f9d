// Toolkit events into the game's handlers: the timer, the hand slots with the
// card drag, and closing the window.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

#include "ui/card_drag.h"
#include "ui/image_area.h"
#include "ui/main_window.h"

namespace piko {

namespace {
constexpr int kTimerMs = 500;
}  // namespace

void MainWindow::ConnectTimer() {
    // Precise: a coarse timer may drift by a twentieth of its interval, and the
    // wanderers keep a two-second rhythm.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(kTimerMs);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::OnTimer);
    timer1_->start();
}

void MainWindow::OnTimer() {
    // A tick never runs inside the previous one (a game over that a tick caught
    // pauses inside it); the ticks that fell due meanwhile become one.
    if (inTick_) {
        tickMissed_ = true;
        return;
    }
    // The first stage loads on a window the player sees. A tick can fall due
    // inside the title's loop after the title has closed, or between show() and
    // the first drawing; until then the board is not live and a tick has
    // nothing else to do, so it is let go.
    if (!drawnOnce_) {
        if (windowHandle() == nullptr || !windowHandle()->isExposed()) return;
        drawnOnce_ = true;
    }
    inTick_ = true;
    game_.Timer1_Timer();
    inTick_ = false;
    Sync();
    if (tickMissed_) {
        tickMissed_ = false;
        QTimer::singleShot(0, this, &MainWindow::OnTimer);
    }
}

void MainWindow::OnCommandPressed(int slot, QPoint pos) {
    // Further buttons of a press that began the drag belong to it.
    if (drag_->active()) return;
    const bool dragging = game_.Command_MouseDown(static_cast<int16_t>(slot));
    Sync();
    if (dragging)
        drag_->Begin(slot, c_.command[slot]->picture(), c_.command[slot]->mapTo(surface_, pos));
}

void MainWindow::OnCommandMoved(int slot, QPoint pos) {
    if (drag_->active()) drag_->Move(c_.command[slot]->mapTo(surface_, pos));
}

void MainWindow::OnCommandReleased(int slot, QPoint pos) {
    if (drag_->active()) drag_->End(c_.command[slot]->mapTo(surface_, pos));
}

void MainWindow::EndLostDrag() {
    // A modal dialog that opened during the drag took the release: the drag
    // ends with nothing, like a release off the board.
    if (drag_->active() && QGuiApplication::mouseButtons() == Qt::NoButton)
        drag_->End(QPoint(-1, -1));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Saves the settings and ends the program; nothing returns here.
    game_.Form_Unload();
}

}  // namespace piko
