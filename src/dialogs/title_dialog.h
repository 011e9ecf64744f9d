// The borderless title screen, shown at start-up and from the About item.
#pragma once

#include <QDialog>
#include <QTimer>
#include <cstdint>

class QLabel;

namespace piko {

class TitleDialog : public QDialog {
    Q_OBJECT
  public:
    // `titlePhase` is the program-wide title phase: 0 showing at start-up,
    // 1 closed, 2 running. The dialog only ever moves it from 0 to 1.
    explicit TitleDialog(int16_t& titlePhase, QWidget* parent = nullptr);

    // The 3000 ms timer, so that a test can check it and fire it at will.
    QTimer& timerForTest() { return timer1_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Form_KeyDown();
    void Image1_Click();
    void Timer1_Timer();
    void CloseTitle();

    int16_t& titlePhase_;
    QLabel* image1_;
    QTimer timer1_;
    bool pressed_ = false;
};

}  // namespace piko
