// The yes/no dialog behind AskQuestion.
#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

namespace piko {

class AQuestionDialog : public FormDialog {
    Q_OBJECT
  public:
    explicit AQuestionDialog(QWidget* parent = nullptr);

  protected:
    // Reads the shared caption and message, so both must be set before the dialog is shown.
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void btnYes_Click();
    // Writes no answer; the 0 from Form_Load stands.
    void btnNo_Click();

    QLabel* lbMessage_;
    QPushButton* btnYes_;
    QPushButton* btnNo_;
};

}  // namespace piko
