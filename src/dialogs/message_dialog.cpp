#include "dialogs/message_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "assets/pictures.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/mirun_lib.h"

namespace piko {

using dialog_layout::FromTwips;

AMessageDialog::AMessageDialog(QWidget* parent)
    : QDialog(parent, dialog_layout::NoCloseBoxFrame()) {
    setWindowTitle(QStringLiteral("ピコタルン"));
    setFixedSize(FromTwips(0, 0, 4920, 1320).size());

    imgQuestion_ = new QLabel(this);
    imgQuestion_->setGeometry(FromTwips(120, 120, 480, 480));
    imgQuestion_->setPixmap(QPixmap::fromImage(pictures::MessageFace()));

    btnOk_ = new QPushButton(QStringLiteral("OK"), this);
    btnOk_->setGeometry(FromTwips(1920, 840, 1215, 375));
    btnOk_->setDefault(true);

    lbMessage_ = new QLabel(this);
    lbMessage_->setGeometry(FromTwips(720, 120, 4095, 495));
    lbMessage_->setTextFormat(Qt::PlainText);
    lbMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbMessage_->setWordWrap(true);

    connect(btnOk_, &QPushButton::clicked, this, &AMessageDialog::btnOk_Click);
}

void AMessageDialog::showEvent(QShowEvent* event) {
    // Each showing loads the dialog afresh.
    if (!event->spontaneous()) Form_Load();
    QDialog::showEvent(event);
}

void AMessageDialog::Form_Load() {
    CenterForm(*this);
    lbMessage_->setText(dialog_layout::DisplayLines(MessageText));
    btnOk_->setFocus();
}

void AMessageDialog::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Esc does nothing.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void AMessageDialog::btnOk_Click() {
    close();
}

void ShowMessageDialog(const QString& text) {
    MessageText = text;
    AMessageDialog dialog;
    dialog.exec();
}

}  // namespace piko
