/*
 * Shows a fixed greeting in a read-only text box beside an OK button. The constructor fills the
 * box once because the text never changes, while Form_Load runs at each showing to set the focus
 * and centre the window. Key presses that reach the dialog are filtered, so that Enter counts only
 * as a press of a focused OK button, which closes the dialog through btnOk_Click.
 */
#include "dialogs/greeting_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

#include "assets/pictures.h"
#include "dialogs/compact_text_box.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/mirun_lib.h"

namespace piko {

using dialog_layout::FromTwips;

const QString& ATorumoroDialog::GreetingText() {
    static const QString text = QStringLiteral(
        "いつも『とるもろ舎』をご利用いただきまして誠にありがとうございます。\r\n"
        "\r\n"
        "『とるもろ舎』はいつの時代も変わらない楽しさを皆様にご提供してまいります。\r\n"
        "今後とも一層のご愛顧を賜りますようお願い申し上げます。\r\n");
    return text;
}

ATorumoroDialog::ATorumoroDialog(QWidget* parent)
    : FormDialog(parent, dialog_layout::NoCloseBoxFrame()) {
    setWindowTitle(QStringLiteral("ごあいさつ"));
    setFixedSize(FromTwips(0, 0, 5520, 1680).size());

    text1_ = new QTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(FromTwips(120, 120, 3855, 1455));
    compact_text_box::Configure(*text1_);
    // SetText drops a final break as one character, so CR LF has to become a single LF first;
    // otherwise a CR would stay behind.
    compact_text_box::SetText(*text1_, dialog_layout::DisplayLines(GreetingText()));

    btnOk_ = new QPushButton(QStringLiteral("OK"), this);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setGeometry(FromTwips(4200, 120, 1215, 375));
    // Neither default nor cancel: Enter and Esc in the text box close nothing.
    btnOk_->setAutoDefault(false);

    image1_ = new QLabel(this);
    image1_->setGeometry(FromTwips(4200, 1080, 480, 480));
    image1_->setPixmap(QPixmap::fromImage(pictures::Greeting()));

    setTabOrder(text1_, btnOk_);

    connect(btnOk_, &QPushButton::clicked, this, &ATorumoroDialog::btnOk_Click);
}

void ATorumoroDialog::Form_Load() {
    // Each showing starts in the text box, so Enter does nothing until the focus moves to OK, one
    // Tab away.
    text1_->setFocus();
    CenterForm(*this);
}

void ATorumoroDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Returning without the base call keeps QDialog from rejecting the dialog on Esc.
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Only the button itself, once it has the focus, takes Enter.
            if (btnOk_->hasFocus()) btnOk_->click();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void ATorumoroDialog::btnOk_Click() {
    close();
}

void ShowGreetingDialog() {
    ATorumoroDialog dialog;
    dialog.exec();
}

}  // namespace piko
