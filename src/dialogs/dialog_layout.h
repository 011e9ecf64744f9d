// Small helpers that the dialogs share for their frames, places and texts.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QDialog;
class QImage;
class QLabel;

#include "dialogs/mirun_lib.h"

namespace piko::dialog_layout {

// The designs give places in twips; the widgets take pixels.
inline QRect FromTwips(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

// A fixed dialog frame with a caption bar but no close box and no system menu.
inline Qt::WindowFlags NoCloseBoxFrame() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

// The texts end their lines with CR LF or start a new line with a lone CR;
// the widgets break lines only at LF.
inline QString DisplayLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The layout that the question and message dialogs share: their size, the
// mascot's face at the top left and the message beside it, which is returned.
QLabel* FaceAndMessage(QDialog& dialog, const QImage& face);

}  // namespace piko::dialog_layout
