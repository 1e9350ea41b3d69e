/*
 * Makes a level current and brings the scene up for it in a fixed order: level data, board,
 * display, goal message, scale-in. MapData::main is set first because the later steps read it, and
 * it stays replaced even when no board is found.
 */
#include "game/level/LevelStart.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/BoardManager.h"
#include "game/foundation/PopupManager.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

void LevelStart::Start(int gid) { Start(std::make_shared<MapData>(gid)); }

// A null level changes nothing.
void LevelStart::Start(std::shared_ptr<MapData> level) {
  if (!level) return;
  MapData::main = std::move(level);
  MapData::main->currentBoardDataIndex = 0;
  BoardManager* board = BoardManager::main.get();
  if (!board) {
    engine::Log::error("level start: the game scene has no board");
    return;
  }
  board->StartBoard();
  if (MapData::main->target == GoalTarget::Jelly) board->GenerateJellyFirst();
  const MapData& m = *MapData::main;
  if (CPanelGameUI* ui = CPanelGameUI::Instance()) {
    ui->Reset(0, m.moveCount, m.scorePoint, m.collectBlocks, m.gid);
    ui->ShowUITween();
  }
  PopupManager::Instance()->Open(PopupType::PopupGameMessageStart, true);
  if (board->slotGroup) {
    engine::Transform& t = board->slotGroup->transform();
    // The slot group's own scale is saved before shrinking, so the tween returns to it rather than
    // to an assumed 1.
    const engine::Vec3 own = t.localScale();
    t.setLocalScale({0.7f, 0.7f, 1});
    engine::Tweens::scale(t, own, 0.8f).setEase(engine::Ease::OutQuad).setDelay(0.1f);
  }
}

}  // namespace game
