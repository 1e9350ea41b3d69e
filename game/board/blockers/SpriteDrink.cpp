/*
 * Lowers a drink's Level and blockType together as matching hits arrive. BlockCrush compares the
 * crush's two ids with DrinkID and passes a match to CrushSpriteDrink, which CrushByForce calls
 * directly. While points remain, picture and stored kind are refreshed; at zero the goal is
 * counted before the drink leaves.
 */
#include "game/board/blockers/SpriteDrink.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Slot.h"
#include "game/level/GameMain.h"

namespace game {

void SpriteDrink::start() {
  BlockInterface::start();
  ShowLevel();
}

void SpriteDrink::ShowLevel() {
  engine::SpriteRenderer* sr = spriteRenderer.get();
  if (!sr || Level < 1 || Level > static_cast<int>(levelSprites.size())) return;
  sr->setSprite(levelSprites[static_cast<size_t>(Level - 1)]);
}

void SpriteDrink::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
  RememberPlacedEvent();
}

void SpriteDrink::Initialize(int id, int level) {
  Initialize();
  DrinkID = id;
  Level = level + 1;
  // Kinds lie in threes per colour: id 2 with level 1 gives Level 2 and kFirstKind + 7, and one
  // hit later kFirstKind + 6.
  blockType = static_cast<IBlockType>(kFirstKind + 3 * id + level);
}

void SpriteDrink::BlockCrush(int fromCrushId, int subId) {
  if (!TakeHitThisEvent()) return;
  if (DrinkID == fromCrushId || DrinkID == subId) CrushSpriteDrink();
}

void SpriteDrink::CrushSpriteDrink() {
  if (destroying) return;
  --Level;
  if (Level > 0) {
    ShowLevel();
    blockType = static_cast<IBlockType>(kFirstKind + 3 * DrinkID + (Level - 1));
    WriteKind();
    return;
  }
  if (GameMain* gm = GameMain::main.get()) gm->DecreaseCollect(CollectBlockType::CarbonatedDrink, true);
  Slot* s = slot.get();
  // The coordinates are copied before the drink leaves its cell, as the rescue check runs last.
  const int x = s ? s->x : -1, y = s ? s->y : -1;
  LeaveSlot(false);
  engine::destroy(gameObject());
  if (GameMain* gm = GameMain::main.get(); gm && s) gm->CheckRescueGingerMan(x, y);
}

}  // namespace game
