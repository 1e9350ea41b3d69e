/*
 * Takes a dirt block down one level per accepted hit and, at zero, runs the action of its kind
 * before the block goes. BlockCrush lowers level first, then sets sound, animator and picture from
 * the new value, and starts BlockCrushRoutine once. That routine chooses by numeric kind: show and
 * throw a piece, blast cells through BoardManager, or give moves; a kind in none of the ranges
 * goes straight to RemoveBlock. The blasts need the slot the block still holds, so RemoveBlock has
 * to stay last.
 */
#include "game/board/blockers/Dig.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/SpawnStringGamePlaying.h"
#include "game/foundation/Side.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/level/BusyHold.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

// The tests below rest on the numeric values of IBlockType, so renumbering that enum breaks them.
// The ranges do not overlap, and a kind outside them all, such as 36, has no action on breaking.
int Kind(IBlockType t) { return static_cast<int>(t); }
bool IsCandy(int k) { return k >= 24 && k <= 26; }
bool IsTreasure(int k) { return k >= 42 && k <= 50; }
bool IsBomb(int k) { return k >= 27 && k <= 29; }
bool IsFiveMoves(int k) { return k >= 30 && k <= 32; }
bool IsColumnBlast(int k) { return k >= 33 && k <= 35; }

// Callers pass candy or treasure kinds. Candy must be tested first, since 24 to 26 would also pass
// k <= 44; after that 43 gives G1, 45 gives G2 and 48 gives G3.
CollectBlockType GoalOf(int k) {
  if (IsCandy(k)) return CollectBlockType::DiggingCandy;
  if (k <= 44) return CollectBlockType::DiggingTreasure_G1;
  if (k <= 47) return CollectBlockType::DiggingTreasure_G2;
  return CollectBlockType::DiggingTreasure_G3;
}

// Splits the kinds at the same limits as GoalOf; if the two drift apart, the piece seen flying no
// longer matches the goal it counts for.
SpawnStringGamePlayingType CollectPieceOf(int k) {
  if (IsCandy(k)) return SpawnStringGamePlayingType::EffectDiggingCollect;
  if (k <= 44) return SpawnStringGamePlayingType::EffectDiggingCollectTreasureG1;
  if (k <= 47) return SpawnStringGamePlayingType::EffectDiggingCollectTreasureG2;
  return SpawnStringGamePlayingType::EffectDiggingCollectTreasureG3;
}

void ShowEffect(engine::GameObject* fx, engine::Vec3 at, float time) {
  if (fx) {
    fx->transform().setPosition(at);
    BoardPools::Despawn(BoardPools::kGameEffect, fx, time);
  }
}

void ShowEffect(SpawnStringEffectType type, engine::Vec3 at, float time) {
  ShowEffect(SpawnStringEffect::GetSpawnEffectObject(type), at, time);
}

engine::SpriteRenderer* Picture(engine::GameObject* go) {
  return go ? go->getComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

// A blast passes no colour as its source, so no drink of a colour takes its hits as a match of it.
constexpr int kBlastSource = -1;

}  // namespace

void Dig::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
  RememberPlacedEvent();
  changeAnimator = getComponent<engine::Animator>();
  ShowLevel();
}

// The block's picture of its hit points left: its child "Lv<level>".
void Dig::ShowLevel() {
  // At level 2 just Lv2 is on; at 0 no child matches, so all three are off. A missing child is
  // skipped.
  for (int i = 1; i <= 3; ++i) {
    engine::GameObject* child = gameObject()->findChild("Lv" + std::to_string(i));
    if (child) child->setActive(i == level);
  }
}

void Dig::BlockCrush(int, int) {
  if (!TakeHitThisEvent()) return;
  --level;
  PlayCrushSound(blockType);
  if (engine::Animator* a = changeAnimator.get()) {
    const std::string state = a->currentState(0).name;
    const bool skip = state == "Obstacle_D_normal_lv3_Candy" || state == "Obstacle_D_normal_lv2_Candy" ||
                      state == "Obstacle_D_normal_lv3" || state == "Obstacle_D_normal_lv2";
    a->setTrigger(skip ? "SetSkip" : "SetLevelDown");
    a->setTrigger("SetLevelDownComplete");
  }
  ShowLevel();
  // A bomb or column blast also crushes this block's own cell, so a hit can come back here;
  // destroying keeps the routine from starting twice.
  if (level <= 0 && !destroying) {
    destroying = true;
    startRoutine(BlockCrushRoutine());
  }
}

void Dig::PlayCrushSound(IBlockType type) const {
  switch (level) {
    case 0:
      SoundSFX::PlayCap(SFXIndex::DigLastBlock);
      break;
    case 1:
      SoundSFX::Play(SFXIndex::DigBlock);
      break;
    case 2:
      SoundSFX::Play(type == IBlockType::Digging_HP3_Bomb2 ? SFXIndex::Dig5Move : SFXIndex::DigBlock);
      break;
    default:
      break;
  }
}

// The longer axis decides: (2, 1) gives Right, (-1, -2) gives Bottom. On a tie such as (1, 1)
// chance picks Right or Top, and (0, 0) gives Null either way.
Side Dig::FindRollingDirection(int x, int y) {
  const Side h = x >= 1 ? Side::Right : x < 0 ? Side::Left : Side::Null;
  const Side v = y >= 1 ? Side::Top : y < 0 ? Side::Bottom : Side::Null;
  if (std::abs(x) > std::abs(y)) return h;
  if (std::abs(y) > std::abs(x)) return v;
  return engine::Random::range(0, 2) == 0 ? h : v;
}

void Dig::SlotClushDig(int x, int y, int id, bool isPaintJelly) {
  // Blasts near an edge ask for cells off the board, for example x - 2 = -1 for a block at x = 1;
  // they are dropped here.
  if (x < 0 || y < 0 || x >= MapData::MaxWidth || y >= MapData::MaxHeight) return;
  BoardManager* bm = BoardManager::main.get();
  Slot* s = slot.get();
  if (!bm || !s) return;
  bm->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, FindRollingDirection(x - s->x, y - s->y),
                isPaintJelly, -1);
}

engine::Routine Dig::BlockCrushRoutine() {
  engine::Ref<Slot> s = slot;
  if (!s) co_return;
  const int k = Kind(blockType);
  const int x = s->x, y = s->y;
  if (IsCandy(k) || IsTreasure(k)) {
    // The piece shown before it flies counts as thrown already: the turn waits for it to land.
    BusyHold showing;
    showing.Raise(&GameMain::throwingCollectItemCount);
    engine::Ref<engine::GameObject> piece = ShowCollectPiece();
    co_await engine::seconds(kCollectWait);
    // If the piece vanished during the wait, get() yields null and the goal is still thrown for,
    // without a trail.
    ThrowCollectPiece(piece.get());
  } else if (IsBomb(k)) {
    BlastAround(x, y);
  } else if (IsFiveMoves(k)) {
    BoardManager* bm = BoardManager::main.get();
    CPanelGameUI* display = CPanelGameUI::Instance();
    if (display && bm) display->ThrowPurchasedItemEffectForDigging(SpawnStringEffectType::SuccessBuyMove, kExtraMoves,
                                                                   bm->GetSlotPosition(x, y));
    else if (GameMain* gm = GameMain::main.get())
      gm->IncreaseMoveCount(kExtraMoves);
    if (GameMain* gm = GameMain::main.get()) gm->IsGettingItem = true;
  } else if (IsColumnBlast(k)) {
    BlastColumn(x, y);
  }
  RemoveBlock();
}

// The buried piece shows on the block's own layer, so it is not hidden by the dirt around.
engine::GameObject* Dig::ShowCollectPiece() {
  engine::GameObject* piece = SpawnStringGamePlaying::GetSpawnObject(CollectPieceOf(Kind(blockType)));
  if (!piece) return nullptr;
  piece->transform().setPosition(transform().position());
  piece->transform().setLocalScale({1, 1, 1});
  engine::SpriteRenderer* own = Picture(gameObject());
  if (engine::SpriteRenderer* sr = Picture(piece); sr && own) sr->setSortingLayerID(own->sortingLayerID());
  return piece;
}

// The piece flies to its goal with a trail under it, drawn on the trail's layer.
void Dig::ThrowCollectPiece(engine::GameObject* piece) {
  GameMain* gm = GameMain::main.get();
  if (!gm) return;
  const CollectBlockType goal = GoalOf(Kind(blockType));
  engine::GameObject* trail =
      piece ? SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectTrail) : nullptr;
  if (trail) {
    trail->transform().setParent(&piece->transform(), false);
    trail->transform().setLocalPosition({0, 0, 0});
    CPanelGameUI* display = CPanelGameUI::Instance();
    const engine::Vec3 target =
        display ? display->GetCollectObjectGameCameraPosition(CollectBlockType::DiggingCandy) : engine::Vec3{};
    // Without a display the origin serves as the target, which affects just how long the trail
    // lives, not where the piece flies.
    BoardPools::Despawn(BoardPools::kGameEffect, trail,
                        GameMain::CalculateThrowingTime(trail->transform().position(), target));
    engine::SpriteRenderer* sr = Picture(piece);
    if (engine::SpriteRenderer* tr = Picture(trail); sr && tr) sr->setSortingLayerID(tr->sortingLayerID());
  }
  gm->PrevThrowCollectItem(goal);
  gm->ThrowCollectItem(piece, goal, 0, BoardPools::kGamePlaying);
}

// A bomb block: the 3 x 3 around it and the four cells two away, then its own cell's score.
void Dig::BlastAround(int x, int y) {
  const engine::Vec3 at = transform().position();
  ShowEffect(SpawnStringEffectType::BombCrushRed, at, kBombEffectTime);
  ShowEffect(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixRemove(0), at, kBombEffectTime);
  // Read once before the first crush, so a change to this cell during the blast cannot alter the
  // rest of it.
  const bool paint = slot && slot->IsPaintedJelly;
  // At (4, 4) this covers 3 to 5 both ways, and the four calls after it add (6, 4), (2, 4), (4, 6)
  // and (4, 2).
  for (int j = y - 1; j <= y + 1; ++j)
    for (int i = x - 1; i <= x + 1; ++i) SlotClushDig(i, j, kBlastSource, paint);
  SlotClushDig(x + 2, y, kBlastSource, paint);
  SlotClushDig(x - 2, y, kBlastSource, paint);
  SlotClushDig(x, y + 2, kBlastSource, paint);
  SlotClushDig(x, y - 2, kBlastSource, paint);
  if (BoardManager* bm = BoardManager::main.get())
    bm->SlotCrush(x, y, false, ScoreType::CrushItem3x3, false, 0, -1, Side::Null, false, -1);
}

// A column blast: outward from the block, both ways, then its own cell's score.
void Dig::BlastColumn(int x, int y) {
  BoardManager* bm = BoardManager::main.get();
  if (!bm) return;
  ShowEffect(SpawnStringEffectType::VBombCrushRed, transform().position(), kColumnEffectTime);
  const bool paint = slot && slot->IsPaintedJelly;
  const int h = MapData::MaxHeight;
  // For y = 2, k = 1 crushes rows 3 and 1, k = 2 rows 4 and 0, and from k = 3 just the upward half
  // goes on. The limits are checked here because SlotCrush is called directly, not through
  // SlotClushDig.
  for (int k = 1; k < h; ++k) {
    if (y + k < h)
      bm->SlotCrush(x, y + k, false, ScoreType::ChipCrushByItemBlock, true, 0, kBlastSource, Side::Top, paint, -1);
    if (y - k >= 0)
      bm->SlotCrush(x, y - k, false, ScoreType::ChipCrushByItemBlock, true, 0, kBlastSource, Side::Bottom, paint, -1);
  }
  bm->SlotCrush(x, y, false, ScoreType::CrushItem4x1, false, 0, -1, Side::Null, false, -1);
}

void Dig::RemoveBlock() {
  // The cell is left at once, while the object stays two more seconds so its last animation can be
  // seen.
  LeaveSlot(false);
  engine::destroy(gameObject(), kRemoveDelay);
}

}  // namespace game
