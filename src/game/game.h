// The game state that the main window owns and draws, and every operation and
// event handler of it. The window only draws this object and forwards events;
// everything that blocks or asks goes through the Host.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "board/board.h"
#include "board/commands.h"
#include "board/move_log_entry.h"
#include "board/title.h"
#include "game/host.h"
#include "stages/move_log.h"
#include "stages/settings_store.h"

namespace piko {

inline const QString kAppName = QString::fromUtf8(kTitleUtf8);
inline const QString kDefaultStageFile = QStringLiteral("pikotaru.dat");
constexpr int16_t kNoBest = 999;

// The values of `Mode`: the one window plays stages or edits them.
enum ModeValue : int16_t { PlayMode = 0, EditMode = 1 };

// "ピコタルン #3: caption": the main window's caption while stage 3 is on the board.
QString StageWindowCaption(int16_t stage, const QString& caption);

enum class DragState { Enter, Over, Leave };

// The five game menu items that EnableGameMenus switches together.
struct GameMenus {
    bool start = true;
    bool stageNo = true;
    bool open = true;
    bool editMap = true;
    bool replayRecord = true;
    bool operator==(const GameMenus&) const = default;
};

class Game {
  public:
    Game(Host& host, SettingsStore& settings);
    // A copy shares the host and the store; Rebind points it at others (search tools).
    void Rebind(Host& host, SettingsStore& settings);

    // ---- The state the window draws ----
    Board board;  // cells, Cats, Wanderers, CatsHome
    CommandPanel panel;
    CommandWeights commandWeights;
    DealGenerator generator;

    int16_t CurrentStage = 1;
    QString StageFile = kDefaultStageFile;
    int16_t ReachedStage = 1;
    int16_t BestTurns = kNoBest;
    int16_t TurnCount = 0;
    std::array<int16_t, kMoveLogCapacity> MoveLog{};
    int16_t MoveLogLength = 0;
    int16_t AnimPhase = 0;
    int16_t Mode = PlayMode;
    int16_t TitlePhase = TitleShowing;
    bool Playing = false;
    bool Moving = false;
    bool Busy = false;
    int16_t SelectedSlot = -1;
    int16_t PressedCell = -1;
    int16_t SelectedPiece = 0;
    bool Modified = false;
    std::array<bool, kPaletteSize> paletteHighlight{};

    // Texts and switches of the window's controls.
    QString LabelTurn;
    QString LabelMin;
    QString WindowCaption = kAppName;
    QString txtStage;    // two-way: the window writes what the player types
    QString txtCaption;  // two-way
    bool bannerVisible = false;
    bool editorEnabled = false;  // ButtonNext, ButtonPrev, ButtonSave, txtCaption, txtStage
    GameMenus menus;

    // ---- Start-up, timer, modes and shutdown ----
    void Form_Load();
    void Timer1_Timer();
    [[noreturn]] void Form_Unload();
    [[noreturn]] void MenuExit_Click();
    void SetEditMode(int16_t mode);
    void SaveSettings();

    // ---- Play input ----
    // True when a drag of slot k begins (a press on a hand slot while not Busy).
    bool Command_MouseDown(int16_t k);
    void Field_Click(int16_t cell);
    void Field_Drop(int16_t cell, int16_t sourceSlot);
    void Field_DragOver(int16_t cell, DragState state);
    void field_MouseDown(int16_t cell);
    void field_MouseMove(int16_t cell, int x, int y, int width, int height);
    void field_MouseUp(int16_t cell);

    // ---- Menus ----
    void MenuStart_Click();
    void MenuStageNo_Click();
    void MenuOpen_Click();
    void MenuEditMap_Click();
    void MenuReplayRecord_Click();
    void MenuAbout_Click();
    void MenuMessage_Click();
    void MenuHowToPlay_Click();

    // ---- Stage editor ----
    void obj_Click(int16_t piece);
    void ButtonSave_Click();
    void ButtonPrev_Click();
    void ButtonNext_Click();

    // ---- Operations ----
    bool LoadStage();
    void SaveStage();
    void ApplyCommand(int16_t cell, int16_t kind, int16_t slot);
    void TickWanderers();
    void DrawWanderer(int16_t index);
    void GameOver(int16_t cat, int16_t reason);
    void StageClear();
    void AllStagesCleared();
    void EnableGameMenus(bool enabled);
    void ShowStartBanner();
    void SetHighlightCell(int16_t cell, bool on) { board.cells[cell].highlight = on; }
    void SetHighlightSlot(int16_t slot, bool on) { panel.slots[slot].highlight = on; }

    Host& host() { return *host_; }
    SettingsStore& settings() { return *settings_; }

  private:
    // The two halves of LoadStage: the stage onto the board (false when its
    // record is empty), then the banner and the live board.
    bool PlaceStage();
    void BeginStage();
    // The steps of ApplyCommand: the cat turns or moves, giving the last step's
    // result; the counted move is recorded; after a clear the next stage begins.
    StepResult CarryOut(int16_t cat, int16_t kind);
    void RecordMove(const MoveLogEntry& move);
    void GoToNextStage();
    // Saves the settings and ends the program: every way out of the game.
    [[noreturn]] void EndGame();
    void ClearPaletteMark();
    void PlaceEditorPiece(int16_t cell);
    void ApplySelectedCard(int16_t cell, int16_t slot);

    Host* host_;
    SettingsStore* settings_;
    // Counts the stage loads that found their stage, so that a command can tell
    // that a pause of its own replaced the attempt.
    uint32_t loadCount_ = 0;
};

}  // namespace piko
