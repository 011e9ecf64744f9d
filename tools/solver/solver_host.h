// The solver's host: the window's 500 ms timer on a simulated clock, with the
// same rules as play (ticks run when pending events are let through, never
// re-entered, missed ticks coalesce) and no player thinking time. Dialogs end
// the attempt: a death question is a dead end, the stage-clear message a goal.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "game/game.h"
#include "game/host.h"

namespace piko {

struct StageCleared {};
struct CatDied {};
struct UnexpectedHostCall : std::logic_error {
    using std::logic_error::logic_error;
};

class SolverHost : public Host {
  public:
    static constexpr int kTickMs = 500;

    void Attach(Game& game) { game_ = &game; }
    int64_t now() const { return now_; }
    // Milliseconds until the timer's next tick falls due.
    int64_t UntilTick() const { return nextTick_ - now_; }
    // The idle event loop up to time `t`.
    void RunUntil(int64_t t);
    // The ticks already due, as when a handler returns.
    void RunDue();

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
    QString ProgramFolder() const override { return {}; }
    void CenterMainWindow() override {}
    [[noreturn]] void EndProgram() override;

  private:
    void RunTick();

    Game* game_ = nullptr;
    int64_t now_ = 0;
    int64_t nextTick_ = kTickMs;
    bool inTick_ = false;
};

// A game with its host and store, copied as one so that a search can branch.
struct SolverState {
    SolverState(const QString& stageFile, int16_t stage);
    SolverState(const SolverState& other);
    SolverState& operator=(const SolverState&) = delete;

    MemorySettingsStore store;
    SolverHost host;
    Game game;
};

// Plays `entry` (cat * 4096 + slot * 16 + kind) as the player would drop the
// card on the cat, then lets the due ticks run. Throws StageCleared or CatDied.
// False when the slot no longer holds the logged kind.
bool PlayEntry(SolverState& state, int16_t entry);

}  // namespace piko
