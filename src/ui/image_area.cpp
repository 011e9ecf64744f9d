#include "ui/image_area.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace piko {

ImageArea::ImageArea(int index, QWidget* parent) : QWidget(parent), index_(index) {
    // Nothing of its own is painted under the picture.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageArea::SetPicture(const QImage* picture) {
    if (picture != nullptr && picture->isNull()) picture = nullptr;
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void ImageArea::SetHighlight(bool on) {
    if (on == highlight_) return;
    highlight_ = on;
    // Neighbours overlap by one pixel; on top, the whole border shows.
    if (on) raise();
    update();
}

void ImageArea::SetOpacity(qreal opacity) {
    opacity_ = opacity;
    update();
}

void ImageArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Unscaled and unsmoothed: on a high-density screen the pixels grow whole.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setOpacity(opacity_);
    if (picture_ != nullptr) painter.drawImage(QPoint(0, 0), *picture_);
    if (highlight_) {
        // One pixel of the client area, also where a pixel is several on screen.
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void ImageArea::mousePressEvent(QMouseEvent* event) {
    // Only the first button of a press begins a click.
    clickPending_ = event->buttons() == event->button() && event->button() == Qt::LeftButton;
    Q_EMIT pressed(index_, event->position().toPoint());
}

void ImageArea::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT moved(index_, event->position().toPoint());
}

void ImageArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const bool click = clickPending_ && event->button() == Qt::LeftButton &&
                       event->buttons() == Qt::NoButton && rect().contains(pos);
    if (event->buttons() == Qt::NoButton) clickPending_ = false;
    Q_EMIT released(index_, pos);
    if (click) Q_EMIT clicked(index_);
}

}  // namespace piko
