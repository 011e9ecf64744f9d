// The one-button message dialog, the twin of the question dialog.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace piko {

class AMessageDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AMessageDialog(QWidget* parent = nullptr);

    QPushButton* okButton() const { return btnOk_; }
    QLabel* messageLabel() const { return lbMessage_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void btnOk_Click();

    QLabel* imgQuestion_;
    QLabel* lbMessage_;
    QPushButton* btnOk_;
};

// Sets MessageText and shows the dialog modally until the player closes it.
void ShowMessageDialog(const QString& text);

}  // namespace piko
