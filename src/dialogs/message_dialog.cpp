/*
 * Shows one text with an OK button. ShowMessageDialog leaves the text in the shared MessageText,
 * and Form_Load copies it into the label when exec() shows the dialog. The text must therefore be
 * set before the showing, not before construction.
 */
#include "dialogs/message_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "assets/pictures.h"
#include "board/title.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/mirun_lib.h"

namespace piko {

using dialog_layout::FromTwips;

AMessageDialog::AMessageDialog(QWidget* parent)
    : FormDialog(parent, dialog_layout::NoCloseBoxFrame()) {
    setWindowTitle(QString::fromUtf8(kTitleUtf8));
    lbMessage_ = dialog_layout::FaceAndMessage(*this, pictures::MessageFace());

    btnOk_ = new QPushButton(QStringLiteral("OK"), this);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setGeometry(FromTwips(1920, 840, 1215, 375));
    // The default button is what QDialog::keyPressEvent clicks on Enter, so Enter closes the
    // message.
    btnOk_->setDefault(true);

    connect(btnOk_, &QPushButton::clicked, this, &AMessageDialog::btnOk_Click);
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
    // AskQuestion writes the same variable, so the text of an earlier question is replaced here.
    MessageText = text;
    AMessageDialog dialog;
    dialog.exec();
}

}  // namespace piko
