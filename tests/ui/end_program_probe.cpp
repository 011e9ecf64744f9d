// The program as the player runs it, on the real host, ended one way or another
// (argv[1]); it reports every pause on stdout, so that the test can tell
// whether anything went on after the end.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "game/game.h"
#include "stages/settings_store.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

class ProbeHost : public piko::QtHost {
  public:
    using QtHost::QtHost;
    std::function<void(int)> onPause;

    void Pause(int ms) override {
        Say("pause", ms);
        if (onPause) onPause(ms);
        QtHost::Pause(ms);
        Say("resumed", ms);
    }

    static void Say(const char* what, int value) {
        std::printf("%s %d\n", what, value);
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    piko::QtSettingsStore settings;
    ProbeHost host(settings);
    piko::Game game(host, settings);
    piko::MainWindow window(game);
    host.SetMainWindow(&window);

    const auto closeWindow = [&] { QTimer::singleShot(0, &window, &QWidget::close); };
    const auto chooseExit = [&] {
        QTimer::singleShot(0, window.menus().menuExit, &QAction::trigger);
    };
    const auto dropFirstCardOnCat0 = [&] {
        QTimer::singleShot(600, &window, [&] {
            ProbeHost::Say("drop", 0);
            game.Field_Drop(26, 1);
            ProbeHost::Say("dropped", 0);
        });
    };
    host.onPause = [&](int ms) {
        if (ms == 1000) {
            if (mode == QLatin1String("close-in-banner")) closeWindow();
            if (mode == QLatin1String("close-in-move") || mode == QLatin1String("exit-in-move"))
                dropFirstCardOnCat0();
            if (mode == QLatin1String("close-idle"))
                QTimer::singleShot(600, &window, [&] { window.close(); });
        }
        if (ms == 250 && mode == QLatin1String("close-in-move")) closeWindow();
        if (ms == 250 && mode == QLatin1String("exit-in-move")) chooseExit();
    };

    // The title closes on a key, as soon as it shows.
    QTimer::singleShot(50, [] {
        if (QWidget* title = QApplication::activeModalWidget())
            QTest::keyClick(title, Qt::Key_Space);
    });
    game.Form_Load();
    window.show();
    const int status = app.exec();
    ProbeHost::Say("event loop returned", status);
    return 3;
}
