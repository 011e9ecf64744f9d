// The program-wide font: one that holds the Japanese glyphs of every caption.
#pragma once

class QApplication;

namespace piko {

void UseJapaneseFont(QApplication& app);

}  // namespace piko
