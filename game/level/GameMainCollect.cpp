// Goal counting: the pre-value counters lowered when a piece starts flying to its goal icon, the goal
// counters lowered when it gets there, and the flight itself.
#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/BusyHold.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"
#include "game/level/ScoreManager.h"

namespace game {

namespace {

// Makes no range check; callers test the type or the id before indexing a counter with it.
size_t Index(CollectBlockType type) { return static_cast<size_t>(type); }

bool IsGoalKind(CollectBlockType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < GameMain::kCollectKinds;
}

// The lowest goal kinds are the candy colours, numbered like the colour ids, which is why
// DecreaseCollectCandy can cast an id straight to a goal kind.
bool IsCandyKind(CollectBlockType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < MapData::MaxBlockColor;
}

void SetSpriteColour(engine::GameObject* go, engine::Color colour) {
  for (auto* sr : go->getComponentsInChildren<engine::SpriteRenderer>(true)) sr->setColor(colour);
}

}  // namespace

// With the pre-value counters this turns true as soon as the last needed piece has been launched;
// with the others, when it has been counted in. Counts of {0, 3, 0} fail and {0, 0, 0} pass, and
// outside collect mode the answer is false whatever they hold.
bool GameMain::GoalsMet(bool isPreValueCheck) const {
  if (!isCollectMode) return false;
  const auto& counts = isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount;
  return std::none_of(counts.begin(), counts.end(), [](int c) { return c > 0; });
}

bool GameMain::IsGameSuccess(bool isPreValueCheck) {
  // The answer is also stored, so a pre-value check overwrites the result of an earlier check on
  // the landed counts, and the reverse.
  reachedTheTarget = GoalsMet(isPreValueCheck);
  return reachedTheTarget;
}

void GameMain::PrevThrowCollectItem(CollectBlockType type) {
  if (!IsGoalKind(type)) return;
  int& pre = countOfEachTargetCountPreValue[Index(type)];
  // Stops at zero, so surplus pieces cannot push the counter negative.
  if (pre > 0) --pre;
  // Happens even when the jail goal was already met, because DoShotPastryBag uses the flag to skip
  // its next volley.
  if (type == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

// Passing true lowers both counters in one call. A flight passes false, because the functions here
// that launch one have already lowered the pre-value counter and a second decrement would count
// the piece twice.
void GameMain::DecreaseCollect(CollectBlockType type, bool countPrevValue) {
  if (!IsGoalKind(type)) return;
  // The friends on the board are counted down as they leave it (RescueFriend), not as their pieces
  // land: a piece of a goal already met never lands, and the road must still connect.
  if (countPrevValue) PrevThrowCollectItem(type);
  int& count = countOfEachTargetCount[Index(type)];
  CPanelGameUI* display = CPanelGameUI::Instance();
  if (count > 0) {
    --count;
    // Score is given just for pieces that still lower the goal; a surplus piece earns nothing
    // here.
    Score(score + ScoreManager::GetScoreUnit(ScoreType::CollectItem));
    if (display) display->UpdateCollect(type, count);
    return;
  }
  // With the count already at zero this goal still notifies the panel, with -1 in place of a
  // count.
  if (type == CollectBlockType::BrisellaConnect && display) display->UpdateCollect(type, -1);
}

void GameMain::DecreaseCollectCandy(engine::Vec3 startPos, int id) {
  if (id < 0 || id >= MapData::MaxBlockColor) return;
  const auto type = static_cast<CollectBlockType>(id);
  // The pre-value counter limits the launches: with 3 still needed and 5 candies cleared, three
  // fly and the last two return here, even though none has landed yet.
  if (countOfEachTargetCountPreValue[Index(type)] <= 0) return;
  PrevThrowCollectItem(type);
  // The colour id is an offset from the red tail, so the tail effects must follow one another in
  // colour order.
  engine::GameObject* tail = SpawnStringEffect::GetSpawnEffectObject(
      static_cast<SpawnStringEffectType>(static_cast<int>(SpawnStringEffectType::CandyCollectTailBlockRed) + id));
  if (tail) tail->transform().setPosition(startPos);
  ThrowCollectItem(tail, type, 0, BoardPools::kGameEffect);
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType type, engine::Vec3 startPos, int id) {
  if (!IsGoalKind(type) || countOfEachTargetCountPreValue[Index(type)] <= 0) return;
  // Stays null for a bomb with a colour id out of range and for a kind not listed below;
  // ThrowCollectItem then counts the goal at once instead of losing it.
  engine::GameObject* piece = nullptr;
  if (type == CollectBlockType::MakeSimpleBomb || type == CollectBlockType::MakeHBomb ||
      type == CollectBlockType::MakeVBomb) {
    if (id >= 0 && id < MapData::MaxBlockColor)
      piece = SpawnStringEffect::GetSpawnEffectObject(
          static_cast<SpawnStringEffectType>(static_cast<int>(SpawnStringEffectType::CandyCollectTailRed) + id));
  } else if (type == CollectBlockType::MakeRainbowChip) {
    piece = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CollectMakeRainbowBlock);
  } else if (type == CollectBlockType::MakeCandyChip) {
    piece = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CollectMakeCandyBlock);
  }
  PrevThrowCollectItem(type);
  if (piece) piece->transform().setPosition(startPos);
  ThrowCollectItem(piece, type, 0, BoardPools::kGameEffect);
}

float GameMain::CalculateThrowingTime(engine::Vec3 startPos, engine::Vec3 targetPos) {
  // The cube root keeps long flights from dragging: a distance of 1 slot takes throwFlyingTime, 8
  // slots take twice that and 27 slots three times.
  return throwFlyingTime * std::cbrt((targetPos - startPos).length() / BoardManager::slotoffset);
}

void GameMain::ThrowCollectItem(engine::GameObject* objThrowItem, CollectBlockType type, float startDelay,
                                const std::string& pool) {
  // A piece whose picture could not be made counts at once.
  if (!objThrowItem) {
    DecreaseCollect(type, false);
    return;
  }
  startRoutine(ThrowFlight(objThrowItem, type, startDelay, pool));
}

// The item ref and the pool name are taken by value because the routine runs on after
// ThrowCollectItem has returned, when a reference to the caller's string could dangle.
engine::Routine GameMain::ThrowFlight(engine::Ref<engine::GameObject> item, CollectBlockType type, float startDelay,
                                      std::string pool) {
  BusyHold flying;
  flying.Raise(&GameMain::throwingCollectItemCount);
  CPanelGameUI* display = CPanelGameUI::Instance();
  const engine::Vec3 target = display ? display->GetCollectObjectGameCameraPosition(type) : engine::Vec3{};
  const float d = CalculateThrowingTime(item->transform().position(), target);
  // BrisellaConnect is exempt because DecreaseCollect still has something to tell the panel when
  // its count is zero. For other goals the piece is held for the flight time and then removed.
  if (type != CollectBlockType::BrisellaConnect && IsGoalKind(type) && countOfEachTargetCount[Index(type)] == 0) {
    // The goal is complete already: no flight and no count.
    co_await engine::seconds(d);
    flying.Lower();
    if (item) RemoveThrowCollectItem(item.get(), pool);
    co_return;
  }
  // Pieces thrown in one frame leave one after another.
  if (engine::Time::frameCount() != throwingFrame_) {
    throwingFrame_ = engine::Time::frameCount();
    throwingIntervalCount = 0;
  }
  const int n = throwingIntervalCount++;
  const float s = static_cast<float>(n) * throwingIntervalTime;
  const int effectLayer = engine::Layers::nameToLayer("GameEffect");
  if (effectLayer >= 0) Utils::SetLayers(item.get(), effectLayer);
  SetSpriteColour(item.get(), engine::Color::white());
  if (type != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(this, d, SFXIndex::CollectGet);
  engine::Transform& t = item->transform();
  engine::Tweens::move(t, target, d).setEase(engine::Ease::InOutCubic).setDelay(s);
  const float early = display && !display->IsOrientationPortrait ? 0.2f : 0.3f;
  // The piece fades, and is counted, shortly before its path ends. With d = 0.8, s = 0.1 and early
  // = 0.3 that is at 0.6 s, while the move would run until 0.9 s; a very short flight is clamped
  // to zero.
  const float f = std::max(0.f, d + s - early);
  for (auto* sr : item->getComponentsInChildren<engine::SpriteRenderer>(true))
    engine::Tweens::fade(*sr, 0, 0.1f).setDelay(f);
  // Candy tails keep their size; other pieces swell to 1.18 times in the first half of the flight
  // and shrink in the second.
  if (!IsCandyKind(type)) {
    const engine::Vec3 scale = t.localScale();
    const float end = type == CollectBlockType::RescueGingerMan ? 0.1f : 0.5f;
    engine::Tweens::scale(t, scale * 1.18f, d / 2).setDelay(startDelay);
    engine::Tweens::scale(t, {end, end, end}, d / 2).setDelay(d / 2 + startDelay);
    if (type == CollectBlockType::Crow || type == CollectBlockType::MagicalCrow)
      startRoutine(Utils::LookAtTarget(item.get(), d + s));
  }
  co_await engine::seconds(f);
  flying.Lower();
  // The piece may have been destroyed during the wait, so the ref is tested, but the goal is
  // counted below either way.
  if (item) RemoveThrowCollectItem(item.get(), pool);
  DecreaseCollect(type, false);
}

void GameMain::RemoveThrowCollectItem(engine::GameObject* objThrowItem, const std::string& pool) {
  if (!objThrowItem) return;
  // A piece without a pool is simply destroyed; the restoring below matters just for pieces that
  // will be used again.
  if (pool.empty()) {
    engine::destroy(objThrowItem);
    return;
  }
  // The move tween is usually still running at this point. It has to stop before the scale, colour
  // and layer are restored, or it would go on driving an object that is back in the pool.
  engine::Tweens::kill(objThrowItem, true);
  objThrowItem->transform().setLocalScale({1, 1, 1});
  SetSpriteColour(objThrowItem, engine::Color::white());
  Utils::SetLayers(objThrowItem, 0);
  // A piece the pool does not take back is destroyed, so it cannot stay behind on the screen.
  if (!BoardPools::Despawn(pool.c_str(), objThrowItem)) engine::destroy(objThrowItem);
}

}  // namespace game
