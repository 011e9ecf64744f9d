#include "dialogs/mirun_lib.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "dialogs/question_dialog.h"

namespace piko {

QString MessageText;
QString QuestionCaption;
int16_t QuestionAnswer = 0;

int16_t AskQuestion(const QString& message, const QString& caption) {
    MessageText = message;
    QuestionCaption = caption;
    // The dialog's load resets the answer, so every question starts from no.
    AQuestionDialog dialog;
    dialog.exec();
    return QuestionAnswer;
}

int CenteredEdgeTwips(int screenTwips, int windowTwips) {
    // Whole twips already, so rounding the difference changes nothing; C++
    // division truncates toward zero as the rule asks (-15 / 2 == -7).
    return (screenTwips - windowTwips) / 2;
}

void CenterForm(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect screenRect = screen->geometry();

    // The outer frame is known only once the window system has framed the
    // window; until then the client size stands in for it.
    QSize outer = window.frameGeometry().size();
    if (outer.isEmpty()) outer = window.size();

    const int leftTw =
        CenteredEdgeTwips(screenRect.width() * kTwipsPerPixel, outer.width() * kTwipsPerPixel);
    const int topTw =
        CenteredEdgeTwips(screenRect.height() * kTwipsPerPixel, outer.height() * kTwipsPerPixel);
    const int left = screenRect.x() + leftTw / kTwipsPerPixel;
    const int top = screenRect.y() + topTw / kTwipsPerPixel;
    // Left first, then top; move() places the outer frame and keeps the size.
    window.move(left, window.pos().y());
    window.move(left, top);
}

}  // namespace piko
