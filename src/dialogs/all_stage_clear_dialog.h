// The dialog that congratulates the player once every stage of a set is cleared.
#pragma once

#include <QString>

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace piko {

// The stage set's name for the dialog: the file name without its folders and
// without the part from the last "." of the path on.
QString StageSetBaseName(const QString& path);

class AllStageClearDialog : public FormDialog {
    Q_OBJECT
  public:
    explicit AllStageClearDialog(QWidget* parent = nullptr);

    // Keeps the base name of `path` for the next showing.
    void SetFilename(const QString& path);

  protected:
    // Every showing names the set afresh, so one showing never keeps the name
    // of an earlier one.
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void btnOk_Click();

    QString stageSetName_;
    QLabel* image1_;
    QLabel* label1_;
    QTextEdit* txtMessage_;
    QPushButton* btnOk_;
};

// Shows the dialog modally, naming the set by the base name of `stageFile`.
void ShowAllStageClearDialog(const QString& stageFile);

}  // namespace piko
