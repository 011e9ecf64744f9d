// Closing the game in the middle of every kind of pause: the settings are
// written exactly once, nothing of the interrupted work goes on, every file
// stays whole, and what a clear has earned is already stored.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "file_snapshot.h"
#include "system_stages.h"

namespace piko {
namespace {

const QByteArray kOldLog = "3\r\n12291\r\n12291\r\n12288\r\n";

struct PauseCase {
    const char* name;
    // Starts the work whose pause the close falls into. The close comes at `closeAt`
    // and, like any event, is handled when the game next lets events through.
    std::function<void(SimGame&)> start;
    int64_t closeAt;
    // What the interrupted work must not have done afterwards.
    std::function<void(SimGame&)> check;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

enum class Closer { CloseBox, ExitItem };

void PrintTo(Closer c, std::ostream* os) {
    *os << (c == Closer::CloseBox ? "close box" : "Exit");
}

// Stage 1 with a best of 3 and its log; the game is past its title.
void PrepareGame(SimGame& g) {
    g.game.TitlePhase = GameRunning;
    g.SetBest(1, 3);
    ASSERT_TRUE(WriteFile(g.LogPath(1), kOldLog));
}

std::function<void()> CloseBy(Closer closer, Game& game) {
    return [closer, &game] {
        if (closer == Closer::CloseBox) game.Form_Unload();
        game.MenuExit_Click();
    };
}

// The game ran until the close ended it, and the general entries were written once.
void ExpectEndedOnce(SimGame& g, SimHost& host) {
    EXPECT_THROW(host.RunUntil(60000), ProgramEnded);
    EXPECT_EQ(host.endCount, 1);
    std::vector<RecordingSettingsStore::Write> general;
    for (const auto& w : g.store.writes)
        if (w.section == "general") general.push_back(w);
    const auto expected = g.GeneralEntries(QString::number(g.game.CurrentStage), "off");
    EXPECT_EQ(general, expected);
    ASSERT_FALSE(g.store.batches.empty());
    EXPECT_EQ(g.store.batches.back(), expected);
}

template <typename Case>
std::string CaseName(const testing::TestParamInfo<std::tuple<Case, Closer>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Closer::CloseBox ? "_CloseBox" : "_ExitItem");
}

class CloseInPause : public testing::TestWithParam<std::tuple<PauseCase, Closer>> {};

TEST_P(CloseInPause, WritesTheSettingsOnceAndStopsThere) {
    const auto& [pause, closer] = GetParam();
    SimGame g({OneStepHome(), Runway()});
    PrepareGame(g);
    const FileSnapshot before = Snapshot(g.dir.path());

    g.host.At(0, [&] { pause.start(g); });
    g.host.At(pause.closeAt, CloseBy(closer, g.game));
    ExpectEndedOnce(g, g.host);
    // Nothing was cleared, so neither the best nor its log changed.
    EXPECT_EQ(g.Setting(g.stageFile, "1"), "3");
    EXPECT_EQ(Snapshot(g.dir.path()), before);
    pause.check(g);
}

const PauseCase kPauses[] = {
    {"Step",
     [](SimGame& g) {
         g.Load(2);
         g.host.At(1000, [&g] { g.Apply(0, Forward3); });
     },
     1100,
     [](SimGame& g) {
         // The close waits for the next pause, after the second step; the third never comes.
         EXPECT_EQ(g.CellOf(0), CellAt(5, 3));
         EXPECT_EQ(g.game.TurnCount, 0);
     }},
    // A close that is already waiting runs as the banner's pause begins.
    {"Banner", [](SimGame& g) { g.Load(1); }, 0,
     [](SimGame& g) {
         EXPECT_FALSE(g.game.Playing);
         EXPECT_EQ(g.host.now(), 0);
     }},
    {"DeathPicture",
     [](SimGame& g) {
         g.Load(2);
         g.host.At(1000, [&g] { g.Apply(1, Forward2); });
     },
     1250,
     [](SimGame& g) {
         EXPECT_EQ(g.ShownAt(CellAt(2, 3)), Picture::dead(Killed));
         EXPECT_TRUE(g.host.TextsOf("question").empty());
     }},
    {"Replay",
     [](SimGame& g) {
         g.Load(1);
         g.host.At(1000, [&g] { g.game.MenuReplayRecord_Click(); });
     },
     2600,
     [](SimGame& g) {
         // The replay's banner ends at 2000; its first move is under way.
         EXPECT_TRUE(g.game.Busy);
         EXPECT_EQ(g.game.CurrentStage, 1);
         EXPECT_TRUE(g.host.TextsOf("message").empty());
     }},
};

INSTANTIATE_TEST_SUITE_P(Pauses, CloseInPause,
                         testing::Combine(testing::ValuesIn(kPauses),
                                          testing::Values(Closer::CloseBox, Closer::ExitItem)),
                         CaseName<PauseCase>);

// The pauses of a clear of stage 1 in one turn: the card at 1000, the
// celebration from 1500 to 9500, the message at 9500 (closed at once), then
// stage 2's banner from 9500 to 10500.
struct ClearPause {
    const char* name;
    int64_t closeAt;  // -1: while the message shows
    int16_t stageAtTheEnd;
    size_t messages;
    const char* reachedEntry;  // "" while stage 2 is not yet loaded
};

void PrintTo(const ClearPause& c, std::ostream* os) {
    *os << c.name;
}

const ClearPause kClearPauses[] = {
    {"CelebrationFrame", 4000, 1, 0, ""},
    {"Message", -1, 1, 1, ""},
    // The close is handled as the banner's pause begins.
    {"NextStageBanner", 9500, 2, 1, "2"},
};

// Player events wait while a modal dialog shows: this host closes the game
// from inside the message dialog.
class CloseInMessageHost : public SimHost {
  public:
    std::function<void()> closeInMessage;
    void ShowMessageDialog(const QString& text) override {
        SimHost::ShowMessageDialog(text);
        if (closeInMessage) closeInMessage();
    }
};

class CloseInAClear : public testing::TestWithParam<std::tuple<ClearPause, Closer>> {};

TEST_P(CloseInAClear, KeepsTheNewBestItsLogAndTheStageReached) {
    const auto& [pause, closer] = GetParam();
    SimGame g({OneStepHome(), Runway()});
    CloseInMessageHost host;
    g.game.Rebind(host, g.store);
    host.Attach(g.game);
    PrepareGame(g);

    host.At(0, [&] { g.Load(1); });
    host.At(1000, [&] { g.Apply(3, Forward1, 0); });
    if (pause.closeAt < 0)
        host.closeInMessage = CloseBy(closer, g.game);
    else
        host.At(pause.closeAt, CloseBy(closer, g.game));
    ExpectEndedOnce(g, host);

    EXPECT_EQ(g.game.CurrentStage, pause.stageAtTheEnd);
    EXPECT_EQ(g.game.bannerVisible, pause.stageAtTheEnd == 2);
    EXPECT_EQ(g.Setting(g.stageFile, "1"), "1");
    EXPECT_EQ(FileBytes(g.LogPath(1)),
              "1\r\n" + QByteArray::number(MoveLogEntry{3, 0, Forward1}.value()) + "\r\n");
    EXPECT_EQ(g.Setting(g.stageFile, "stage"), pause.reachedEntry);
    EXPECT_EQ(host.TextsOf("message"),
              std::vector<QString>(pause.messages, "ステージクリア!!\r新記録です!!"));
}

INSTANTIATE_TEST_SUITE_P(Pauses, CloseInAClear,
                         testing::Combine(testing::ValuesIn(kClearPauses),
                                          testing::Values(Closer::CloseBox, Closer::ExitItem)),
                         CaseName<ClearPause>);

}  // namespace
}  // namespace piko
