#include "dialogs/all_stage_clear_dialog.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "assets/pictures.h"
#include "board/title.h"
#include "dialogs/compact_text_box.h"
#include "dialogs/dialog_layout.h"

namespace piko {

using dialog_layout::FromTwips;

namespace {

// The stored text; its one "*" marks where the stage set's name goes.
const QString& StoredMessage() {
    static const QString text = QStringLiteral(
        "あなたは、ピコタルンの世界 * の\r\n"
        "すべてのステージをクリアしました。\r\n"
        "でも、ピコタルンの世界はこれで終わりではありません。\r\n"
        "ピコタルンにはこんな楽しみかたもあるのです。\r\n"
        "\r\n"
        "■最短記録を更新する\r\n"
        "それぞれのステージの最短記録が残っています。\r\n"
        "[ゲーム]-[最短記録を再生]でじっくり研究して、\r\n"
        "記録を更新してください。\r\n"
        "\r\n"
        "■ピコタルンの世界を自分で作ってみる\r\n"
        "編集モードであなたのピコタルンの世界を作ってください。\r\n"
        "そしてあなたのピコタルンの世界で他のみなさんを\r\n"
        "楽しませてあげましょう。\r\n"
        "\r\n"
        "■他のピコタルンの世界を冒険する\r\n"
        "ピコタルンのホームページにアクセスしてみてください。\r\n"
        "きっと新しいピコタルンの世界があなたを待っています。\r\n");
    return text;
}

}  // namespace

QString StageSetBaseName(const QString& path) {
    // Folders end at a backslash, and on this platform at a slash as well.
    const qsizetype p =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))) + 1;
    // The last "." of the whole path, even one inside a folder's name.
    const qsizetype d = path.lastIndexOf(QLatin1Char('.')) + 1;
    // p and d count from 1, 0 for none. A file name with no "." of its own
    // keeps its whole name.
    if (d <= p) return path.mid(p);
    return path.mid(p, d - p - 1);
}

AllStageClearDialog::AllStageClearDialog(QWidget* parent)
    : FormDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QString::fromUtf8(kTitleUtf8));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::AllClearIcon())));
    setFixedSize(FromTwips(0, 0, 9120, 4080).size());

    image1_ = new QLabel(this);
    image1_->setGeometry(FromTwips(120, 120, 2400, 3840));
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setPixmap(QPixmap::fromImage(pictures::AllClearPicture()));

    btnOk_ = new QPushButton(QStringLiteral("OK"), this);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setGeometry(FromTwips(7800, 120, 1215, 375));
    btnOk_->setDefault(true);

    txtMessage_ = new QTextEdit(this);
    txtMessage_->setObjectName(QStringLiteral("txtMessage"));
    txtMessage_->setGeometry(FromTwips(2640, 360, 4935, 3615));
    compact_text_box::Configure(*txtMessage_);

    label1_ = new QLabel(QStringLiteral("おめでとう、全ステージクリア!!"), this);
    label1_->setGeometry(FromTwips(2640, 120, 3255, 255));
    label1_->setTextFormat(Qt::PlainText);

    setTabOrder(btnOk_, txtMessage_);

    connect(btnOk_, &QPushButton::clicked, this, &AllStageClearDialog::btnOk_Click);
}

void AllStageClearDialog::SetFilename(const QString& path) {
    stageSetName_ = StageSetBaseName(path);
}

void AllStageClearDialog::Form_Load() {
    QString message = StoredMessage();
    const qsizetype k = message.indexOf(QLatin1Char('*'));
    if (k >= 0) message = message.left(k) + stageSetName_ + message.mid(k + 1);
    compact_text_box::SetText(*txtMessage_, dialog_layout::DisplayLines(message));
    btnOk_->setFocus();
    CenterForm(*this);
}

void AllStageClearDialog::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Esc does nothing; the close box and OK close it.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void AllStageClearDialog::btnOk_Click() {
    close();
}

void ShowAllStageClearDialog(const QString& stageFile) {
    AllStageClearDialog dialog;
    dialog.SetFilename(stageFile);
    dialog.exec();
}

}  // namespace piko
