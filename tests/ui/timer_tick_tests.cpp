// The window's 500 ms tick in real time: ticks that fall due while a pause
// holds the thread do not run in the middle of it, and run as one tick when it
// returns. The wanderers' frame counts the ticks: each tick on a live board
// moves it on by one, modulo 4.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

using piko::testing::WindowFixture;

namespace {

int16_t PhaseAfter(int16_t phase, int ticks) {
    return static_cast<int16_t>((phase + ticks) % 4);
}

}  // namespace

class TimerTickTests : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ticksMissedInAPauseRunAsOneWhenItReturns() {
        WindowFixture f;
        QVERIFY(f.OpenAndRun());
        // Just after a tick, so that the pause below spans two due times and
        // ends well clear of a third.
        const int16_t before = f.game->AnimPhase;
        QVERIFY(QTest::qWaitFor([&] { return f.game->AnimPhase != before; }, 2000));
        QTest::qWait(100);
        const int16_t phase = f.game->AnimPhase;

        // A handler's pause of a second on the live board.
        f.host->pauseDivisor = 1;
        QElapsedTimer clock;
        clock.start();
        f.host->Pause(1000);
        f.host->pauseDivisor = 50;
        QVERIFY(clock.elapsed() >= 1000);
        QCOMPARE(f.game->AnimPhase, phase);

        // Back in the event loop: one tick at once, the next one a period later.
        clock.restart();
        QVERIFY(QTest::qWaitFor([&] { return f.game->AnimPhase != phase; }, 2000));
        const qint64 first = clock.elapsed();
        QCOMPARE(f.game->AnimPhase, PhaseAfter(phase, 1));
        QVERIFY(QTest::qWaitFor([&] { return f.game->AnimPhase != PhaseAfter(phase, 1); }, 2000));
        const qint64 second = clock.elapsed();
        QCOMPARE(f.game->AnimPhase, PhaseAfter(phase, 2));
        QVERIFY2(first < 250, qPrintable(QStringLiteral("first tick after %1 ms").arg(first)));
        QVERIFY2(second - first >= 250,
                 qPrintable(QStringLiteral("ticks at %1 and %2 ms").arg(first).arg(second)));
    }

    void ticksDueInsideATickRunAsOneWhenItReturns() {
        WindowFixture f;
        // The test gives the ticks itself.
        QTimer* timer = f.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        timer->stop();
        const auto tick = [timer] {
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        };
        QVERIFY(f.Open());
        QCOMPARE(f.game->AnimPhase, int16_t{0});

        // The tick that loads the first stage pauses for the banner; two more
        // ticks fall due in that pause.
        bool dueInside = false;
        f.host->onPause = [&](int ms) {
            if (ms != 1000 || dueInside) return;
            dueInside = true;
            tick();
            tick();
        };
        tick();
        f.host->onPause = nullptr;
        QVERIFY(dueInside);
        QVERIFY(f.game->Playing);
        QCOMPARE(f.game->AnimPhase, int16_t{1});  // the loading tick's own

        QTest::qWait(100);
        QCOMPARE(f.game->AnimPhase, int16_t{2});
    }
};

QTEST_MAIN(TimerTickTests)
#include "timer_tick_tests.moc"
