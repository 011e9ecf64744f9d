// The game on a simulated clock: a virtual time in milliseconds, the window's
// 500 ms timer as due ticks, scripted player events and scripted answers to
// every dialog. Nothing sleeps; a test of many seconds runs in microseconds.
//
//   SimHost host;  Game game(host, store);  host.Attach(game);
//   host.At(0, [&] { game.Field_Drop(cell, 2); });
//   host.AnswerQuestion(1, 300);       // "yes", 300 ms after the question shows
//   host.RunUntil(5000);
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/host.h"

namespace piko {

class Game;

// Thrown by EndProgram, so that a test can catch the end of the program.
struct ProgramEnded {};

// A dialog showed that the test did not script an answer for.
struct UnexpectedDialog : std::logic_error {
    using std::logic_error::logic_error;
};

class SimHost : public Host {
  public:
    static constexpr int kTickMs = 500;

    void Attach(Game& game) { game_ = &game; }

    int64_t now() const { return now_; }
    // The idle event loop up to time `t`: due ticks and player events run at their times.
    void RunUntil(int64_t t);
    void RunFor(int64_t ms) { RunUntil(now_ + ms); }
    // Runs player events and ticks that are already due, as when a handler returns.
    void RunDue();

    // A player event at absolute time `t` (it waits while a modal dialog is open).
    void At(int64_t t, std::function<void()> event);
    // The window's timer; it runs from the window's creation unless stopped here.
    void SetTimerRunning(bool running);

    // Scripted answers, used in order. `afterMs` is the player's thinking time,
    // during which the timer keeps ticking.
    void AnswerQuestion(int16_t answer, int afterMs = 0);
    void AnswerInput(const QString& text, int afterMs = 0);
    void AnswerFileDialog(std::optional<QString> path, int afterMs = 0);
    // How long the player takes to close the message dialogs, the all-stages-cleared
    // dialog and the greeting; and when a key closes the title (-1: never, at start-up
    // it then closes by itself after 3000 ms).
    int dialogCloseMs = 0;
    int titleKeyMs = -1;

    // What the game showed, in order.
    struct Shown {
        QString kind;  // "question", "message", "allcleared", "box", "title", "greeting",
                       // "input", "file", "document"
        QString text;
        int64_t at;
        QString caption = {};  // of the question, the message box and the input box
    };
    std::vector<Shown> shown;
    std::vector<QString> TextsOf(const QString& kind) const;
    int pauseCount = 0;
    int64_t pausedMs = 0;
    // Every pause the game took: when it began and how long it was.
    struct PauseTaken {
        int64_t at;
        int ms;
        bool operator==(const PauseTaken&) const = default;
    };
    std::vector<PauseTaken> pauses;
    // When the timer fires next.
    int64_t nextTickAt() const { return nextTick_; }
    // The timer's next tick `ms` from now: a search puts a saved timing back this way.
    void SetNextTickIn(int64_t ms) { nextTick_ = now_ + ms; }
    // Off for searches, which copy the host often: `shown` and `pauses` stay empty.
    bool keepRecords = true;
    // The player closes the window at the retry question instead of answering it:
    // the question ends the program (ProgramEnded) without the settings being saved.
    bool closeAtQuestion = false;
    int endCount = 0;
    QString programFolder = QStringLiteral("/opt/pikotaru");

    // Host
    void Pause(int ms) override;
    int16_t AskQuestion(const QString& message, const QString& caption) override;
    void ShowMessageDialog(const QString& text) override;
    void ShowAllStagesCleared(const QString& stageFile) override;
    void ShowMessageBox(const QString& text, const QString& caption) override;
    void ShowTitle(int16_t& titlePhase) override;
    void ShowGreeting() override;
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    std::optional<QString> ChooseStageFile(const QString& filter, const QString& preset) override;
    void OpenDocument(const QString& path) override;
    QString ProgramFolder() const override { return programFolder; }
    void CenterMainWindow() override {}
    [[noreturn]] void EndProgram() override;

  private:
    struct Answer {
        int16_t value = 0;
        QString text;
        std::optional<QString> path;
        int afterMs = 0;
    };
    // Runs the modal loop of a dialog for `ms`: ticks go on, player events wait.
    void RunModal(int64_t ms);
    // Runs the earliest item due at or before `limit`; false when there is none.
    bool RunOne(int64_t limit, bool playerEvents);
    void RunTick();
    Answer Next(std::deque<Answer>& queue, const QString& what);

    Game* game_ = nullptr;
    int64_t now_ = 0;
    int64_t nextTick_ = kTickMs;
    bool timerRunning_ = true;
    bool inTick_ = false;
    int modalDepth_ = 0;
    int64_t sequence_ = 0;
    std::multimap<std::pair<int64_t, int64_t>, std::function<void()>> events_;
    std::deque<Answer> questions_, inputs_, files_;
};

}  // namespace piko
