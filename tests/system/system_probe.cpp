// The helper of the system test scripts: it writes the stage sets, damaged files
// and settings they feed to the real program, works out a winning plan from the
// game's own rules, and reads the settings and the screen back.
//
//   system_probe stages FILE                  the two-stage set of the window story
//   system_probe stages-wanderer FILE         one stage with a wanderer on open floor
//   system_probe plan STAGE LOG_OUT           plays that clear STAGE; the log they leave
//   system_probe damaged KIND FILE            a damaged stage set (see WriteDamaged)
//   system_probe setting-read INI SECTION KEY
//   system_probe setting-write INI SECTION KEY VALUE
//   system_probe grab X Y W H                 a hash of the screen's pixels there
//   system_probe watch-start X Y SECONDS      how the first stage comes on screen
//                                             in the client area at X, Y
//   system_probe watch-changes X Y W H SECONDS  when the pixels there change, in ms
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "assets/pictures.h"
#include "board/commands.h"
#include "sim_game.h"
#include "stage_builder.h"
#include "stages/settings_store.h"
#include "stages/stage_file.h"

namespace piko {
namespace {

// Cat 0 faces its goal with a wall behind the goal, so any forward card clears
// the stage; cats 1 to 3 sit on their goals, walled in, so any card played on
// them changes nothing but the count.
StageData Pockets(const QString& caption) {
    return StageFromMap(
        {
            "############",
            "#.1##2##3#4#",
            "############",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "#..........#",
            "############",
        },
        {{13, Right}, {17, Right}, {20, Right}, {22, Right}}, {}, caption);
}

bool IsForward(int16_t kind) {
    return (kind >= Forward1 && kind <= Forward4) || kind == ForwardUntilStopped;
}

int Usage() {
    std::fputs(
        "usage: system_probe "
        "stages|stages-wanderer|plan|damaged|setting-read|setting-write|grab|watch-start|watch-"
        "changes ...\n",
        stderr);
    return 2;
}

int WriteStages(const QString& file) {
    return WriteStageSet(file, {Pockets(QStringLiteral("one")), Pockets(QStringLiteral("two"))})
               ? 0
               : 1;
}

// The first play is a click of slot 0 on cat 1; more follow until the hand holds
// a forward card, which is dragged onto cat 0 and clears the stage.
int Plan(int stage, const QString& logOut) {
    SimGame g({Pockets(QStringLiteral("one")), Pockets(QStringLiteral("two"))});
    g.game.TitlePhase = GameRunning;
    if (!g.Load(static_cast<int16_t>(stage))) return 1;
    g.host.RunFor(1000);
    bool first = true;
    for (int turn = 0; turn < 50 && g.game.CurrentStage == stage; ++turn) {
        int16_t forwardSlot = -1;
        for (int16_t s = 0; s < kHandSlots && forwardSlot < 0; ++s)
            if (IsForward(g.game.panel.slots[s].kind)) forwardSlot = s;
        if (first || forwardSlot < 0) {
            std::printf("click 0 %d\n", g.CellOf(1));
            g.game.Command_MouseDown(0);
            g.game.Field_Click(g.CellOf(1));
        } else {
            std::printf("drag %d %d\n", forwardSlot, g.CellOf(0));
            g.game.Command_MouseDown(forwardSlot);
            g.game.Field_Drop(g.CellOf(0), forwardSlot);
        }
        first = false;
        g.host.RunFor(500);
    }
    if (g.game.CurrentStage == stage) return 1;
    QFile log(g.LogPath(static_cast<int16_t>(stage)));
    QFile out(logOut);
    if (!log.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return 1;
    out.write(log.readAll());
    std::printf("turns %s\n", qPrintable(g.Setting(g.stageFile, QString::number(stage))));
    return 0;
}

bool WriteBytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Encoded(const StageData& stage) {
    const RecordBytes r = EncodeRecord(stage);
    return QByteArray(reinterpret_cast<const char*>(r.data()), kRecordSize);
}

// truncated:  a set of two stages cut in the middle of record 2's cells
// random:     10 MB of bytes from a fixed seed
// codes:      records 1 to 5 each hold one cell of code 7, 8, 9, 10 or 11
// catcell:    records 1 to 3 put cat 1 on cell 144, 200 and 255
// caption:    one stage whose caption holds bytes that are no code page 932
int WriteDamaged(const std::string& kind, const QString& file) {
    const QByteArray good = Encoded(Pockets(QStringLiteral("one")));
    QByteArray bytes;
    if (kind == "truncated") {
        bytes = good + Encoded(Pockets(QStringLiteral("two"))).left(55);
    } else if (kind == "random") {
        uint64_t state = 0x5eed;
        bytes.resize(10 * 1024 * 1024);
        for (char& b : bytes) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            b = static_cast<char>(state >> 56);
        }
    } else if (kind == "codes") {
        for (int code = 7; code <= 11; ++code) {
            QByteArray r = good;
            // Cell 40 is the high nibble of cell word 10 (bytes 20 and 21, low byte first).
            r[21] = static_cast<char>((r[21] & 0x0F) | (code << 4));
            bytes += r;
        }
    } else if (kind == "catcell") {
        for (int cell : {144, 200, 255}) {
            QByteArray r = good;
            r[76] = static_cast<char>(cell);  // the low byte of cat word 1
            bytes += r;
        }
    } else if (kind == "caption") {
        bytes = good;
        const char invalid[16] = {'\x81', '\x20', '\xFF', '\xFD', '\xA0', '\x85', '\x7F', '\xEF',
                                  '\xFC', '\x00', '\x80', '\x9F', '\x0A', '\x0D', '\xF0', '\x81'};
        bytes.replace(94, 16, QByteArray(invalid, 16));
    } else {
        return Usage();
    }
    return WriteBytes(file, bytes) ? 0 : 1;
}

QImage GrabScreen(int x, int y, int w, int h) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return screen->grabWindow(0, x, y, w, h).toImage().convertToFormat(QImage::Format_RGB32);
}

// A stage with one blue wanderer on open floor and the cats walled in apart.
StageData WithWanderer() {
    StageData stage = Pockets(QStringLiteral("whirl"));
    stage.wanderers[0] = Wanderer{static_cast<int16_t>(12 * 6 + 5), Right, BlueWanderer};
    return stage;
}

// Polls the client area at (x, y) until the first stage shows there: its top
// left cell is a wall in these sets. Prints when the board first showed,
// whether the banner showed with it, and how long the banner stayed.
int WatchStart(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const qint64 limit = std::atoll(argv[4]) * 1000;
    const QImage wall = pictures::Obj(Wall).convertToFormat(QImage::Format_RGB32);
    const QRgb bannerGround = qRgb(0xFF, 0xFF, 0x80);
    std::printf("ready\n");
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    qint64 boardAt = -1, bannerFrom = -1, bannerTo = -1;
    while (clock.elapsed() < limit) {
        // The cell at (8, 8) and the banner at (160, 184), in one grab.
        const QImage shot = GrabScreen(x, y, 242, 218);
        const qint64 t = clock.elapsed();
        if (shot.isNull()) return 1;
        const bool board = shot.copy(8, 8, 32, 32) == wall;
        int ground = 0;
        for (int by = 186; by < 216; ++by)
            for (int bx = 162; bx < 240; ++bx) ground += shot.pixel(bx, by) == bannerGround;
        const bool banner = ground > 78 * 30 / 3;
        if (board && boardAt < 0) boardAt = t;
        if (board && banner && bannerFrom < 0) bannerFrom = t;
        if (bannerFrom >= 0 && !banner) {
            bannerTo = t;
            break;
        }
        if (boardAt >= 0 && bannerFrom < 0 && t - boardAt > 500) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::printf("board %lld banner %lld to %lld\n", static_cast<long long>(boardAt),
                static_cast<long long>(bannerFrom), static_cast<long long>(bannerTo));
    return 0;
}

// Prints the time of every change of the pixels in the rectangle, for SECONDS.
int WatchChanges(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const int w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    const qint64 limit = std::atoll(argv[6]) * 1000;
    QElapsedTimer clock;
    clock.start();
    QImage last = GrabScreen(x, y, w, h);
    while (clock.elapsed() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QImage now = GrabScreen(x, y, w, h);
        if (now.isNull()) return 1;
        if (now != last) std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
        last = std::move(now);
    }
    return 0;
}

int Grab(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QImage image =
        GrabScreen(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (image.isNull()) return 1;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    image.width() * 4));
    std::printf("%s\n", hash.result().toHex().constData());
    return 0;
}

}  // namespace
}  // namespace piko

int main(int argc, char* argv[]) {
    using namespace piko;
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const auto arg = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
    if (command == "grab" && argc == 6) return Grab(argc, argv);
    if (command == "watch-start" && argc == 5) return WatchStart(argc, argv);
    if (command == "watch-changes" && argc == 7) return WatchChanges(argc, argv);
    QCoreApplication app(argc, argv);
    if (command == "stages" && argc == 3) return WriteStages(arg(2));
    if (command == "stages-wanderer" && argc == 3)
        return WriteStageSet(arg(2), {WithWanderer()}) ? 0 : 1;
    if (command == "plan" && argc == 4) return Plan(std::atoi(argv[2]), arg(3));
    if (command == "damaged" && argc == 4) return WriteDamaged(argv[2], arg(3));
    if (command == "setting-read" && argc == 5) {
        const QtSettingsStore store(arg(2));
        std::printf("%s\n",
                    qPrintable(store.ReadSetting(arg(3), arg(4), QStringLiteral("<none>"))));
        return 0;
    }
    if (command == "setting-write" && argc == 6) {
        QtSettingsStore store(arg(2));
        return store.WriteSetting(arg(3), arg(4), arg(5)) ? 0 : 1;
    }
    return Usage();
}
