// Closing the game in the middle of every kind of pause: the settings are
// written exactly once, nothing of the interrupted work goes on, and every
// file stays whole.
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

class CloseInPause : public testing::TestWithParam<std::tuple<PauseCase, Closer>> {};

TEST_P(CloseInPause, WritesTheSettingsOnceAndStopsThere) {
    const auto& [pause, closer] = GetParam();
    SimGame g({OneStepHome(), Runway()});
    g.game.TitlePhase = 2;
    g.SetBest(1, 3);
    ASSERT_TRUE(WriteFile(g.LogPath(1), kOldLog));
    const FileSnapshot before = Snapshot(g.dir.path());

    g.host.At(0, [&] { pause.start(g); });
    g.host.At(pause.closeAt, [&] {
        if (closer == Closer::CloseBox) g.game.Form_Unload();
        g.game.MenuExit_Click();
    });
    EXPECT_THROW(g.host.RunUntil(60000), ProgramEnded);

    EXPECT_EQ(g.host.endCount, 1);
    EXPECT_EQ(g.store.syncCount, 1);
    std::vector<RecordingSettingsStore::Write> general;
    for (const auto& w : g.store.writes)
        if (w.section == "general") general.push_back(w);
    EXPECT_EQ(general, g.GeneralEntries(QString::number(g.game.CurrentStage), "off"));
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
    {"Celebration",
     [](SimGame& g) {
         g.Load(1);
         g.host.At(1000, [&g] { g.Apply(3, Forward1, 0); });
     },
     4000,
     [](SimGame& g) {
         EXPECT_TRUE(g.host.TextsOf("message").empty());
         EXPECT_EQ(g.game.CurrentStage, 1);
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
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Closer::CloseBox ? "_CloseBox"
                                                                                 : "_ExitItem");
                         });

}  // namespace
}  // namespace piko
