// The turn half of the board contract: a move starts, a move ends, the wait for its result.
#include "engine/core/Runtime.h"
#include "game/board/BoardManager.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

void GameMain::TurnStart() {
  engine::Runtime::current().setTargetFrameRate(GlobalSetting::FPS);
  comboCount_ = 0;
  if (MapData::main && !MapData::main->listBoardData.empty()) {
    MapBoardData& board = MapData::main->CurrentMapBoardData();
    for (auto& group : board.listMovingSlot) group.TurnStartGamePlay();
    for (auto& group : board.listRotationSlot) group.TurnStartGamePlay();
  }
  if (BoardManager* bm = BoardManager::main.get()) bm->RemoveTutorialOutlineEffect();
}

void GameMain::TurnEnd(bool /*passToBossTurn*/) {
  isTurnResultEnd = false;
  MoveCount(moveCount - 1);
  startRoutine(waitPlayResult());
}

engine::Routine GameMain::waitPlayResult() {
  co_await engine::nextFrame();
  // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice when a routine is
  // stopped at that wait.
  engine::Routine quiet =
      Utils::WaitFor([self = engine::Ref<GameMain>(this)] { return self && self->CanIWait(); }, 0.1f);
  co_await std::move(quiet);
  engine::Runtime::current().setTargetFrameRate(GlobalSetting::LOW_FPS);
  isTurnResultEnd = true;
}

}  // namespace game
