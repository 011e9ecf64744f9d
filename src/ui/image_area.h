// One picture box of the window: a picture drawn 1:1 at its top left corner
// (or nothing), and a one-line border over it while highlighted. Its pointer
// events carry its index, so that an array of them can share one handler.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class QImage;

namespace piko {

class ImageArea : public QWidget {
    Q_OBJECT
  public:
    ImageArea(int index, QWidget* parent);

    int index() const { return index_; }
    // A null pointer or a null image shows nothing: the window shows through.
    void SetPicture(const QImage* picture);
    const QImage* picture() const { return picture_; }
    // The border is drawn over the picture; the area keeps its place and size.
    void SetHighlight(bool on);
    bool highlighted() const { return highlight_; }
    void SetOpacity(qreal opacity);

  Q_SIGNALS:
    // Positions are relative to this area. The area that took the press keeps
    // receiving moves and the release until every button is up.
    void pressed(int index, QPoint pos);
    void moved(int index, QPoint pos);
    void released(int index, QPoint pos);
    // A left-button press and release inside the area, after `released`.
    void clicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int index_;
    const QImage* picture_ = nullptr;
    bool highlight_ = false;
    bool clickPending_ = false;
    qreal opacity_ = 1.0;
};

}  // namespace piko
