// The stage source format: what it builds, and the errors the compiler reports.
#include "stage_text.h"

#include <gtest/gtest.h>

namespace piko {
namespace {

// Each row is 12 cells and a newline, so text offsets step by 13 per row while cell numbers step
// by 12: goal 1 at row 1, column 3 is character 16 here but cell 15 in the parsed stage. The map
// shows no W, so a cats line has to place that cat with '@'.
const char kMap[] =
    "############\n"
    "#K.1#......#\n"
    "#Y.2#......#\n"
    "#..3#......#\n"
    "#..4#......#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#..........#\n"
    "#.........C#\n"
    "############\n";

// Row r, column c of the map text is character 13 * r + c. W stands on (3,1).
const QString kCats = QStringLiteral("cats: K> Yv W@3,1^ C<\n");

QString Stage(const QString& header, const QString& map, const QString& tail) {
    return header + "\n" + map + tail;
}

TEST(StageText, BuildsCellsCatsAndWanderers) {
    const StageTextResult r =
        ParseStageText(Stage("; a comment\nstage: ならんでゴール", kMap,
                             "cats: K> Yv W@3,1^ C<\nblue: 6,5>\nred: 7,2v 8,8<\n"));
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(r.ok()) << r.errors.front().message.toStdString();
    ASSERT_EQ(r.stages.size(), 1u);
    const StageData& s = r.stages[0].stage;
    EXPECT_EQ(r.stages[0].line, 2);
    EXPECT_EQ(s.caption, QStringLiteral("ならんでゴール"));
    // Cells count 12 * row + column: K at (1,1) is 13, C at (10,10) is 130 and the blue wanderer
    // at 6,5 is 77.
    EXPECT_EQ(s.codes[0], Wall);
    EXPECT_EQ(s.codes[15], GoalOf(0));
    EXPECT_EQ(s.codes[13], Floor);  // under cat K
    EXPECT_EQ(s.cats[0], (Cat{13, Right}));
    EXPECT_EQ(s.cats[1], (Cat{25, Down}));
    EXPECT_EQ(s.cats[2], (Cat{37, Up}));  // placed with '@' on the floor the map shows
    EXPECT_EQ(s.cats[3], (Cat{130, Left}));
    EXPECT_EQ(s.wanderers[0], (Wanderer{77, Right, BlueWanderer}));
    EXPECT_EQ(s.wanderers[1], (Wanderer{86, Down, RedWanderer}));
    EXPECT_EQ(s.wanderers[2], (Wanderer{104, Left, RedWanderer}));
    EXPECT_FALSE(s.wanderers[3].present());
}

// The hole replaces the letter K in the map, so the cats line must place K with '@' too.
TEST(StageText, ACatMayStartOnAGoalOrAHole) {
    QString map = kMap;
    map.replace(14, 1, "o");  // a hole where K stood
    const StageTextResult r = ParseStageText(Stage("stage: x", map, "cats: K@1,1> Yv W@1,3^ C<\n"));
    ASSERT_TRUE(r.ok()) << r.errors.front().message.toStdString();
    EXPECT_EQ(r.stages[0].stage.codes[13], Hole);
    EXPECT_EQ(r.stages[0].stage.cats[2].cell, 15);  // on K's goal
}

// Errors in a map row carry that row's line, cat errors carry the cats line, 14, and faults of the
// stage as a whole, such as a lost goal or a wanderer on a wall, carry the stage line, 1.
TEST(StageText, ReportsErrorsWithTheirLines) {
    QString badChar = kMap;
    badChar.replace(15, 1, "x");
    QString shortRow = kMap;
    shortRow.remove(15, 1);
    QString noGoal = kMap;
    // Character 55 is 13 * 4 + 3, the goal '4' in row 4.
    noGoal.replace(55, 1, ".");
    struct Case {
        QString text;
        int line;
        const char* words;
    } cases[] = {
        {Stage("stage: x", badChar, kCats), 3, "unknown map character 'x'"},
        {Stage("stage: x", shortRow, kCats), 3, "has 11 cells"},
        {Stage("stage: x", kMap, "cats: K> Y> C>\n"), 14, "cat W is missing"},
        {Stage("stage: x", kMap, kCats).replace("#.........C#", "#..........#"), 14,
         "cat C is missing"},
        {Stage("stage: x", kMap, "cats: K> Y W@3,1> C>\n"), 14, "cat Y: expected a facing"},
        {Stage("stage: x", kMap, "cats: K> Y> W@12,0> C>\n"), 14, "after '@'"},
        {Stage("stage: x", noGoal, kCats), 1, "0 goals '4'"},
        {Stage("stage: ステージクリアです", kMap, kCats), 1, "16 bytes"},
        {Stage("stage: x", kMap, kCats + "blue: 0,0>\n"), 1, "cannot enter"},
        {Stage("stage: x", kMap, kCats + "red: 10,10<\n"), 1, "starts on a cat"},
        {Stage("stage: x", kMap, kCats + "green: 5,5>\n"), 15, "expected \"cats:\""},
        {"############\n", 1, "before the first \"stage:\""},
        {"stage: x\n#...\n", 1, "the map has 1 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const StageTextResult r = ParseStageText(c.text);
        ASSERT_FALSE(r.ok());
        // One error with the right line and words is enough; others may stand beside it.
        bool found = false;
        for (const StageTextError& e : r.errors)
            if (e.line == c.line && e.message.contains(QString::fromUtf8(c.words))) found = true;
        EXPECT_TRUE(found) << FormatError("stages.txt", r.errors.front()).toStdString();
    }
}

TEST(StageText, AnEmptySourceHasNoStage) {
    EXPECT_FALSE(ParseStageText("; nothing here\n").ok());
}

}  // namespace
}  // namespace piko
