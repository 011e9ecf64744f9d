// The greeting from the makers of the game.
#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace piko {

class ATorumoroDialog : public FormDialog {
    Q_OBJECT
  public:
    explicit ATorumoroDialog(QWidget* parent = nullptr);

    // The greeting with its CR LF line ends.
    static const QString& GreetingText();

  protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void btnOk_Click();

    QTextEdit* text1_;
    QPushButton* btnOk_;
    QLabel* image1_;
};

// Shows the greeting modally until the player presses OK.
void ShowGreetingDialog();

}  // namespace piko
