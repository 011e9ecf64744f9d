// Everything that blocks, asks or ends reaches the game through this seam:
// the window implements it, tests implement it on a simulated clock.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace piko {

class Host {
  public:
    virtual ~Host() = default;

    // Handles every pending event (timer ticks and player input included),
    // then blocks for `ms` milliseconds.
    virtual void Pause(int ms) = 0;

    // The yes/no dialog: 1 for yes, 0 for no.
    virtual int16_t AskQuestion(const QString& message, const QString& caption) = 0;
    // The one-button stage-clear message; a "\r" starts its second line.
    virtual void ShowMessageDialog(const QString& text) = 0;
    // Names the set by the base name of `stageFile`.
    virtual void ShowAllStagesCleared(const QString& stageFile) = 0;
    // The platform's plain message box with an OK button and no icon.
    virtual void ShowMessageBox(const QString& text, const QString& caption) = 0;
    // The title screen, modal. At start-up (phase 0) it closes by itself after
    // 3000 ms; it moves `titlePhase` from 0 to 1 when it closes.
    virtual void ShowTitle(int16_t& titlePhase) = 0;
    // The greeting, modal.
    virtual void ShowGreeting() = 0;
    // A text input box; an empty text when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The file-open dialog; nullopt when cancelled.
    virtual std::optional<QString> ChooseStageFile(const QString& filter,
                                                   const QString& preset) = 0;
    // Opens a document with the desktop's default viewer; failures are ignored.
    virtual void OpenDocument(const QString& path) = 0;
    // The folder from which the program was started.
    virtual QString ProgramFolder() const = 0;
    // Centres the main window on the screen at its present width.
    virtual void CenterMainWindow() = 0;

    // Ends the program at once; the settings have been saved. Nothing of the
    // interrupted command, replay, pause or dialog goes on.
    [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace piko
