// Ending the program: the settings are written and nothing that the end
// interrupted goes on. The real program's host runs in a child process.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "stage_builder.h"
#include "stages/settings_store.h"
#include "window_fixture.h"

// Starts the probe program once for each way of ending it and judges the run from outside, by its
// exit, its output and the settings it leaves. The data rows pair a mode, passed as the probe's
// argument, with the last line it may print. Anything that went on after the end would print a
// later line, and an event loop that merely returned would give exit code 3 instead of 0.
class EndProgramTests : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void endsOnceWithTheSettingsWritten_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("lastPause");  // the pause that the end interrupted
        // The probe asks for the close 600 ms after the banner's pause began, but that pause
        // sleeps its full 1000 ms first, so its resumed line comes last.
        QTest::newRow("window closed while the board idles") << "close-idle"
                                                             << "resumed 1000";
        QTest::newRow("window closed during the banner") << "close-in-banner"
                                                         << "pause 1000";
        QTest::newRow("window closed between two steps") << "close-in-move"
                                                         << "pause 250";
        QTest::newRow("Exit between two steps") << "exit-in-move"
                                                << "pause 250";
    }
    void endsOnceWithTheSettingsWritten() {
        QFETCH(QString, mode);
        QFETCH(QString, lastPause);
        QTemporaryDir home;
        QTemporaryDir work;
        QVERIFY(piko::WriteStageSet(work.filePath(QStringLiteral("pikotaru.dat")),
                                    {piko::testing::OneStepStage()}));

        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The fresh folder keeps the user's own settings out, so whatever is read back below was
        // written by this run.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        probe.setProcessEnvironment(env);
        probe.setWorkingDirectory(work.path());
        probe.start(QStringLiteral(PIKO_END_PROGRAM_PROBE), {mode});
        QVERIFY(probe.waitForFinished(15000));
        // The output ends in a newline; without skipping empty parts the last entry would be
        // empty.
        const QStringList said =
            QString::fromLocal8Bit(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY2(!said.isEmpty(), "the probe said nothing");
        QCOMPARE(said.last(), lastPause);
        // This line would mean that the interrupted Field_Drop had returned to its caller.
        QVERIFY(!said.contains(QStringLiteral("dropped 0")));

        piko::QtSettingsStore written(home.filePath(QStringLiteral("pikotaru/ピコタルン.ini")));
        const QString general = QStringLiteral("general");
        QCOMPARE(written.ReadSetting(general, QStringLiteral("filename"), QString()),
                 QStringLiteral("pikotaru.dat"));
        QCOMPARE(written.ReadSetting(general, QStringLiteral("stage"), QString()),
                 QStringLiteral("1"));
        QCOMPARE(written.ReadSetting(general, QStringLiteral("construct"), QString()),
                 QStringLiteral("off"));
    }
};

QTEST_MAIN(EndProgramTests)
#include "end_program_tests.moc"
