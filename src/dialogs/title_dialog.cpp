#include "dialogs/title_dialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

#include "assets/pictures.h"
#include "board/title.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/mirun_lib.h"

namespace piko {

using dialog_layout::FromTwips;

TitleDialog::TitleDialog(int16_t& titlePhase, QWidget* parent)
    : FormDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), titlePhase_(titlePhase) {
    setWindowTitle(QString::fromUtf8(kTitleUtf8));
    setFixedSize(FromTwips(0, 0, 8400, 3000).size());
    setFocusPolicy(Qt::StrongFocus);

    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(ground);
    setAutoFillBackground(true);

    image1_ = new QLabel(this);
    image1_->setGeometry(FromTwips(0, 0, 8400, 3000));
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setPixmap(QPixmap::fromImage(pictures::Title()));
    // The picture fills the window; its clicks are the window's.
    image1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Precise, so that the title closes at 3000 ms and not up to 150 ms off.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(3000);
    connect(timer1_, &QTimer::timeout, this, &TitleDialog::Timer1_Timer);
}

void TitleDialog::Form_Load() {
    CenterForm(*this);
    timer1_->start();
}

bool TitleDialog::event(QEvent* event) {
    // Every key counts, Tab and Esc included, so take them before the focus
    // chain or the dialog's own Esc handling sees them.
    if (event->type() == QEvent::KeyPress) {
        event->accept();
        Form_KeyDown();
        return true;
    }
    return QDialog::event(event);
}

void TitleDialog::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    event->accept();
}

void TitleDialog::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the picture.
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) Image1_Click();
}

void TitleDialog::Form_KeyDown() {
    if (titlePhase_ == TitleShowing) titlePhase_ = TitleClosed;
    CloseTitle();
}

void TitleDialog::Image1_Click() {
    if (titlePhase_ == TitleShowing) titlePhase_ = TitleClosed;
    CloseTitle();
}

void TitleDialog::Timer1_Timer() {
    // Shown again from About, the title waits for the player.
    if (titlePhase_ != TitleShowing) return;
    titlePhase_ = TitleClosed;
    CloseTitle();
}

void TitleDialog::CloseTitle() {
    // No tick may arrive once the title has closed.
    timer1_->stop();
    close();
}

}  // namespace piko
