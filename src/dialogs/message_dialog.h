// The one-button message dialog, the twin of the question dialog.
#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

namespace piko {

class AMessageDialog : public FormDialog {
    Q_OBJECT
  public:
    explicit AMessageDialog(QWidget* parent = nullptr);

  protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void btnOk_Click();

    QLabel* lbMessage_;
    QPushButton* btnOk_;
};

// Sets MessageText and shows the dialog modally until the player closes it.
void ShowMessageDialog(const QString& text);

}  // namespace piko
