// Drives a modal dialog from inside its own event loop, as a player would.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace piko::testing {

// Runs `action` on the dialog once exec() has started its loop and the dialog
// has become the active window (access keys and the focus need that).
inline void OnModal(std::function<void(QWidget&)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (!QTest::qWaitForWindowActive(modal)) QWARN("the dialog never became active");
        action(*modal);
    });
}

// Shows a dialog without a modal loop and waits until it has the focus.
// A dialog's control by its object name (the control's name in the design).
template <class Control>
Control* Child(QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
}

inline bool ShowActive(QWidget& dialog) {
    dialog.show();
    return QTest::qWaitForWindowActive(&dialog);
}

// A key goes to the widget with the focus, as from the keyboard.
inline void PressKey(QWidget& modal, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &modal) target = &modal;
    QTest::keyClick(target, key, modifiers);
}

// Closes a dialog that a failing test left open, so that the test fails
// instead of hanging.
class ModalWatchdog {
  public:
    ModalWatchdog() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired_ = true;
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        timer_.start(5000);
    }
    bool fired() const { return fired_; }

  private:
    QTimer timer_;
    bool fired_ = false;
};

}  // namespace piko::testing
