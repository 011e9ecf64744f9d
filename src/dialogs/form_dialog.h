// A dialog that loads itself afresh each time it is shown: Form_Load runs
// before the showing is painted, so no showing keeps what an earlier one set.
#pragma once

#include <QDialog>
#include <QShowEvent>

namespace piko {

class FormDialog : public QDialog {
  public:
    using QDialog::QDialog;

  protected:
    virtual void Form_Load() = 0;

    void showEvent(QShowEvent* event) override {
        if (!event->spontaneous()) Form_Load();
        QDialog::showEvent(event);
    }
};

}  // namespace piko
