// The dialog that congratulates the player once every stage of a set is cleared.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;

namespace piko {

// The stage set's name for the dialog: the file name without its folders and
// without the part from the last "." of the path on.
QString StageSetBaseName(const QString& path);

class AllStageClearDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AllStageClearDialog(QWidget* parent = nullptr);

    // Keeps the base name of `path` for the next showing.
    void SetFilename(const QString& path);

    // The message with its CR LF line ends, as loaded for this showing.
    const QString& messageText() const { return message_; }
    QTextEdit* messageBox() const { return txtMessage_; }
    QPushButton* okButton() const { return btnOk_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void btnOk_Click();

    QString stageSetName_;
    QString message_;
    QLabel* image1_;
    QLabel* label1_;
    QTextEdit* txtMessage_;
    QPushButton* btnOk_;
};

// Shows the dialog modally, naming the set by the base name of `stageFile`.
void ShowAllStageClearDialog(const QString& stageFile);

}  // namespace piko
