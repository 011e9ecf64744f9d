// The borderless title screen, shown at start-up and from the About item.
#pragma once

#include <QTimer>
#include <cstdint>

#include "dialogs/form_dialog.h"

class QLabel;

namespace piko {

class TitleDialog : public FormDialog {
    Q_OBJECT
  public:
    // `titlePhase` is the program-wide title phase: 0 showing at start-up,
    // 1 closed, 2 running. The dialog only ever moves it from 0 to 1.
    explicit TitleDialog(int16_t& titlePhase, QWidget* parent = nullptr);

  protected:
    void Form_Load() override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Form_KeyDown();
    void Image1_Click();
    void Timer1_Timer();
    void CloseTitle();

    int16_t& titlePhase_;
    QLabel* image1_;
    QTimer* timer1_ = nullptr;
    bool pressed_ = false;
};

}  // namespace piko
