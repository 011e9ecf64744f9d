/*
 * Builds the window's controls at fixed pixel places on one central surface and routes their
 * signals into the game object. Most handlers go through RunAndShow, which calls the game and then
 * copies its state back into the widgets. The constructor makes the controls first, then the drag
 * over the finished board cells, then the menus; the first Sync reads all of these, so it comes
 * after them, and the timer starts last. Qt's parent links delete the widgets, while the drag
 * belongs to the window itself.
 */
#include "ui/main_window.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <functional>

#include "assets/pictures.h"
#include "ui/card_drag.h"
#include "ui/image_area.h"

namespace piko {

namespace {

constexpr int kCellPitch = 32;
constexpr int kAreaSize = 33;  // each area overlaps its right and lower neighbour by a pixel
constexpr int kTextMax = 16;
// y of command slots 0 to 7: the hand from the bottom up, then the upcoming cards.
constexpr std::array<int, kPanelSlots> kSlotY = {352, 320, 288, 256, 224, 152, 120, 88};
const QColor kBannerBackground(0xFF, 0xFF, 0x80);

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align);
    return label;
}

QLineEdit* MakeTextField(QWidget* parent, QRect place) {
    auto* field = new QLineEdit(parent);
    field->setGeometry(place);
    field->setMaxLength(kTextMax);
    // The designed field is one text line high; the style's margins would hide it.
    field->setTextMargins(0, 0, 0, 0);
    field->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
    return field;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    // A line of the Japanese face is as tall as these 17-pixel buttons, and the
    // style clips the label to the inside of the bevel, underline and all. The
    // captions are Latin: a Latin face fits, access key underline included.
    QFont font = button->font();
    // Families are tried in order; the size stays that of the button's own font.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    button->setFont(font);
    return button;
}

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the hints listed with it apply:
// there is a close button but none to maximize.
MainWindow::MainWindow(Game& game, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      surface_(new QWidget(this)) {
    setWindowTitle(game_.WindowCaption);
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::MainIcon())));
    setCentralWidget(surface_);
    // The menu bar's height depends on font and style: the client area is fixed,
    // and the window follows it.
    surface_->setFixedSize(kPlayWidth, kClientHeight);
    // With this constraint the window takes its size from its contents, so a later setFixedSize on
    // the surface, as Sync does on a change of mode, resizes the whole window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Creation order is the stacking order: the frame lies behind the hand,
    // the banner in front of the board.
    BuildBoard();
    BuildPanel();
    BuildCounters();
    BuildEditor();
    BuildPalette();
    c_.labelStart =
        MakeLabel(surface_, QStringLiteral("Start!!"), QRect(160, 184, 81, 33), Qt::AlignCenter);
    QFont bannerFont;
    bannerFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    bannerFont.setPointSize(18);
    bannerFont.setItalic(true);
    c_.labelStart->setFont(bannerFont);
    c_.labelStart->setFrameStyle(QFrame::Box | QFrame::Plain);
    c_.labelStart->setLineWidth(1);
    // A label is transparent by default. The fill makes it paint the palette's Window colour set
    // below, which would otherwise not show over the board.
    c_.labelStart->setAutoFillBackground(true);
    QPalette bannerPalette = c_.labelStart->palette();
    bannerPalette.setColor(QPalette::Window, kBannerBackground);
    c_.labelStart->setPalette(bannerPalette);
    // A child that was hidden explicitly stays hidden when its parent is shown; Sync brings the
    // banner up when the game asks for it.
    c_.labelStart->hide();

    // Only board cells are drop targets; over a hand slot or the palette the drag finds no cell.
    // It copies the pointers, so the board must be built by now. Its icon becomes a child of the
    // surface after the banner and so starts out in front of it.
    drag_ = std::make_unique<CardDrag>(*surface_,
                                       std::vector<ImageArea*>(c_.field.begin(), c_.field.end()));
    drag_->OnDragOver([this](int cell, DragState state) {
        RunAndShow([&] { game_.Field_DragOver(static_cast<int16_t>(cell), state); });
    });
    // The drag has cleared its own state before it calls this, so the Sync that follows a drop
    // sees no active drag.
    drag_->OnDrop([this](int cell, int slot) {
        RunAndShow(
            [&] { game_.Field_Drop(static_cast<int16_t>(cell), static_cast<int16_t>(slot)); });
    });

    menus_ = BuildGameMenuBar(*menuBar());
    ConnectMenus();
    Sync();
    ConnectTimer();
}

// Defined here, where CardDrag is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
MainWindow::~MainWindow() = default;

void MainWindow::BuildBoard() {
    for (int i = 0; i < kCellCount; ++i) {
        auto* area = new ImageArea(i, surface_);
        // Indices run row by row. Cell kColumns + 1, the second of the second row, sits at (40,
        // 40) and covers x 40 to 72; its right neighbour begins at 72, the shared pixel.
        area->setGeometry(8 + kCellPitch * (i % kColumns), 8 + kCellPitch * (i / kColumns),
                          kAreaSize, kAreaSize);
        c_.field[i] = area;
        const auto cell = [](int index) { return static_cast<int16_t>(index); };
        connect(area, &ImageArea::pressed, this, [this, cell](int index, QPoint) {
            RunAndShow([&] { game_.field_MouseDown(cell(index)); });
        });
        // Without mouse tracking, moves come only while a button is held. The pressed area keeps
        // getting them, so the position may lie outside it and even be negative; the area's size
        // is passed along with it.
        connect(area, &ImageArea::moved, this, [this, area, cell](int index, QPoint pos) {
            RunAndShow([&] {
                game_.field_MouseMove(cell(index), pos.x(), pos.y(), area->width(), area->height());
            });
        });
        connect(area, &ImageArea::released, this, [this, cell](int index, QPoint) {
            RunAndShow([&] { game_.field_MouseUp(cell(index)); });
        });
        // A click is emitted after the release, so field_MouseUp and its Sync have run before
        // Field_Click.
        connect(area, &ImageArea::clicked, this,
                [this, cell](int index) { RunAndShow([&] { game_.Field_Click(cell(index)); }); });
    }
}

// The frame spans y 216 to 392 and so encloses slots 0 to 4, at y 224 to 384. Slots 5 to 7 lie
// above it, with the arrow label in the gap between.
void MainWindow::BuildPanel() {
    c_.imageFrame = new QFrame(surface_);
    c_.imageFrame->setGeometry(408, 216, 49, 177);
    c_.imageFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    c_.imageFrame->setLineWidth(1);
    c_.imageFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int k = 0; k < kPanelSlots; ++k) {
        auto* area = new ImageArea(k, surface_);
        area->setGeometry(416, kSlotY[k], kAreaSize, kAreaSize);
        c_.command[k] = area;
        // Slots use member functions instead of RunAndShow, because the result of the game's press
        // handler decides whether a card drag begins.
        connect(area, &ImageArea::pressed, this, &MainWindow::OnCommandPressed);
        connect(area, &ImageArea::moved, this, &MainWindow::OnCommandMoved);
        connect(area, &ImageArea::released, this, &MainWindow::OnCommandReleased);
    }
    c_.label1 = MakeLabel(surface_, QStringLiteral("▼"), QRect(424, 192, 17, 17), Qt::AlignCenter);
}

// The captions are fixed; the two value labels start empty and get their text from Sync.
void MainWindow::BuildCounters() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    c_.label[0] = MakeLabel(surface_, QStringLiteral("ターン:"), QRect(400, 8, 65, 17));
    c_.labelTurn = MakeLabel(surface_, QString(), QRect(400, 24, 65, 17), right);
    c_.label[1] = MakeLabel(surface_, QStringLiteral("最短記録::"), QRect(400, 40, 65, 17));
    c_.labelMin = MakeLabel(surface_, QString(), QRect(400, 56, 65, 17), right);
}

// These controls lie right of x = 480, the play width. They exist from the start but are outside
// the client area until edit mode widens it.
void MainWindow::BuildEditor() {
    c_.label[2] = MakeLabel(surface_, QStringLiteral("Stage:"), QRect(488, 320, 65, 17));
    c_.txtStage = MakeTextField(surface_, QRect(488, 336, 105, 18));
    c_.buttonSave = MakeButton(surface_, QStringLiteral("&Save"), QRect(600, 312, 41, 17));
    c_.buttonPrev = MakeButton(surface_, QStringLiteral("&<"), QRect(600, 336, 17, 17));
    c_.buttonNext = MakeButton(surface_, QStringLiteral("&>"), QRect(624, 336, 17, 17));
    c_.label[3] = MakeLabel(surface_, QStringLiteral("Caption:"), QRect(488, 360, 153, 17));
    c_.txtCaption = MakeTextField(surface_, QRect(488, 376, 153, 18));

    // What the player types is the game's; only a save reads it.
    connect(c_.txtStage, &QLineEdit::textEdited, this,
            [this](const QString& text) { game_.txtStage = text; });
    // Both fields listen to textEdited, which typing raises and setText does not, so a Sync that
    // fills a field is not echoed back into the game.
    connect(c_.txtCaption, &QLineEdit::textEdited, this,
            [this](const QString& text) { game_.txtCaption = text; });
    connect(c_.buttonSave, &QPushButton::clicked, this,
            [this] { RunAndShow([&] { game_.ButtonSave_Click(); }); });
    connect(c_.buttonPrev, &QPushButton::clicked, this,
            [this] { RunAndShow([&] { game_.ButtonPrev_Click(); }); });
    connect(c_.buttonNext, &QPushButton::clicked, this,
            [this] { RunAndShow([&] { game_.ButtonNext_Click(); }); });
}

void MainWindow::BuildPalette() {
    for (int n = 0; n < kPaletteSize; ++n) {
        // Skipped indices leave a null pointer in the array, which users of it must check for.
        if (!IsPaletteIndex(static_cast<int16_t>(n))) continue;
        // Column 0 holds the cell codes 0 to 6; the other four columns 12 to 39 row by row.
        const int row = n <= 6 ? n : (n - 12) / 4;
        // Index 12 gives row 0, column 1. Index 39 gives row 27 / 4 = 6 and column 1 + 27 % 4 = 4,
        // hence x 616 and y 200.
        const int column = n <= 6 ? 0 : 1 + (n - 12) % 4;
        auto* area = new ImageArea(n, surface_);
        // One pitch wide, so palette areas touch without the overlap of the board cells.
        area->setGeometry(488 + kCellPitch * column, 8 + kCellPitch * row, kCellPitch, kCellPitch);
        // The area keeps the pointer and not a copy, so the picture must outlive it. It is set
        // once; Sync changes only the highlight here.
        area->SetPicture(&pictures::Obj(n));
        c_.obj[n] = area;
        connect(area, &ImageArea::clicked, this, [this](int index) {
            RunAndShow([&] { game_.obj_Click(static_cast<int16_t>(index)); });
        });
    }
}

void MainWindow::ConnectMenus() {
    const auto item = [this](QAction* action, std::function<void()> handler) {
        // The handler is captured by value, since the parameter is gone when the signal arrives.
        connect(action, &QAction::triggered, this, [this, handler] { RunAndShow(handler); });
    };
    item(menus_.menuStart, [this] { game_.MenuStart_Click(); });
    item(menus_.menuStageNo, [this] { game_.MenuStageNo_Click(); });
    item(menus_.menuOpen, [this] { game_.MenuOpen_Click(); });
    item(menus_.menuEditMap, [this] { game_.MenuEditMap_Click(); });
    item(menus_.menuReplayRecord, [this] { game_.MenuReplayRecord_Click(); });
    // The one item connected directly: no Sync follows its handler.
    connect(menus_.menuExit, &QAction::triggered, this, [this] { game_.MenuExit_Click(); });
    item(menus_.menuHowToPlay, [this] { game_.MenuHowToPlay_Click(); });
    item(menus_.menuMessage, [this] { game_.MenuMessage_Click(); });
    item(menus_.menuAbout, [this] { game_.MenuAbout_Click(); });
}

}  // namespace piko
