/*
 * Asks a yes/no question and reports through shared variables instead of a dialog result code.
 * AskQuestion fills MessageText and QuestionCaption, Form_Load copies them into the window and
 * clears QuestionAnswer, and the buttons close the dialog. AskQuestion reads the answer after
 * exec() returns.
 */
#include "dialogs/question_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "assets/pictures.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/mirun_lib.h"

namespace piko {

using dialog_layout::FromTwips;

AQuestionDialog::AQuestionDialog(QWidget* parent)
    : FormDialog(parent, dialog_layout::NoCloseBoxFrame()) {
    lbMessage_ = dialog_layout::FaceAndMessage(*this, pictures::QuestionFace());

    btnYes_ = new QPushButton(QStringLiteral("はい(&Y)"), this);
    btnYes_->setObjectName(QStringLiteral("btnYes"));
    btnYes_->setGeometry(FromTwips(1080, 840, 1215, 375));
    btnYes_->setDefault(true);

    btnNo_ = new QPushButton(QStringLiteral("いいえ(&N)"), this);
    btnNo_->setObjectName(QStringLiteral("btnNo"));
    btnNo_->setGeometry(FromTwips(2640, 840, 1215, 375));

    setTabOrder(btnYes_, btnNo_);

    connect(btnYes_, &QPushButton::clicked, this, &AQuestionDialog::btnYes_Click);
    connect(btnNo_, &QPushButton::clicked, this, &AQuestionDialog::btnNo_Click);
}

void AQuestionDialog::Form_Load() {
    CenterForm(*this);
    // Only btnYes_Click changes this afterwards, so a dialog closed in another way answers 0, even
    // if the previous question was answered yes.
    QuestionAnswer = 0;
    setWindowTitle(QuestionCaption);
    lbMessage_->setText(dialog_layout::DisplayLines(MessageText));
    btnYes_->setFocus();
}

void AQuestionDialog::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button rather than merely rejecting the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The click signal runs btnNo_Click, so Esc and the button share one path.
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
