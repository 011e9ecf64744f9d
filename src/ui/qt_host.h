// The Host of the real program: pauses on the event loop, the game's dialogs,
// the platform's boxes, and ending the process at once.
#pragma once

#include "game/host.h"

namespace piko {

class MainWindow;
class SettingsStore;

class QtHost : public Host {
  public:
    // `settings` is the store the game saves into; the end says whether its writes took.
    explicit QtHost(SettingsStore& settings);

    // The window that pauses and dialogs bring up to date first.
    void SetMainWindow(MainWindow* window) { window_ = window; }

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
    QString ProgramFolder() const override;
    void CenterMainWindow() override;
    [[noreturn]] void EndProgram() override;

  protected:
    // Shows the game state before the event loop runs a pause or a dialog.
    void SyncWindow();
    bool ending() const { return ending_; }

  private:
    SettingsStore& settings_;
    MainWindow* window_ = nullptr;
    bool ending_ = false;
};

// The game's filter "description|pattern|..." as a file dialog filter.
QString FileDialogFilter(const QString& filter);

}  // namespace piko
