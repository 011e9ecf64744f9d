// The drag of a command card inside the window. It is the game's own, not the
// platform's drag and drop: the press on a hand slot starts it, the slot keeps
// the pointer grab, and its moves and release are fed here. The cells under the
// pointer get enter, over and leave; the release over a cell is its drop.
#pragma once

#include <QPoint>
#include <functional>
#include <vector>

#include "game/game.h"

class QImage;
class QWidget;

namespace piko {

class ImageArea;

class CardDrag {
  public:
    using DragOverHandler = std::function<void(int cell, DragState state)>;
    using DropHandler = std::function<void(int cell, int slot)>;

    // `surface` holds the board cells; positions are in its coordinates.
    CardDrag(QWidget& surface, std::vector<ImageArea*> cells);

    void OnDragOver(DragOverHandler handler) { onDragOver_ = std::move(handler); }
    void OnDrop(DropHandler handler) { onDrop_ = std::move(handler); }

    bool active() const { return active_; }
    int slot() const { return slot_; }
    // The icon that follows the pointer; it never takes pointer events.
    ImageArea& icon() const { return *icon_; }

    void Begin(int slot, const QImage* picture, QPoint pos);
    void Move(QPoint pos);
    // The button is up: a drop on the cell under the pointer, or nothing.
    void End(QPoint pos);
    // The cell under `pos`, or -1.
    int CellAt(QPoint pos) const;

  private:
    void PlaceIcon(QPoint pos);

    QWidget& surface_;
    std::vector<ImageArea*> cells_;
    ImageArea* icon_;
    DragOverHandler onDragOver_;
    DropHandler onDrop_;
    bool active_ = false;
    int slot_ = -1;
    int overCell_ = -1;
};

}  // namespace piko
