#include <algorithm>
#include <limits>

#include "game/game.h"

namespace piko {

namespace {

constexpr int kStepPauseMs = 250;
constexpr int16_t kLastStage = std::numeric_limits<int16_t>::max();

}  // namespace

void Game::ApplyCommand(int16_t cell, int16_t kind, int16_t slot) {
    const int16_t cat = CatAt(board, cell);
    if (cat >= 0) SetHighlightCell(cell, false);
    if (!Playing || cat < 0) return;
    // Only a damaged log could name another slot; refusing it keeps the panel intact.
    if (slot < 0 || slot >= kPanelSlots) return;

    panel.slots[slot].shown = Picture::none();
    Moving = true;
    const StepResult last = CarryOut(cat, kind);
    if (!Moving) return;
    Moving = false;
    RecordMove({cat, slot, kind});

    if (last == StepKilled || last == StepFell) {
        GameOver(cat, last == StepKilled ? Killed : Fell);
        return;
    }

    // A retry inside this pause starts a new attempt; this card belonged to the old one.
    const uint32_t loads = loadCount_;
    host().Pause(kStepPauseMs);
    if (loadCount_ != loads) return;
    ShiftCommandQueue(panel, slot, generator, commandWeights);

    if (board.catsHome != kCatCount) return;
    StageClear();
    GoToNextStage();
}

StepResult Game::CarryOut(int16_t cat, int16_t kind) {
    StepResult last = StepMoved;
    // A moved step pauses, and the pause may let a game over or a load end this command.
    const auto step = [&](bool forward) {
        last = forward ? StepCatForward(board, cat) : StepCatBackward(board, cat);
        if (last == StepMoved) host().Pause(kStepPauseMs);
    };

    switch (kind) {
        case Forward1:
            step(true);
            break;
        case Forward2:
        case Forward3:
        case Forward4: {
            int budget = kind - Forward1 + 1;
            while (true) {
                step(true);
                --budget;
                if (budget == 0 || last != StepMoved || !Moving) break;
            }
            break;
        }
        case TurnLeft:
        case TurnRight:
        case TurnAround: {
            Cat& c = board.cats[cat];
            c.direction = kind == TurnLeft    ? TurnLeftOf(c.direction)
                          : kind == TurnRight ? TurnRightOf(c.direction)
                                              : TurnAroundOf(c.direction);
            board.cells[c.cell].shown = Picture::obj(CatPicture(cat, c.direction));
            break;
        }
        case ForwardUntilStopped:
            do {
                step(true);
            } while (last == StepMoved && Moving);
            break;
        case Back1:
            step(false);
            break;
        default:
            break;  // nothing moves; counted like a blocked command
    }
    return last;
}

void Game::RecordMove(const MoveLogEntry& move) {
    if (TurnCount < kRecordedMoves) MoveLog[TurnCount] = move.value();
    if (TurnCount < std::numeric_limits<int16_t>::max()) ++TurnCount;
    MoveLogLength = TurnCount;
    LabelTurn = QString::number(TurnCount);
}

void Game::GoToNextStage() {
    if (CurrentStage == kLastStage) {
        AllStagesCleared();
        return;
    }
    ++CurrentStage;
    if (!PlaceStage()) {
        AllStagesCleared();
        return;
    }
    // Raised before the banner's pause lets a close in, and only once the stage is known to exist.
    if (CurrentStage > ReachedStage) {
        // Another copy of the game may have reached further meanwhile: its raise stays.
        const int16_t stored = ReadStageSetting(settings(), StageFile, QStringLiteral("stage"));
        ReachedStage = std::max(CurrentStage, stored);
        if (CurrentStage > stored)
            settings().WriteSetting(StageFile, QStringLiteral("stage"),
                                    QString::number(CurrentStage));
    }
    BeginStage();
}

}  // namespace piko
