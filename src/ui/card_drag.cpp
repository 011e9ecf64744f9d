#include "ui/card_drag.h"

#include <QWidget>
#include <algorithm>

#include "ui/image_area.h"

namespace piko {

namespace {
constexpr int kIconSize = 32;
// Half-transparent, so that the cat under the card stays visible.
constexpr qreal kIconOpacity = 0.6;
}  // namespace

CardDrag::CardDrag(QWidget& surface, std::vector<ImageArea*> cells)
    : surface_(surface), cells_(std::move(cells)), icon_(new ImageArea(-1, &surface)) {
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon_->SetOpacity(kIconOpacity);
    icon_->resize(kIconSize, kIconSize);
    icon_->hide();
}

void CardDrag::Begin(int slot, const QImage* picture, QPoint pos) {
    active_ = true;
    slot_ = slot;
    overCell_ = -1;
    icon_->SetPicture(picture);
    PlaceIcon(pos);
    icon_->show();
    icon_->raise();
    Move(pos);
}

void CardDrag::Move(QPoint pos) {
    if (!active_) return;
    PlaceIcon(pos);
    const int cell = CellAt(pos);
    if (cell != overCell_) {
        const int left = overCell_;
        overCell_ = cell;
        if (left >= 0 && onDragOver_) onDragOver_(left, DragState::Leave);
        if (cell >= 0 && onDragOver_) onDragOver_(cell, DragState::Enter);
    } else if (cell >= 0 && onDragOver_) {
        onDragOver_(cell, DragState::Over);
    }
}

void CardDrag::End(QPoint pos) {
    if (!active_) return;
    // The release may come where no move was reported yet.
    if (CellAt(pos) != overCell_) Move(pos);
    const int cell = overCell_;
    const int slot = slot_;
    active_ = false;
    slot_ = -1;
    overCell_ = -1;
    icon_->hide();
    icon_->SetPicture(nullptr);
    // Last: the drop may carry out a whole move, with pauses that pump events.
    if (cell >= 0 && onDrop_) onDrop_(cell, slot);
}

int CardDrag::CellAt(QPoint pos) const {
    // The topmost widget decides, as it would for a press.
    QWidget* child = surface_.childAt(pos);
    const auto found = std::find(cells_.begin(), cells_.end(), child);
    return found == cells_.end() ? -1 : (*found)->index();
}

void CardDrag::PlaceIcon(QPoint pos) {
    icon_->move(pos - QPoint(kIconSize / 2, kIconSize / 2));
}

}  // namespace piko
