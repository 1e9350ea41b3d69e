// The ginger man lying under several cells: freed once none of his cells is covered any more.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Layers.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

constexpr float kRescueWait = 1;
constexpr float kThrowDelay = 0.1f;

// A missing slot counts as uncovered, so a gap in the board never holds him back. The drink test
// compares enum values as integers, so every value from SpriteDrink_1_HP1 to SpriteDrink_6_HP3
// must stay in one unbroken range.
bool Covers(const Slot* s) {
  if (!s) return false;
  if (s->IsExistRockCandy()) return true;
  const BlockInterface* b = s->GetBlock();
  if (!b) return false;
  const int t = static_cast<int>(b->blockType);
  return b->blockType == IBlockType::ChocolateJail || b->blockType == IBlockType::GreenSlimeChild ||
         (t >= static_cast<int>(IBlockType::SpriteDrink_1_HP1) && t <= static_cast<int>(IBlockType::SpriteDrink_6_HP3));
}

}  // namespace

// Takes any of his cells, not just the anchor: the stored offsets lead back to the anchor, and the
// whole rectangle is then tested from there. One covered cell ends the call with nothing changed.
void GameMain::CheckRescueGingerMan(int x, int y) {
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData || x < 0 || y < 0 || x >= MapData::MaxWidth || y >= MapData::MaxHeight) return;
  const MapBoardData& d = *bm->boardData;
  const RescueGingerManSize size = d.rescueGinerManSize[x][y];
  if (size == RescueGingerManSize::Null) return;
  // The rectangle runs right and down from the anchor. With offsets 1 and 1, cell (4,5) gives
  // anchor (3,6), and a size of 2 by 2 tests x 3 to 4 and y 6 to 5.
  const int ax = x - d.rescueGingerManSubPosX[x][y], ay = y + d.rescueGingerManSubPosY[x][y];
  const int w = Utils::GetRescueGingerManSizeWidth(size), h = Utils::GetRescueGingerManSizeHeight(size);
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j)
      if (Covers(bm->GetSlotFromSlotPosition(ax + j, ay - i))) return;
  Slot* anchor = bm->GetSlotFromSlotPosition(ax, ay);
  if (!anchor) return;
  const std::string key = std::to_string(anchor->x) + "x" + std::to_string(anchor->y);
  auto it = bm->ObjRescueGingerMan.find(key);
  if (it == bm->ObjRescueGingerMan.end()) return;
  // The Ref is copied out before erase makes the iterator invalid. With the entry gone, a later
  // call for another of his cells finds nothing and cannot start a second rescue.
  engine::Ref<engine::GameObject> bear = it->second;
  bm->ObjRescueGingerMan.erase(it);
  startRoutine(AnimateRescueGingerManObject(bear, static_cast<int>(size)));
}

engine::Routine GameMain::AnimateRescueGingerManObject(engine::Ref<engine::GameObject> objBear, int size) {
  if (!objBear) co_return;
  PrevThrowCollectItem(CollectBlockType::RescueGingerMan);
  const auto s = static_cast<RescueGingerManSize>(size);
  // Only a shape wider than it is high gets "Rotation"; equal sides get "NoRotation".
  if (auto* a = objBear->getComponentInChildren<engine::Animator>(true))
    a->setTrigger(Utils::GetRescueGingerManSizeHeight(s) < Utils::GetRescueGingerManSizeWidth(s) ? "Rotation"
                                                                                                  : "NoRotation");
  Utils::SetLayers(objBear.get(), engine::Layers::nameToLayer("GameEffect"));
  SoundSFX::Play(SFXIndex::GingerManRemove);
  co_await engine::seconds(kRescueWait);
  ThrowCollectItem(objBear.get(), CollectBlockType::RescueGingerMan, kThrowDelay, "");
}

}  // namespace game
