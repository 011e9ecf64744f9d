#include "dialogs/compact_text_box.h"

#include <QFontInfo>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace piko::compact_text_box {

void Configure(QTextEdit& box) {
    box.setReadOnly(true);
    box.setAcceptRichText(false);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setLineWrapMode(QTextEdit::WidgetWidth);
    box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The player reaches the box with Tab and leaves it with Tab.
    box.setTabChangesFocus(true);
    box.setFocusPolicy(Qt::StrongFocus);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.document()->setDocumentMargin(2);
}

void SetText(QTextEdit& box, const QString& text) {
    // The last line's break would open an empty line below it.
    box.setPlainText(text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text);
    // The CJK face's natural line gap would push the last lines out of the
    // designed box; one pixel of lead above the em is enough to read.
    QTextBlockFormat format;
    format.setLineHeight(QFontInfo(box.font()).pixelSize() + 1, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(box.document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    box.moveCursor(QTextCursor::Start);
}

}  // namespace piko::compact_text_box
