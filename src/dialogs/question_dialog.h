// The yes/no dialog behind AskQuestion.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace piko {

class AQuestionDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AQuestionDialog(QWidget* parent = nullptr);

    QPushButton* yesButton() const { return btnYes_; }
    QPushButton* noButton() const { return btnNo_; }
    QLabel* messageLabel() const { return lbMessage_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void btnYes_Click();
    void btnNo_Click();

    QLabel* imgQuestion_;
    QLabel* lbMessage_;
    QPushButton* btnYes_;
    QPushButton* btnNo_;
};

}  // namespace piko
