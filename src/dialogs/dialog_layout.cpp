/*
 * Builds the frame, picture and message label that its callers start from; both labels are
 * children of the dialog, which deletes them, and the returned one is still empty.
 */
#include "dialogs/dialog_layout.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>

namespace piko::dialog_layout {

QLabel* FaceAndMessage(QDialog& dialog, const QImage& face) {
    // 4920 by 1320 twips at 15 per pixel give 328 by 88 pixels.
    dialog.setFixedSize(FromTwips(0, 0, 4920, 1320).size());

    auto* image = new QLabel(&dialog);
    image->setObjectName(QStringLiteral("imgQuestion"));
    image->setGeometry(FromTwips(120, 120, 480, 480));
    image->setPixmap(QPixmap::fromImage(face));

    auto* message = new QLabel(&dialog);
    message->setObjectName(QStringLiteral("lbMessage"));
    message->setGeometry(FromTwips(720, 120, 4095, 495));
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setWordWrap(true);
    return message;
}

}  // namespace piko::dialog_layout
