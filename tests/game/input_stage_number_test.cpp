// The stage-number item: which answers of its box start which stage.
#include "input_fixture.h"

namespace piko {
namespace {

// One scripted visit to the box: the answers are given in order, and `loads` is the stage that
// must be running afterwards. 0 can stand for none because stages count from 1.
struct StageNoCase {
    const char* name;
    int16_t reached;
    int16_t current;
    std::vector<const char*> answers;  // "" cancels
    int16_t loads;                     // 0: nothing is loaded
};

void PrintTo(const StageNoCase& c, std::ostream* os) {
    *os << c.name;
}

class StageNumberTest : public InputTest, public ::testing::WithParamInterface<StageNoCase> {};

TEST_P(StageNumberTest, AsksUntilTheAnswerIsAStageReached) {
    const StageNoCase& c = GetParam();
    SetReached(path, c.reached);
    Start(NumberedStages(6), c.current);
    Deal(0, TurnLeft);
    ASSERT_TRUE(game.Command_MouseDown(0));
    game.Field_Click(kCat0Cell);
    // With one turn played, the turn count tells the outcomes apart: a new game stands at 0, the
    // kept one still at 1.
    ASSERT_EQ(game.TurnCount, 1);

    host.AnswerQuestion(1);
    for (const char* answer : c.answers) host.AnswerInput(QString::fromUtf8(answer));
    game.MenuStageNo_Click();

    EXPECT_EQ(host.TextsOf(QStringLiteral("question")),
              std::vector<QString>{QStringLiteral("ステージ番号を指定して開始しますか？")});
    const QString box =
        QStringLiteral("ステージ番号(1-%1)を入力してください。|%2").arg(c.reached).arg(c.current);
    // The box opens once for each answer with the same range and default: {"7", "0", "abc", "3"}
    // gives four equal texts, so a refused answer does not become the next default.
    EXPECT_EQ(host.TextsOf(QStringLiteral("input")), std::vector<QString>(c.answers.size(), box));
    if (c.loads) {
        EXPECT_EQ(game.CurrentStage, c.loads);
        // arg fills both %1 marks, so the number and the stage's own name must agree: 3 gives "#3:
        // stage 3".
        EXPECT_TRUE(
            game.WindowCaption.startsWith(QStringLiteral("ピコタルン #%1: stage %1").arg(c.loads)));
        EXPECT_EQ(game.TurnCount, 0);
        EXPECT_TRUE(game.Playing);
    } else {
        EXPECT_EQ(game.CurrentStage, c.current);
        EXPECT_EQ(game.TurnCount, 1);
        EXPECT_FALSE(game.Playing);  // the old game stays, paused
    }
    EXPECT_EQ(game.Mode, PlayMode);
}

// Halves round to the even neighbour: 2.5 starts stage 2 and 3.5 stage 4, while 0.5 becomes 0 and
// is refused. "1 2" reads as 12, which is above 5. In the last row the box itself proposes 4 with
// only 2 stages reached, and that answer is refused like any other number out of range.
INSTANTIATE_TEST_SUITE_P(
    Answers, StageNumberTest,
    ::testing::Values(
        StageNoCase{"OutOfRangeAndTextAreAskedAgain", 5, 1, {"7", "0", "abc", "3"}, 3},
        StageNoCase{"BlanksAroundAreIgnored", 5, 1, {" 4 "}, 4},
        StageNoCase{"BlanksInsideAreIgnored", 5, 1, {"1 2", ""}, 0},
        StageNoCase{"AHalfGoesToTheEvenStage", 5, 1, {"2.5"}, 2},
        StageNoCase{"AHalfBelowOneIsAskedAgain", 5, 1, {"0.5", "3.5"}, 4},
        StageNoCase{"TrailingTextIsIgnored", 5, 1, {"3rd"}, 3},
        StageNoCase{"SixDigitsAreAskedAgain", 5, 1, {"123456", "5"}, 5},
        StageNoCase{"CancelAfterTwoRefusalsKeepsTheStage", 5, 2, {"7", "0", ""}, 0},
        StageNoCase{"CancelAtOnceLoadsNothing", 5, 2, {""}, 0},
        StageNoCase{"WithOneStageReachedOnlyOneIsAccepted", 1, 1, {"2", "1.4"}, 1},
        StageNoCase{"ADefaultAboveTheReachedStageIsRefused", 2, 4, {"4", ""}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored stages below 1 count as stage 1, so the box offers a range that has a stage.
TEST_F(InputTest, StagesStoredBelowOneOfferStageOne) {
    SetReached(path, -5);
    // -5 is both the stage reached and the one to start from. Both have to be raised to 1, as the
    // range and the default in the box show.
    Start(NumberedStages(3), -5);
    EXPECT_TRUE(game.WindowCaption.startsWith(QStringLiteral("ピコタルン #1: stage 1")));
    host.AnswerQuestion(1);
    host.AnswerInput(QStringLiteral("1"));
    game.MenuStageNo_Click();
    EXPECT_EQ(host.TextsOf(QStringLiteral("input")),
              std::vector<QString>{QStringLiteral("ステージ番号(1-1)を入力してください。|1")});
    EXPECT_EQ(game.CurrentStage, 1);
    EXPECT_TRUE(game.Playing);
}

}  // namespace
}  // namespace piko
