#include "ui/qt_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "dialogs/all_stage_clear_dialog.h"
#include "dialogs/greeting_dialog.h"
#include "dialogs/message_dialog.h"
#include "dialogs/mirun_lib.h"
#include "dialogs/title_dialog.h"
#include "stages/settings_store.h"
#include "ui/main_window.h"

namespace piko {

QtHost::QtHost(SettingsStore& settings) : settings_(settings) {}

void QtHost::SyncWindow() {
    if (window_ != nullptr) window_->Sync();
}

void QtHost::Pause(int ms) {
    // Once the end has begun nothing may run on: not the events, not the sleep.
    if (ending_ || QCoreApplication::closingDown()) return;
    SyncWindow();
    QCoreApplication::processEvents();
    if (ending_ || QCoreApplication::closingDown()) return;
    // The sleep blocks the user-interface thread on purpose: ticks that fall due
    // now run at the next pause or when the handler returns.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

int16_t QtHost::AskQuestion(const QString& message, const QString& caption) {
    SyncWindow();
    return piko::AskQuestion(message, caption);
}

void QtHost::ShowMessageDialog(const QString& text) {
    SyncWindow();
    piko::ShowMessageDialog(text);
}

void QtHost::ShowAllStagesCleared(const QString& stageFile) {
    SyncWindow();
    ShowAllStageClearDialog(stageFile);
}

void QtHost::ShowMessageBox(const QString& text, const QString& caption) {
    SyncWindow();
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, window_);
    box.exec();
}

void QtHost::ShowTitle(int16_t& titlePhase) {
    SyncWindow();
    TitleDialog title(titlePhase);
    title.exec();
}

void QtHost::ShowGreeting() {
    SyncWindow();
    ShowGreetingDialog();
}

QString QtHost::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    SyncWindow();
    bool ok = false;
    const QString text =
        QInputDialog::getText(window_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

std::optional<QString> QtHost::ChooseStageFile(const QString& filter, const QString& preset) {
    SyncWindow();
    const QString path =
        QFileDialog::getOpenFileName(window_, QString(), preset, FileDialogFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

void QtHost::OpenDocument(const QString& path) {
    // A missing page or viewer is not reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtHost::ProgramFolder() const {
    return QCoreApplication::applicationDirPath();
}

void QtHost::CenterMainWindow() {
    if (window_ == nullptr) return;
    // The width of the mode must be in place before the window is measured.
    window_->Sync();
    window_->layout()->activate();
    CenterForm(*window_);
}

void QtHost::EndProgram() {
    ending_ = true;
    // Every write has reached the file already (or failed); only what failed is said.
    const bool saved = settings_.AllWritesStored();
    if (!saved) std::fprintf(stderr, "pikotaru: the settings could not be written\n");
    std::fflush(stdout);
    std::fflush(stderr);
    // At once: no interrupted command, pause or dialog may go on, which a return
    // into the event loop would allow.
    std::_Exit(saved ? 0 : 1);
}

QString FileDialogFilter(const QString& filter) {
    // "text|pattern" pairs; Qt reads the patterns from the parentheses of the text.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString text = parts[i];
        QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (pattern.isEmpty() || text.contains(QLatin1Char('(') + pattern + QLatin1Char(')')))
            filters << text;
        else
            filters << text + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace piko
