// The real host with its dialogs answered by the test: pauses stay real (the
// event loop runs, the thread sleeps) but shortened, so that a window test of a
// whole stage takes a fraction of a second.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "sim_host.h"  // ProgramEnded
#include "ui/qt_host.h"

namespace piko::testing {

class ScriptedHost : public QtHost {
  public:
    using QtHost::QtHost;

    int pauseDivisor = 50;
    std::deque<int16_t> answers;  // questions without an answer get "no"
    std::deque<QString> inputs;
    std::vector<QString> questions, messages, allCleared;
    int titles = 0;
    int pauses = 0;
    // Runs at the start of every pause, with the game state already shown.
    std::function<void(int ms)> onPause;

    void Pause(int ms) override {
        ++pauses;
        if (onPause) {
            SyncWindow();
            onPause(ms);
        }
        QtHost::Pause(ms / pauseDivisor);
    }
    int16_t AskQuestion(const QString& message, const QString&) override {
        SyncWindow();
        questions.push_back(message);
        if (answers.empty()) return 0;
        const int16_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowMessageDialog(const QString& text) override {
        SyncWindow();
        messages.push_back(text);
    }
    void ShowAllStagesCleared(const QString& stageFile) override {
        SyncWindow();
        allCleared.push_back(stageFile);
    }
    // False: the title stays "open" (phase 0) after Form_Load, so no tick starts a stage.
    bool titleCloses = true;
    void ShowTitle(int16_t& titlePhase) override {
        SyncWindow();
        ++titles;
        if (titleCloses && titlePhase == 0) titlePhase = 1;
    }
    void ShowGreeting() override { SyncWindow(); }
    QString InputBox(const QString&, const QString&, const QString&) override {
        if (inputs.empty()) return {};
        const QString text = inputs.front();
        inputs.pop_front();
        return text;
    }
    void OpenDocument(const QString&) override {}
    // Thrown, so that a test that reaches the end can catch it without exiting.
    [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }
};

}  // namespace piko::testing
