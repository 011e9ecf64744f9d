// The main window as laid out: every control at its place and size, the
// widths of the two modes, highlights that keep sizes, the banner, the menus.
#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "assets/pictures.h"
#include "ui/application_font.h"
#include "ui/image_area.h"
#include "window_fixture.h"

using piko::MainWindow;
using piko::testing::WindowFixture;

// The control column of controlPlaces_data carries QWidget pointers through the data table of
// QTest, which stores its values by meta-type.
Q_DECLARE_METATYPE(QWidget*)

class WindowLayoutTests : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs once, before the first test. The window has to be active because later tests send it
    // shortcuts and set the focus.
    void initTestCase() {
        QVERIFY(fixture_.OpenAndRun());
        QVERIFY(QTest::qWaitForWindowActive(fixture_.window.get()));
    }
    // Runs before each test function and before each row of a data-driven one, so that a mode or
    // highlight left by one test does not reach the next. Loading holds the banner for a nominal
    // 1000 ms, which the host's divisor of 50 cuts to 20 ms.
    void init() {
        fixture_.game->SetEditMode(piko::PlayMode);
        fixture_.game->LoadStage();
        fixture_.window->Sync();
    }

    void controlPlaces_data() {
        const MainWindow::Controls& c = fixture_.window->controls();
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<QRect>("place");
        // Cell n belongs at x = 8 + 32 * (n % 12), y = 8 + 32 * (n / 12), so 13 gives (40, 40) and
        // 143 gives (360, 360). A cell is 33 pixels wide at a step of 32, so neighbours share a
        // line of one pixel.
        QTest::newRow("Field(0)") << static_cast<QWidget*>(c.field[0]) << QRect(8, 8, 33, 33);
        QTest::newRow("Field(11)") << static_cast<QWidget*>(c.field[11]) << QRect(360, 8, 33, 33);
        QTest::newRow("Field(13)") << static_cast<QWidget*>(c.field[13]) << QRect(40, 40, 33, 33);
        QTest::newRow("Field(143)")
            << static_cast<QWidget*>(c.field[143]) << QRect(360, 360, 33, 33);
        // The same heights as in the fixture's SlotCenter: if the hand is moved, both tables have
        // to change, or clicks meant for a slot will miss it.
        constexpr int kSlotY[] = {352, 320, 288, 256, 224, 152, 120, 88};
        for (int k = 0; k < 8; ++k)
            QTest::addRow("Command(%d)", k)
                << static_cast<QWidget*>(c.command[k]) << QRect(416, kSlotY[k], 33, 33);
        QTest::newRow("imageFrame")
            << static_cast<QWidget*>(c.imageFrame) << QRect(408, 216, 49, 177);
        QTest::newRow("Label1") << static_cast<QWidget*>(c.label1) << QRect(424, 192, 17, 17);
        QTest::newRow("Label(0)") << static_cast<QWidget*>(c.label[0]) << QRect(400, 8, 65, 17);
        QTest::newRow("LabelTurn") << static_cast<QWidget*>(c.labelTurn) << QRect(400, 24, 65, 17);
        QTest::newRow("Label(1)") << static_cast<QWidget*>(c.label[1]) << QRect(400, 40, 65, 17);
        QTest::newRow("LabelMin") << static_cast<QWidget*>(c.labelMin) << QRect(400, 56, 65, 17);
        QTest::newRow("labelStart")
            << static_cast<QWidget*>(c.labelStart) << QRect(160, 184, 81, 33);
        QTest::newRow("Label(2)") << static_cast<QWidget*>(c.label[2]) << QRect(488, 320, 65, 17);
        QTest::newRow("txtStage") << static_cast<QWidget*>(c.txtStage) << QRect(488, 336, 105, 18);
        QTest::newRow("ButtonSave")
            << static_cast<QWidget*>(c.buttonSave) << QRect(600, 312, 41, 17);
        QTest::newRow("ButtonPrev")
            << static_cast<QWidget*>(c.buttonPrev) << QRect(600, 336, 17, 17);
        QTest::newRow("ButtonNext")
            << static_cast<QWidget*>(c.buttonNext) << QRect(624, 336, 17, 17);
        QTest::newRow("Label(3)") << static_cast<QWidget*>(c.label[3]) << QRect(488, 360, 153, 17);
        QTest::newRow("txtCaption")
            << static_cast<QWidget*>(c.txtCaption) << QRect(488, 376, 153, 18);
        QTest::newRow("obj(0)") << static_cast<QWidget*>(c.obj[0]) << QRect(488, 8, 32, 32);
        QTest::newRow("obj(6)") << static_cast<QWidget*>(c.obj[6]) << QRect(488, 200, 32, 32);
        // From index 12 the palette runs in rows of four: index k is at x = 520 + 32 * ((k - 12) %
        // 4), y = 8 + 32 * ((k - 12) / 4). For 31 that is column 3 of row 4, (616, 136).
        QTest::newRow("obj(12)") << static_cast<QWidget*>(c.obj[12]) << QRect(520, 8, 32, 32);
        QTest::newRow("obj(15)") << static_cast<QWidget*>(c.obj[15]) << QRect(616, 8, 32, 32);
        QTest::newRow("obj(16)") << static_cast<QWidget*>(c.obj[16]) << QRect(520, 40, 32, 32);
        QTest::newRow("obj(31)") << static_cast<QWidget*>(c.obj[31]) << QRect(616, 136, 32, 32);
        QTest::newRow("obj(39)") << static_cast<QWidget*>(c.obj[39]) << QRect(616, 200, 32, 32);
    }
    void controlPlaces() {
        QFETCH(QWidget*, control);
        QFETCH(QRect, place);
        // A widget's geometry is relative to its parent, so the places in the table only mean
        // something for direct children of the surface.
        QCOMPARE(control->parentWidget(), fixture_.window->surface());
        QCOMPARE(control->geometry(), place);
    }

    void textsAndFonts() {
        const MainWindow::Controls& c = fixture_.window->controls();
        QCOMPARE(c.label[0]->text(), QStringLiteral("ターン:"));
        QCOMPARE(c.label[1]->text(), QStringLiteral("最短記録::"));
        QCOMPARE(c.label1->text(), QStringLiteral("▼"));
        // Masked because alignment() also holds the vertical part, which this test leaves open.
        QCOMPARE(c.labelTurn->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(c.labelMin->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(c.labelStart->text(), QStringLiteral("Start!!"));
        QCOMPARE(c.labelStart->alignment(), Qt::AlignCenter);
        QVERIFY(c.labelStart->font().italic());
        QCOMPARE(c.labelStart->font().pointSize(), 18);
        QCOMPARE(c.labelStart->palette().color(QPalette::Window), QColor(255, 255, 128));
        QCOMPARE(c.labelStart->frameShape(), QFrame::Box);
        QCOMPARE(c.buttonSave->text(), QStringLiteral("&Save"));
        QCOMPARE(c.buttonPrev->text(), QStringLiteral("&<"));
        QCOMPARE(c.buttonNext->text(), QStringLiteral("&>"));
        QCOMPARE(c.txtStage->maxLength(), 16);
        QCOMPARE(c.txtCaption->maxLength(), 16);
    }

    void highlightsKeepPlaceAndSize() {
        const MainWindow::Controls& c = fixture_.window->controls();
        piko::Game& game = *fixture_.game;
        // Two board cells, one of them in the corner, a hand slot and a palette piece: one sample
        // at least of each kind of area that can be highlighted here.
        const QList<piko::ImageArea*> areas = {c.field[26], c.field[0], c.command[2], c.obj[17]};
        QList<QRect> before;
        for (auto* area : areas) before << area->geometry();
        game.SetHighlightCell(26, true);
        game.SetHighlightCell(0, true);
        game.SetHighlightSlot(2, true);
        game.paletteHighlight[17] = true;
        // The calls above change only the game's state; the widgets follow when the window is
        // synchronised.
        fixture_.window->Sync();
        for (int i = 0; i < areas.size(); ++i) {
            QVERIFY(areas[i]->highlighted());
            QCOMPARE(areas[i]->geometry(), before[i]);
        }
        // The raised cell stays behind the banner.
        game.bannerVisible = true;
        fixture_.window->Sync();
        // The banner covers x 160 to 240 and y 184 to 216, so (200, 200) lies within it, over the
        // corner where cells 65, 66, 77 and 78 meet. childAt passes over hidden widgets, hence the
        // Sync after the flag is set.
        QCOMPARE(fixture_.window->surface()->childAt(QPoint(200, 200)), c.labelStart);
        game.bannerVisible = false;
        game.SetHighlightCell(26, false);
        game.SetHighlightCell(0, false);
        game.SetHighlightSlot(2, false);
        game.paletteHighlight[17] = false;
        fixture_.window->Sync();
        for (int i = 0; i < areas.size(); ++i) {
            QVERIFY(!areas[i]->highlighted());
            QCOMPARE(areas[i]->geometry(), before[i]);
        }
    }

    void timerTicksEvery500MsForEver() {
        // Found by its object name, so the name has to stay Timer1; other tests look the timer up
        // in the same way.
        const QTimer& timer = *fixture_.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        QCOMPARE(timer.interval(), 500);
        QVERIFY(!timer.isSingleShot());
        QVERIFY(timer.isActive());
        // A coarse timer, Qt's default, may be off by 5 percent of its interval, which would be 25
        // ms here.
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    }

    void highlightedCellShowsItsBorderOnAllFourSides() {
        const MainWindow::Controls& c = fixture_.window->controls();
        // Cell 13 and its right and lower neighbours are floor: no black of their own.
        const QRect cell = c.field[13]->geometry();
        // Cell 13 covers x and y from 40 to 72, and its neighbours start at 72. Whichever widget
        // lies on top paints that shared line, so the right and lower border can be seen only if
        // the highlighted cell is above both.
        QCOMPARE(cell.intersected(c.field[14]->geometry()).width(), 1);
        QCOMPARE(cell.intersected(c.field[25]->geometry()).height(), 1);
        fixture_.game->SetHighlightCell(13, true);
        fixture_.window->Sync();
        // The picture is taken first and the highlight cleared before the checks, because a
        // failing QCOMPARE returns from the function at once.
        const QImage shot = fixture_.window->surface()->grab().toImage();
        fixture_.game->SetHighlightCell(13, false);
        fixture_.window->Sync();
        const QColor black(Qt::black);
        // For a QRect, right() is left() + width - 1, so the 33 steps from 0 to 32 reach both
        // corners of each side.
        for (int i = 0; i < 33; ++i) {
            QCOMPARE(shot.pixelColor(cell.left() + i, cell.top()), black);
            QCOMPARE(shot.pixelColor(cell.left() + i, cell.bottom()), black);
            QCOMPARE(shot.pixelColor(cell.left(), cell.top() + i), black);
            QCOMPARE(shot.pixelColor(cell.right(), cell.top() + i), black);
        }
        // Inside the border the cell's own picture shows.
        QCOMPARE(shot.pixelColor(cell.left() + 1, cell.top() + 16),
                 piko::pictures::Obj(0).pixelColor(1, 16));
    }

    void editorButtonsUnderlineTheirAccessKey() {
        fixture_.game->SetEditMode(1);
        fixture_.window->Sync();
        const MainWindow::Controls& c = fixture_.window->controls();
        for (QPushButton* button : {c.buttonSave, c.buttonPrev, c.buttonNext}) {
            // The same caption without its "&" differs only by the underline.
            const QString caption = button->text();
            // Both pictures are of the same button at the same size, so position and frame cannot
            // make the difference. The test needs a style that draws the underline without Alt
            // being held.
            const QImage marked = button->grab().toImage();
            button->setText(QString(caption).remove(QLatin1Char('&')));
            const QImage plain = button->grab().toImage();
            // Put back before the check, since a failing QVERIFY2 returns at once and the window
            // is shared with the tests that follow.
            button->setText(caption);
            QVERIFY2(marked != plain, qPrintable(caption));
        }
        fixture_.game->SetEditMode(0);
    }

    void widthFollowsMode() {
        const MainWindow::Controls& c = fixture_.window->controls();
        MainWindow& window = *fixture_.window;
        const QList<QWidget*> editorOnly = {c.obj[0],     c.obj[39],    c.label[2],
                                            c.txtStage,   c.buttonSave, c.buttonPrev,
                                            c.buttonNext, c.label[3],   c.txtCaption};
        // The height of the whole window, not just of the 400-pixel surface; it must be the same
        // after a change to edit mode and back.
        const int outerHeight = window.height();
        QCOMPARE(window.surface()->size(), QSize(480, 400));
        // In play mode the editor's controls are not hidden but cut off: they start at x 488,
        // beyond the surface's width of 480. They are disabled as well, so that the keyboard
        // cannot reach them out there.
        for (QWidget* w : editorOnly) QVERIFY(!window.surface()->rect().intersects(w->geometry()));
        QVERIFY(!c.txtStage->isEnabled());
        QVERIFY(!c.buttonSave->isEnabled());

        // Goes through the shortcut of the edit item, so the menu's own path into edit mode is
        // tested, with no Sync by the test.
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(fixture_.game->Mode, piko::EditMode);
        QCOMPARE(window.surface()->size(), QSize(656, 400));
        // The surface has its new size at once, but the window around it may take it only after
        // some turns of the event loop, so this check is repeated until it holds or times out.
        QTRY_COMPARE(window.width(), 656);
        for (QWidget* w : editorOnly) QVERIFY(window.surface()->rect().contains(w->geometry()));
        for (QWidget* w : {static_cast<QWidget*>(c.txtStage), static_cast<QWidget*>(c.txtCaption),
                           static_cast<QWidget*>(c.buttonSave), static_cast<QWidget*>(c.buttonPrev),
                           static_cast<QWidget*>(c.buttonNext)})
            QVERIFY(w->isEnabled());

        fixture_.game->SetEditMode(piko::PlayMode);
        window.Sync();
        QTRY_COMPARE(window.width(), 480);
        QCOMPARE(window.height(), outerHeight);
        // Fixed: the player can neither resize nor maximise it.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    }

    void bannerShowsDuringTheLoadPause() {
        // The pause of the banner comes after the state was drawn: the player sees it.
        bool seen = false;
        // The hook gets the nominal length, before the divisor is applied, so the banner's pause
        // is known by its 1000 ms. The host synchronises the window just before the call, so the
        // label already follows the game's flag.
        fixture_.host->onPause = [&](int ms) {
            if (ms == 1000) seen = fixture_.window->controls().labelStart->isVisible();
        };
        // The pause happens inside this call, so the answer is known when it returns; the banner's
        // flag is down again by then, and the Sync hides the label.
        fixture_.game->LoadStage();
        fixture_.window->Sync();
        // The hook refers to a local variable, while the host lives on with the fixture, so it
        // must not outlast this function.
        fixture_.host->onPause = nullptr;
        QVERIFY(seen);
        QVERIFY(!fixture_.window->controls().labelStart->isVisible());
        QCOMPARE(fixture_.window->windowTitle(), fixture_.game->WindowCaption);
        QVERIFY(fixture_.window->windowTitle().startsWith(QStringLiteral("ピコタルン")));
    }

    void textFieldsWriteBack() {
        fixture_.game->SetEditMode(piko::EditMode);
        fixture_.window->Sync();
        QLineEdit* stage = fixture_.window->controls().txtStage;
        stage->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        stage->selectAll();
        QTest::keyClicks(stage, QStringLiteral("12"));
        QCOMPARE(fixture_.game->txtStage, QStringLiteral("12"));
        // Between the two digits. Setting the text of a QLineEdit moves its cursor to the end,
        // here 2, so a Sync that set it without comparing first would show up below.
        stage->setCursorPosition(1);
        fixture_.window->Sync();
        // Drawing the same text again leaves the cursor where the player put it.
        QCOMPARE(stage->cursorPosition(), 1);
        QLineEdit* caption = fixture_.window->controls().txtCaption;
        caption->setFocus();
        caption->selectAll();
        for (const QString& text : {QStringLiteral("ね"), QStringLiteral("こ")}) {
            // Kana have no key code in Qt, so the character travels as the text of the event,
            // which the line edit inserts. The event goes straight to the field, one for each
            // character.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(caption, &key);
        }
        QCOMPARE(fixture_.game->txtCaption, QStringLiteral("ねこ"));
        // Typing a stage number or a caption does not by itself mark the stage as changed.
        QVERIFY(!fixture_.game->Modified);
    }

    void menuCaptionsAndShortcuts_data() {
        const piko::GameMenuBar& m = fixture_.window->menus();
        QTest::addColumn<QAction*>("action");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // A plain literal goes into the QString column as a QString, through QTest's own overload
        // for it.
        QTest::newRow("start") << m.menuStart << "開始(&S)" << QKeySequence(Qt::Key_F2);
        QTest::newRow("stageNo") << m.menuStageNo << "ステージ番号を指定して開始(&T)..."
                                 << QKeySequence(Qt::Key_F3);
        QTest::newRow("open") << m.menuOpen << "開く(&O)..."
                              << QKeySequence(QStringLiteral("Ctrl+O"));
        QTest::newRow("edit") << m.menuEditMap << "編集(&E)"
                              << QKeySequence(QStringLiteral("Ctrl+E"));
        // An empty key sequence stands for an item without a shortcut and equals what such an
        // action returns.
        QTest::newRow("replay") << m.menuReplayRecord << "最短記録を再生(&P)" << QKeySequence();
        QTest::newRow("exit") << m.menuExit << "終了(&X)" << QKeySequence(QStringLiteral("Ctrl+Q"));
        QTest::newRow("howto") << m.menuHowToPlay << "あそびかた(&P)..." << QKeySequence();
        QTest::newRow("message") << m.menuMessage << "ごあいさつ(&M)..." << QKeySequence();
        QTest::newRow("about") << m.menuAbout << "ピコタルンについて(&A)..." << QKeySequence();
    }
    void menuCaptionsAndShortcuts() {
        QFETCH(QAction*, action);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void menuOrder() {
        const piko::GameMenuBar& m = fixture_.window->menus();
        QCOMPARE(m.menuGame->title(), QStringLiteral("ゲーム(&G)"));
        QCOMPARE(m.menuHelp->title(), QStringLiteral("ヘルプ(&H)"));
        const QList<QAction*> game = m.menuGame->actions();
        // actions() lists separators too: six items and two separators make 8, and in the help
        // menu three and one make 4.
        QCOMPARE(game.size(), 8);
        QCOMPARE(game[0], m.menuStart);
        QCOMPARE(game[1], m.menuStageNo);
        QVERIFY(game[2]->isSeparator());
        QCOMPARE(game[3], m.menuOpen);
        QCOMPARE(game[4], m.menuEditMap);
        QCOMPARE(game[5], m.menuReplayRecord);
        QVERIFY(game[6]->isSeparator());
        QCOMPARE(game[7], m.menuExit);
        const QList<QAction*> help = m.menuHelp->actions();
        QCOMPARE(help.size(), 4);
        QCOMPARE(help[0], m.menuHowToPlay);
        QCOMPARE(help[1], m.menuMessage);
        QVERIFY(help[2]->isSeparator());
        QCOMPARE(help[3], m.menuAbout);
    }

    void gameMenusFollowTheGame() {
        const piko::GameMenuBar& m = fixture_.window->menus();
        // Changes the game's state only; the menu items follow at the next Sync.
        fixture_.game->EnableGameMenus(false);
        fixture_.window->Sync();
        for (QAction* a :
             {m.menuStart, m.menuStageNo, m.menuOpen, m.menuEditMap, m.menuReplayRecord})
            QVERIFY(!a->isEnabled());
        // Leaving the game and reading the help stay possible while the other items are locked.
        for (QAction* a : {m.menuExit, m.menuHowToPlay, m.menuMessage, m.menuAbout})
            QVERIFY(a->isEnabled());

        // A disabled item ignores its shortcut.
        QVERIFY(QTest::qWaitForWindowActive(fixture_.window.get()));
        QTest::keyClick(fixture_.window.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(fixture_.game->Mode, piko::PlayMode);
        QTest::keyClick(fixture_.window.get(), Qt::Key_F2);
        // An enabled F2 would ask for confirmation, so an empty list shows that the key did
        // nothing. This relies on no earlier test leaving a question in the shared host.
        QVERIFY(fixture_.host->questions.empty());

        fixture_.game->EnableGameMenus(true);
        fixture_.window->Sync();
        for (QAction* a :
             {m.menuStart, m.menuStageNo, m.menuOpen, m.menuEditMap, m.menuReplayRecord})
            QVERIFY(a->isEnabled());
        // No answer is queued, so the host replies 0, which is no, and the running game goes on
        // after the question.
        QTest::keyClick(fixture_.window.get(), Qt::Key_F2);
        QCOMPARE(fixture_.host->questions.size(), size_t{1});
        QCOMPARE(fixture_.host->questions[0], QStringLiteral("もう一度最初からやりなおしますか？"));
        // The host is shared, so the list is emptied for whatever test runs next.
        fixture_.host->questions.clear();
    }

  private:
    // One window for all the tests of this class, built with the test object and opened in
    // initTestCase.
    WindowFixture fixture_;
};

// A window passes through its state before the first load only once, so each test here builds a
// fixture of its own instead of sharing one.
class FirstShowingTests : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void emptyUntilTheFirstLoad() {
        WindowFixture fixture;
        // Has to be set before Open, because Form_Load shows the title. The phase then stays 0,
        // and ticks that fall due while waiting for the window load nothing.
        fixture.host->titleCloses = false;
        QVERIFY(fixture.Open());
        const MainWindow::Controls& c = fixture.window->controls();
        for (auto* cell : c.field) QCOMPARE(cell->picture(), nullptr);
        for (auto* slot : c.command) QCOMPARE(slot->picture(), nullptr);
        QVERIFY(c.labelTurn->text().isEmpty());
        QVERIFY(c.labelMin->text().isEmpty());
        QVERIFY(!c.labelStart->isVisible());
        QCOMPARE(fixture.window->windowTitle(), QStringLiteral("ピコタルン"));
        QCOMPARE(fixture.window->surface()->size(), QSize(480, 400));
        // The list includes the separators, which are enabled actions as well.
        for (QAction* a : fixture.window->menus().menuGame->actions()) QVERIFY(a->isEnabled());
        // A null picture is transparent: the window background shows through.
        const QImage shot = fixture.window->surface()->grab().toImage();
        // The point (100, 100) lies in cell 26, which covers 72 to 104 both ways, so it is the
        // cell that lets the background through and not a gap beside the board.
        QCOMPARE(shot.pixelColor(100, 100), fixture.window->palette().color(QPalette::Window));
    }

    void noTickLoadsTheStageBeforeTheWindowIsOnScreen() {
        // The title has closed, but the window is not shown yet: a tick that
        // falls due now, as one inside the title's loop can, must wait.
        WindowFixture fixture;
        fixture.game->Form_Load();
        // The scripted title moves the phase from 0 to 1, so from here on only the missing window
        // holds the first load back.
        QCOMPARE(fixture.game->TitlePhase, int16_t{1});
        QTimer* timer = fixture.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        // Emits the timer's signal directly, so the handler has run when the call returns and no
        // event loop gets a chance to show the window in between.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCOMPARE(fixture.game->TitlePhase, int16_t{1});
        QVERIFY(!fixture.game->Playing);
        QCOMPARE(fixture.window->controls().field[0]->picture(), nullptr);

        // Shown, but not yet on screen until the platform exposes it.
        fixture.window->show();
        // Exposure is reported through events, and none have been handled since show(). A tick
        // that asked only whether the window is visible would load the stage here.
        QVERIFY(!fixture.window->windowHandle()->isExposed());
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCOMPARE(fixture.game->TitlePhase, int16_t{1});
        QVERIFY(!fixture.game->Playing);

        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
        bool bannerOnScreen = false;
        // Set after the wait for exposure and before the tick, whose load runs the banner's pause
        // within the call.
        fixture.host->onPause = [&](int ms) {
            if (ms == 1000)
                bannerOnScreen = fixture.window->windowHandle()->isExposed() &&
                                 fixture.window->controls().labelStart->isVisible();
        };
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        fixture.host->onPause = nullptr;
        // The same tick that was turned away twice now takes the phase from 1 to 2 and leaves the
        // stage live.
        QCOMPARE(fixture.game->TitlePhase, int16_t{2});
        QVERIFY(fixture.game->Playing);
        QVERIFY(bannerOnScreen);
    }

    void editModeFromTheSettings() {
        WindowFixture fixture;
        // Written after the fixture has built the game but before Open, so the mode must be read
        // from the settings in Form_Load or later, not in a constructor.
        fixture.store->WriteSetting(QStringLiteral("general"), QStringLiteral("construct"),
                                    QStringLiteral("on"));
        fixture.host->titleCloses = false;
        QVERIFY(fixture.Open());
        QCOMPARE(fixture.window->surface()->size(), QSize(656, 400));
        // With the title held open no stage is loaded, yet the editor's fields are already enabled
        // and filled in.
        QVERIFY(fixture.window->controls().txtStage->isEnabled());
        QCOMPARE(fixture.window->controls().txtStage->text(), QStringLiteral("1"));
        QVERIFY(!fixture.window->controls().labelStart->isVisible());
        // The palette array has entries without a widget, so each one is tested for null before
        // use.
        for (auto* piece : fixture.window->controls().obj)
            if (piece != nullptr) QVERIFY(!piece->highlighted());
    }
};

// Written out instead of QTEST_MAIN because two test classes run in one program. The application
// object comes first, since the fixtures create widgets, and the font is set before the first
// window is built.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The game's own face: its line height is what the small buttons must fit.
    piko::UseJapaneseFont(app);
    // The results are joined with or, so the program returns 0 only if both runs did, and a
    // failure in the first does not stop the second.
    int status = 0;
    {
        // The inner block destroys the shared window before the second class opens its own, so the
        // two do not compete for activation or pointer events.
        WindowLayoutTests layout;
        status |= QTest::qExec(&layout, argc, argv);
    }
    FirstShowingTests first;
    status |= QTest::qExec(&first, argc, argv);
    return status;
}

#include "window_layout_tests.moc"
