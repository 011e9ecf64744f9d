// The greeting from the makers of the game.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace piko {

class ATorumoroDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ATorumoroDialog(QWidget* parent = nullptr);

    // The greeting with its CR LF line ends.
    static const QString& GreetingText();

    QTextEdit* textBox() const { return text1_; }
    QPushButton* okButton() const { return btnOk_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void btnOk_Click();

    QTextEdit* text1_;
    QPushButton* btnOk_;
    QLabel* image1_;
};

// Shows the greeting modally until the player presses OK.
void ShowGreetingDialog();

}  // namespace piko
