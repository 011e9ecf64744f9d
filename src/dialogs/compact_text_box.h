// The read-only multi-line text boxes of the dialogs: no scroll bars, and lines
// set close enough that the designed box holds the whole text.
#pragma once

#include <QString>

class QTextEdit;

namespace piko::compact_text_box {

void Configure(QTextEdit& box);
// Shows `text` (lines broken at LF) with the box's compact line spacing; a
// break after the last line opens no empty line.
void SetText(QTextEdit& box, const QString& text);

}  // namespace piko::compact_text_box
