/*
 * Runs the game without a window: time moves only when a wait or pause advances a simulated clock,
 * and timer ticks call into the game from there. Dialogs the game raises come back as exceptions
 * that unwind through the game to whoever advanced the clock or dropped a card.
 */
#include "solver_host.h"

namespace piko {

void SolverHost::RunTick() {
    nextTick_ += kTickMs;
    // Missed ticks collapse into one: with the next tick at 500 and the clock at 1750, this tick
    // runs once and the next falls due at 2250.
    if (nextTick_ <= now_) nextTick_ = now_ + kTickMs;
    inTick_ = true;
    struct Reset {
        bool& flag;
        // Clears the flag even when a dialog throws out of the tick; otherwise no later tick could
        // run.
        ~Reset() { flag = false; }
    } reset{inTick_};
    if (game_) game_->Timer1_Timer();
}

void SolverHost::RunDue() {
    while (!inTick_ && nextTick_ <= now_) RunTick();
}

void SolverHost::RunUntil(int64_t t) {
    while (!inTick_ && nextTick_ <= t) {
        now_ = std::max(now_, nextTick_);
        RunTick();
    }
    now_ = std::max(now_, t);
}

void SolverHost::Pause(int ms) {
    // Ticks already due run before the clock moves; inside a tick this does nothing, so they wait
    // until it returns.
    RunDue();
    now_ += ms;
}

int16_t SolverHost::AskQuestion(const QString&, const QString&) {
    throw CatDied{};
}

void SolverHost::ShowMessageDialog(const QString& text) {
    if (text.startsWith(QStringLiteral("ステージクリア!!"))) throw StageCleared{};
    throw UnexpectedHostCall("message dialog: " + text.toStdString());
}

void SolverHost::ShowAllStagesCleared(const QString&) {
    throw StageCleared{};
}
void SolverHost::ShowMessageBox(const QString& text, const QString&) {
    throw UnexpectedHostCall("message box: " + text.toStdString());
}
void SolverHost::ShowTitle(int16_t&) {
    throw UnexpectedHostCall("title");
}
void SolverHost::ShowGreeting() {
    throw UnexpectedHostCall("greeting");
}
QString SolverHost::InputBox(const QString&, const QString&, const QString&) {
    throw UnexpectedHostCall("input box");
}
std::optional<QString> SolverHost::ChooseStageFile(const QString&, const QString&) {
    throw UnexpectedHostCall("file dialog");
}
void SolverHost::OpenDocument(const QString&) {}
void SolverHost::EndProgram() {
    throw UnexpectedHostCall("end of program");
}

SolverState::SolverState(const QString& stageFile, int16_t stage) : game(host, store) {
    host.Attach(game);
    // A best of 0 can never be beaten: a clear found by the search writes no
    // record and no move log beside the stage set.
    store.entries[{stageFile, QString::number(stage)}] = QStringLiteral("0");
    game.StageFile = stageFile;
    game.CurrentStage = stage;
    // The title has just closed: the next tick loads the stage, as at start-up.
    game.TitlePhase = 1;
    host.RunUntil(SolverHost::kTickMs);
    // Pauses inside the loading tick can carry the clock past the RunUntil limit, leaving ticks
    // due.
    host.RunDue();
}

SolverState::SolverState(const SolverState& other)
    : store(other.store), host(other.host), game(other.game) {
    // The copied host still points at the other state's game.
    host.Attach(game);
    game.Rebind(host, store);
}

bool PlayEntry(SolverState& state, int16_t entry) {
    // For example, 4131 decodes to cat 1, slot 2, kind 3.
    const int16_t cat = static_cast<int16_t>(entry / 4096);
    const int16_t slot = static_cast<int16_t>((entry / 16) % 16);
    const int16_t kind = static_cast<int16_t>(entry % 16);
    if (cat < 0 || cat >= kCatCount || slot < 0 || slot >= kHandSlots) return false;
    if (state.game.panel.slots[slot].kind != kind) return false;
    state.game.Field_Drop(state.game.board.cats[cat].cell, slot);
    state.host.RunDue();
    return true;
}

}  // namespace piko
