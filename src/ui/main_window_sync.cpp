// Drawing the game state: every control is brought up to date with the game
// object, changing only what differs.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/card_drag.h"
#include "ui/image_area.h"
#include "ui/main_window.h"
#include "ui/shown_picture.h"

namespace piko {

namespace {

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// Only on a change, so that the cursor of a field being typed in stays put.
void SetText(QLineEdit* field, const QString& text) {
    if (field->text() != text) field->setText(text);
}

void SetEnabled(QWidget* widget, bool on) {
    if (widget->isEnabled() != on) widget->setEnabled(on);
}

// QAction is not a QWidget, so it needs an overload of its own.
void SetEnabled(QAction* action, bool on) {
    if (action->isEnabled() != on) action->setEnabled(on);
}

}  // namespace

void MainWindow::Sync() {
    // This comes first because ending a drag can report a leave to the game, and what that changes
    // must be in place before the loops copy it. The leave's handler calls Sync again from inside.
    EndLostDrag();
    bool raised = false;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell& cell = game_.board.cells[i];
        c_.field[i]->SetPicture(ShownPicture(cell.shown));
        // Read before SetHighlight overwrites the old state: only a change from off to on raises
        // the cell.
        raised |= cell.highlight && !c_.field[i]->highlighted();
        c_.field[i]->SetHighlight(cell.highlight);
    }
    for (int k = 0; k < kPanelSlots; ++k) {
        const CommandSlot& slot = game_.panel.slots[k];
        c_.command[k]->SetPicture(ShownPicture(slot.shown));
        c_.command[k]->SetHighlight(slot.highlight);
    }
    for (int n = 0; n < static_cast<int>(c_.obj.size()); ++n) {
        // Indices without a palette picture have no area.
        if (c_.obj[n] != nullptr) c_.obj[n]->SetHighlight(game_.paletteHighlight[n]);
    }

    SetText(c_.labelTurn, game_.LabelTurn);
    SetText(c_.labelMin, game_.LabelMin);
    SetText(c_.txtStage, game_.txtStage);
    SetText(c_.txtCaption, game_.txtCaption);
    if (windowTitle() != game_.WindowCaption) setWindowTitle(game_.WindowCaption);

    // Taken before the visibility changes. isHidden tells the label's own state, whereas isVisible
    // would also be false while the window is not shown.
    const bool bannerShown = game_.bannerVisible && c_.labelStart->isHidden();
    // Equal values mean disagreement: hidden while it should be visible, or the reverse.
    if (c_.labelStart->isHidden() == game_.bannerVisible)
        c_.labelStart->setVisible(game_.bannerVisible);
    // A cell raised by its highlight stays behind the banner and the dragged card.
    if (raised || bannerShown) c_.labelStart->raise();
    // After the banner, so that the dragged card ends up in front of it.
    if (raised && drag_->active()) drag_->icon().raise();

    SetEnabled(c_.buttonNext, game_.editorEnabled);
    SetEnabled(c_.buttonPrev, game_.editorEnabled);
    SetEnabled(c_.buttonSave, game_.editorEnabled);
    SetEnabled(c_.txtCaption, game_.editorEnabled);
    SetEnabled(c_.txtStage, game_.editorEnabled);

    SetEnabled(menus_.menuStart, game_.menus.start);
    SetEnabled(menus_.menuStageNo, game_.menus.stageNo);
    SetEnabled(menus_.menuOpen, game_.menus.open);
    SetEnabled(menus_.menuEditMap, game_.menus.editMap);
    SetEnabled(menus_.menuReplayRecord, game_.menus.replayRecord);

    // Entering EditMode widens the client area from 480 to 656 pixels and uncovers the palette and
    // the editor fields; leaving it covers them again.
    const QSize client(game_.Mode == EditMode ? kEditWidth : kPlayWidth, kClientHeight);
    if (surface_->size() != client || surface_->minimumSize() != client)
        surface_->setFixedSize(client);
}

}  // namespace piko
