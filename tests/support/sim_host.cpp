/*
 * Runs a game on a virtual clock by picking the earliest due timer tick or player event, moving
 * the time to it and calling it. RunUntil, RunDue and RunModal all loop over RunOne and differ in
 * their time limit and in whether player events may run. Handlers call back into the host for
 * pauses and dialogs, so these loops nest; the tick flag and the modal depth say what may run
 * inside. The end of the program is an exception that unwinds through all of them.
 */
#include "sim_host.h"

#include <algorithm>

#include "game/game.h"

namespace piko {

// The sequence number orders events given for the same time, so they run in the order they were
// added.
void SimHost::At(int64_t t, std::function<void()> event) {
    events_.emplace(std::make_pair(t, sequence_++), std::move(event));
}

void SimHost::SetTimerRunning(bool running) {
    // Only a stopped timer gets a full new interval; starting one that already runs must not shift
    // its next tick.
    if (running && !timerRunning_) nextTick_ = now_ + kTickMs;
    timerRunning_ = running;
}

void SimHost::AnswerQuestion(int16_t answer, int afterMs) {
    questions_.push_back({answer, {}, {}, afterMs});
}
void SimHost::AnswerInput(const QString& text, int afterMs) {
    inputs_.push_back({0, text, {}, afterMs});
}
void SimHost::AnswerFileDialog(std::optional<QString> path, int afterMs) {
    files_.push_back({0, {}, std::move(path), afterMs});
}

std::vector<QString> SimHost::TextsOf(const QString& kind) const {
    std::vector<QString> out;
    for (const auto& s : shown)
        if (s.kind == kind) out.push_back(s.text);
    return out;
}

void SimHost::RunTick() {
    // Like a real timer: missed ticks coalesce into one, and a tick never
    // starts while the previous one still runs.
    nextTick_ += kTickMs;
    // A tick due at 1000 but run at 1200 leaves the next at 1500. Run at 2300, it would leave
    // 1500, already past, so the next comes at 2800 and the ticks between are dropped.
    if (nextTick_ <= now_) nextTick_ = now_ + kTickMs;
    inTick_ = true;
    // The handler can throw ProgramEnded; without this guard the flag would stay set and no later
    // tick would ever be due.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inTick_};
    if (game_) game_->Timer1_Timer();
}

bool SimHost::RunOne(int64_t limit, bool playerEvents) {
    const bool tickDue = timerRunning_ && !inTick_ && nextTick_ <= limit;
    const bool eventDue = playerEvents && !events_.empty() && events_.begin()->first.first <= limit;
    if (!tickDue && !eventDue) return false;
    // At equal times the tick goes first; an event wins only when it is strictly earlier.
    if (eventDue && (!tickDue || events_.begin()->first.first < nextTick_)) {
        auto it = events_.begin();
        now_ = std::max(now_, it->first.first);
        // The event leaves the queue before it is called, because a pause inside it re-enters
        // RunOne and would otherwise find and run it again.
        auto event = std::move(it->second);
        events_.erase(it);
        event();
    } else {
        now_ = std::max(now_, nextTick_);
        RunTick();
    }
    return true;
}

void SimHost::RunDue() {
    while (RunOne(now_, modalDepth_ == 0)) {
    }
}

void SimHost::RunUntil(int64_t t) {
    while (RunOne(t, modalDepth_ == 0)) {
    }
    now_ = std::max(now_, t);
}

void SimHost::RunModal(int64_t ms) {
    const int64_t end = now_ + ms;
    // The depth also holds back player events when a tick handler inside this loop pauses, since
    // Pause goes through RunDue. The guard lowers it again when ProgramEnded passes through.
    ++modalDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{modalDepth_};
    while (RunOne(end, false)) {
    }
    now_ = std::max(now_, end);
}

void SimHost::Pause(int ms) {
    ++pauseCount;
    pausedMs += ms;
    if (keepRecords) pauses.push_back({now_, ms});
    // Only what is due at the start of the pause runs here. Items falling inside the pause wait
    // for the next loop and then run late, at the time the clock has reached.
    RunDue();
    now_ += ms;
}

SimHost::Answer SimHost::Next(std::deque<Answer>& queue, const QString& what) {
    if (queue.empty()) throw UnexpectedDialog(("no answer scripted for " + what).toStdString());
    Answer a = queue.front();
    queue.pop_front();
    return a;
}

int16_t SimHost::AskQuestion(const QString& message, const QString& caption) {
    if (keepRecords) shown.push_back({"question", message, now_, caption});
    // The question is recorded before the program can end at it, and closing the window there uses
    // up no scripted answer.
    if (closeAtQuestion) {
        ++endCount;
        throw ProgramEnded{};
    }
    const Answer a = Next(questions_, "question: " + message);
    RunModal(a.afterMs);
    return a.value;
}

void SimHost::ShowMessageDialog(const QString& text) {
    if (keepRecords) shown.push_back({"message", text, now_});
    RunModal(dialogCloseMs);
}

void SimHost::ShowAllStagesCleared(const QString& stageFile) {
    if (keepRecords) shown.push_back({"allcleared", stageFile, now_});
    RunModal(dialogCloseMs);
}

void SimHost::ShowMessageBox(const QString& text, const QString& caption) {
    shown.push_back({"box", text, now_, caption});
    RunModal(dialogCloseMs);
}

void SimHost::ShowTitle(int16_t& titlePhase) {
    shown.push_back({"title", {}, now_});
    const bool startup = titlePhase == TitleShowing;
    int64_t closeAfter = titleKeyMs;
    // At start-up a titleKeyMs of -1 or 5000 gives 3000, while 1200 stays 1200.
    if (startup && (closeAfter < 0 || closeAfter > 3000)) closeAfter = 3000;
    if (closeAfter < 0) throw UnexpectedDialog("the title shown from About needs titleKeyMs");
    RunModal(closeAfter);
    // Checked again because ticks during the modal loop can run game code; a phase that has moved
    // on is left alone.
    if (titlePhase == TitleShowing) titlePhase = TitleClosed;
}

void SimHost::ShowGreeting() {
    shown.push_back({"greeting", {}, now_});
    RunModal(dialogCloseMs);
}

QString SimHost::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    shown.push_back({"input", prompt + "|" + defaultText, now_, title});
    const Answer a = Next(inputs_, "input box: " + prompt);
    RunModal(a.afterMs);
    return a.text;
}

std::optional<QString> SimHost::ChooseStageFile(const QString& filter, const QString& preset) {
    shown.push_back({"file", filter + "|" + preset, now_});
    const Answer a = Next(files_, "file dialog");
    RunModal(a.afterMs);
    return a.path;
}

void SimHost::OpenDocument(const QString& path) {
    shown.push_back({"document", path, now_});
}

void SimHost::EndProgram() {
    ++endCount;
    throw ProgramEnded{};
}

}  // namespace piko
