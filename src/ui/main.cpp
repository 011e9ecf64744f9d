#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "assets/pictures.h"
#include "game/game.h"
#include "stages/settings_store.h"
#include "ui/application_font.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

int main(int argc, char* argv[]) {
    // Whole scale factors only, so that the 32 x 32 pictures stay crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(piko::pictures::MainIcon())));
    piko::UseJapaneseFont(app);

    piko::QtSettingsStore settings;
    piko::QtHost host(settings);
    piko::Game game(host, settings);
    piko::MainWindow window(game);
    host.SetMainWindow(&window);

    // Shows the title modally and returns once it has closed.
    game.Form_Load();
    window.show();
    return app.exec();
}
