// The values and procedures that every window shares: the yes/no question
// and centring a window on the screen.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace piko {

// The dialogs read their texts from here and leave the answer here.
extern QString MessageText;
extern QString QuestionCaption;
extern int16_t QuestionAnswer;  // 1 yes, 0 no

inline constexpr int kTwipsPerPixel = 15;

// Shows the yes/no dialog modally, with no owner; 1 for yes, 0 otherwise.
int16_t AskQuestion(const QString& message, const QString& caption);

// Moves the window so that its outer frame sits in the middle of its screen.
void CenterForm(QWidget& window);

// The left (or top) edge, in twips, of a window of `windowTwips` centred on a
// screen of `screenTwips`; an odd difference drops its half toward zero.
int CenteredEdgeTwips(int screenTwips, int windowTwips);

}  // namespace piko
