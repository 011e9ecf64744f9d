#include "ui/application_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace piko {

void UseJapaneseFont(QApplication& app) {
    // The labels are sized for a 9 point face. Without any of these families the
    // platform's own font and its fallbacks stay in charge.
    const QStringList wanted = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                                QStringLiteral("IPAGothic"), QStringLiteral("TakaoGothic"),
                                QStringLiteral("VL Gothic")};
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        if (!installed.contains(family)) continue;
        QFont font(family);
        font.setPointSize(9);
        app.setFont(font);
        return;
    }
}

}  // namespace piko
