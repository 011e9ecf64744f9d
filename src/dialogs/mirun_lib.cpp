#include "dialogs/mirun_lib.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

namespace {

const QString kFrameWatchName = QStringLiteral("piko-frame-watch");

// A window system that frames windows tells the frame only once the window is
// on screen: until then no margins are known.
bool FrameKnown(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && !handle->frameMargins().isNull();
}

void PlaceInTheMiddle(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect screenRect = screen->geometry();

    // The outer frame where it is known; before the window is made, the client
    // size stands in for it.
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

// Centres the window once more when the window system first tells its frame
// (caption bar included), then goes away. Without a frame it never fires.
class FrameWatch : public QObject {
  public:
    explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kFrameWatchName);
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window manager that keeps the client where it was asked to be sends
        // no move: the first paint on screen is the other sign of a frame.
        const QEvent::Type type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint) &&
            FrameKnown(window_)) {
            window_.removeEventFilter(this);
            // After the event, not inside a paint.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    PlaceInTheMiddle(window_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

void CenterForm(QWidget& window) {
    PlaceInTheMiddle(window);
    if (!FrameKnown(window) &&
        window.findChild<QObject*>(kFrameWatchName, Qt::FindDirectChildrenOnly) == nullptr)
        new FrameWatch(window);
}

}  // namespace piko
