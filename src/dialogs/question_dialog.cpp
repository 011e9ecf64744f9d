#include "dialogs/question_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "assets/pictures.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/mirun_lib.h"

namespace piko {

using dialog_layout::FromTwips;

AQuestionDialog::AQuestionDialog(QWidget* parent)
    : QDialog(parent, dialog_layout::NoCloseBoxFrame()) {
    setFixedSize(FromTwips(0, 0, 4920, 1320).size());

    imgQuestion_ = new QLabel(this);
    imgQuestion_->setGeometry(FromTwips(120, 120, 480, 480));
    imgQuestion_->setPixmap(QPixmap::fromImage(pictures::QuestionFace()));

    lbMessage_ = new QLabel(this);
    lbMessage_->setGeometry(FromTwips(720, 120, 4095, 495));
    lbMessage_->setTextFormat(Qt::PlainText);
    lbMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbMessage_->setWordWrap(true);

    btnYes_ = new QPushButton(QStringLiteral("はい(&Y)"), this);
    btnYes_->setGeometry(FromTwips(1080, 840, 1215, 375));
    btnYes_->setDefault(true);

    btnNo_ = new QPushButton(QStringLiteral("いいえ(&N)"), this);
    btnNo_->setGeometry(FromTwips(2640, 840, 1215, 375));

    setTabOrder(btnYes_, btnNo_);

    connect(btnYes_, &QPushButton::clicked, this, &AQuestionDialog::btnYes_Click);
    connect(btnNo_, &QPushButton::clicked, this, &AQuestionDialog::btnNo_Click);
}

void AQuestionDialog::showEvent(QShowEvent* event) {
    // Each showing loads the dialog afresh.
    if (!event->spontaneous()) Form_Load();
    QDialog::showEvent(event);
}

void AQuestionDialog::Form_Load() {
    CenterForm(*this);
    QuestionAnswer = 0;
    setWindowTitle(QuestionCaption);
    lbMessage_->setText(dialog_layout::DisplayLines(MessageText));
    btnYes_->setFocus();
}

void AQuestionDialog::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button rather than merely rejecting the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnNo_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AQuestionDialog::btnYes_Click() {
    QuestionAnswer = 1;
    close();
}

void AQuestionDialog::btnNo_Click() {
    close();
}

}  // namespace piko
