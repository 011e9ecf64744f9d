// The Start item and the help menu.
#include "input_fixture.h"
#include "stages/stage_file.h"

namespace piko {
namespace {

// The tests compare the recorded text whole, so this must match the game's wording character for
// character.
const QString kRestartQuestion = QStringLiteral("もう一度最初からやりなおしますか？");
const QString kSaveQuestion = QStringLiteral("保存しますか？");

class MenuTest : public InputTest {
  protected:
    // One card played on cat 0, so that a fresh load shows.
    void PlayOneCard() {
        // Dealing overwrites whatever kind slot 0 held, so the result doesn't depend on the hand
        // the game dealt. Forward1 then takes cat 0 from cell 27 to 28 and the turn count to 1,
        // two values a reload visibly resets.
        Deal(0, Forward1);
        ASSERT_TRUE(game.Command_MouseDown(0));
        game.Field_Click(kCat0Cell);
        ASSERT_EQ(game.TurnCount, 1);
    }
};

// The parameter is the scripted answer, 0 for No and 1 for Yes. Each TEST_P runs once with either,
// and the expected values branch on it.
class StartAnsweredTest : public MenuTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(StartAnsweredTest, StartInPlayPausesTheBoardWhileItAsks) {
    const bool restart = GetParam() != 0;
    Start({StageWithPacingWanderer()});
    PlayOneCard();
    // Both snapshots come after the card is played, so that anything the move itself changes is
    // already in them and only time spent in the question could make a difference.
    const int16_t phase = game.AnimPhase;
    const Wanderer wanderer = game.board.wanderers[0];

    host.AnswerQuestion(GetParam(), 5000);  // ten ticks go by while the player thinks
    game.MenuStart_Click();
    EXPECT_EQ(host.TextsOf(QStringLiteral("question")), std::vector<QString>{kRestartQuestion});
    EXPECT_EQ(game.AnimPhase, phase);
    EXPECT_EQ(game.board.wanderers[0], wanderer);
    EXPECT_TRUE(game.Playing);
    EXPECT_EQ(game.Mode, PlayMode);
    // Yes loads the stage again: no turns and cat 0 back on 27. No keeps the turn already played:
    // one turn and cat 0 on 28.
    EXPECT_EQ(game.TurnCount, restart ? 0 : 1);
    EXPECT_EQ(CatCell(0), restart ? kCat0Cell : kCat0Cell + 1);
}

// A card selected before Start (F2) belongs to the old attempt.
TEST_P(StartAnsweredTest, ARestartGivesUpTheSelectedCard) {
    const bool restart = GetParam() != 0;
    Start({SimpleStage()});
    Deal(1, Forward1);
    ASSERT_TRUE(game.Command_MouseDown(1));
    host.AnswerQuestion(GetParam());
    game.MenuStart_Click();

    // The click shows whether slot 1 is still selected. After No it plays Forward1 and cat 0 goes
    // from 27 to 28; after Yes nothing is selected, so the cat stays on 27 and no turn counts.
    game.Field_Click(kCat0Cell);
    EXPECT_EQ(game.TurnCount, restart ? 0 : 1);
    EXPECT_EQ(CatCell(0), restart ? kCat0Cell : kCat0Cell + 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, StartAnsweredTest, ::testing::Values<int16_t>(0, 1),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

TEST_F(MenuTest, StartOnAPausedBoardAsksNothing) {
    Start({SimpleStage()});
    PlayOneCard();
    // This answers the question the stage number item asks because a turn has been played. It is
    // the single one counted below, so Start must add none.
    host.AnswerQuestion(1);
    host.AnswerInput(QString());  // the stage-number box cancelled: the board stays paused
    game.MenuStageNo_Click();
    ASSERT_FALSE(game.Playing);

    game.MenuStart_Click();
    EXPECT_EQ(host.TextsOf(QStringLiteral("question")).size(), 1u);
    EXPECT_EQ(game.TurnCount, 0);
    EXPECT_TRUE(game.Playing);
}

TEST_F(MenuTest, StartInEditModeDecliningTheSaveWritesNothing) {
    Start({SimpleStage()}, 1, true);
    game.obj_Click(Wall);
    game.Field_Click(kEmptyFloor);
    // Read after the wall is placed, so the comparison covers exactly what Start does to the file.
    const QByteArray before = FileBytes(path);

    host.AnswerQuestion(0);
    game.MenuStart_Click();
    EXPECT_EQ(host.TextsOf(QStringLiteral("question")), std::vector<QString>{kSaveQuestion});
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(game.Mode, PlayMode);
    EXPECT_FALSE(game.editorEnabled);
    // Declining drops the edit from the board as well as keeping it from the file: the cell is
    // floor again when play begins.
    EXPECT_EQ(game.board.cells[kEmptyFloor].code, Floor);
    EXPECT_TRUE(game.Playing);
}

TEST_F(MenuTest, StartInEditModeSavesUnderTheTypedNumberAndPlaysThatStage) {
    Start({SimpleStage()}, 1, true);
    game.obj_Click(Wall);
    game.Field_Click(kEmptyFloor);
    // The set holds one stage and stage 1 is loaded, so saving under 12 shows that the typed
    // number decides both where the record goes and which stage is played.
    game.txtStage = QStringLiteral("12");

    host.AnswerQuestion(1);
    game.MenuStart_Click();
    // Reading the record back from disk checks the save on its own, apart from the board in
    // memory. The status is asserted before the decoded stage is used.
    const DecodedRecord saved = DecodeRecord(ReadStageRecord(path, 12).bytes);
    ASSERT_EQ(saved.status, RecordStatus::Ok);
    EXPECT_EQ(saved.stage.codes[kEmptyFloor], Wall);
    EXPECT_EQ(game.CurrentStage, 12);
    EXPECT_EQ(game.Mode, PlayMode);
    EXPECT_TRUE(game.WindowCaption.startsWith(QStringLiteral("ピコタルン #12: ")));
    EXPECT_EQ(game.board.cells[kEmptyFloor].code, Wall);
    EXPECT_TRUE(game.Playing);
}

TEST_F(MenuTest, TheStageNumberItemClearsModifiedWhateverTheAnswer) {
    Start({SimpleStage()}, 1, true);
    game.obj_Click(Wall);
    game.Field_Click(kEmptyFloor);
    const QByteArray before = FileBytes(path);

    // Two answers are queued in the order they are needed: No to the question, then a null string
    // that cancels the number box.
    host.AnswerQuestion(0);
    host.AnswerInput(QString());
    game.MenuStageNo_Click();
    EXPECT_FALSE(game.Modified);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(game.Mode, PlayMode);
    // The cancelled box loads nothing: the edited board stays, and can be played.
    EXPECT_EQ(game.board.cells[kEmptyFloor].code, Wall);
    EXPECT_TRUE(game.Playing);

    host.AnswerQuestion(0);  // a live board: Start asks before it starts again
    game.MenuStart_Click();
    // The list also holds the question asked by the stage number item, so only the last entry
    // belongs to Start.
    EXPECT_EQ(host.TextsOf(QStringLiteral("question")).back(), kRestartQuestion);
}

// About and the greeting stop the board while they show and leave it live.
struct HelpDialogCase {
    // A member function pointer lets the same two tests drive both menu items. The shownKind text
    // is the key under which the host records what that item shows.
    const char* name;
    void (Game::*handler)();
    const char* shownKind;
};

class HelpDialogTest : public MenuTest, public ::testing::WithParamInterface<HelpDialogCase> {};

TEST_P(HelpDialogTest, TheBoardStandsStillWhileItShowsAndIsLiveAfterwards) {
    Start({StageWithPacingWanderer()});
    // Both delays are set because each item waits on its own kind of window. Five seconds is ten
    // ticks, enough for a board left running to show it.
    host.titleKeyMs = 5000;
    host.dialogCloseMs = 5000;
    const int16_t phase = game.AnimPhase;
    const Wanderer wanderer = game.board.wanderers[0];
    const QString kind = QString::fromLatin1(GetParam().shownKind);
    // Counted beforehand because the game shows a title when it starts; the item must add exactly
    // one entry to whatever is there.
    const size_t shownBefore = host.TextsOf(kind).size();

    (game.*GetParam().handler)();
    EXPECT_EQ(host.TextsOf(kind).size(), shownBefore + 1);
    EXPECT_EQ(game.AnimPhase, phase);
    EXPECT_EQ(game.board.wanderers[0], wanderer);
    EXPECT_TRUE(game.Playing);
    EXPECT_EQ(game.TitlePhase, GameRunning);

    // The Playing flag alone would not prove that ticks reach the board again. Five ticks must
    // change both the phase and the wanderer's cell; a run length that brought either back to its
    // old value would fail on a live board.
    host.RunFor(2500);
    EXPECT_NE(game.AnimPhase, phase);
    EXPECT_NE(game.board.wanderers[0].cell, wanderer.cell);
}

TEST_P(HelpDialogTest, APausedBoardIsLiveAfterwards) {
    Start({SimpleStage()});
    host.titleKeyMs = 0;
    // Paused by hand, so a handler that merely put the former state back would fail: both items
    // must leave the board live.
    game.Playing = false;
    (game.*GetParam().handler)();
    EXPECT_TRUE(game.Playing);
}

INSTANTIATE_TEST_SUITE_P(Items, HelpDialogTest,
                         ::testing::Values(HelpDialogCase{"About", &Game::MenuAbout_Click, "title"},
                                           HelpDialogCase{"Greeting", &Game::MenuMessage_Click,
                                                          "greeting"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, HowToPlayOpensThePageBesideTheProgramWithoutPausing) {
    Start({SimpleStage()});
    // Set after the start, so the path has to be built from the folder as it is when the item is
    // clicked.
    host.programFolder = QStringLiteral("/usr/games/pikotaru");
    game.MenuHowToPlay_Click();
    EXPECT_EQ(host.TextsOf(QStringLiteral("document")),
              std::vector<QString>{QStringLiteral("/usr/games/pikotaru/help/pikotaru.htm")});
    EXPECT_TRUE(game.Playing);
}

}  // namespace
}  // namespace piko
