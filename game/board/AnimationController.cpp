/*
 * Queues idle-animation entries and plays the goal queue in an endless cycle. RegistGoalAnimation
 * turns collect goals into entries separated by pauses; ProcessAnimation starts the routine that
 * walks the queue, lets PlayAnimation choose the pieces of an entry, then waits out the entry's
 * time. The loop kinds are kept in a list that pieces consult as they start, to decide whether to
 * freeze. Entries hold their property by shared pointer, so the queue and the copy being walked
 * use the same counters.
 */
#include "game/board/AnimationController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/AnimationObject.h"
#include "game/board/BoardManager.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

using T = AnimationController::IdleAnimationType;

AnimationController::AnimationController() {
  // Seconds for one play of each kind. RegistAnimation multiplies this by the play count, and a
  // kind absent from the table gets a wait of 0.
  dicAnimationTimeOfType = {
      {T::Pause, 0},      {T::Crow, 10.767f},        {T::MagicalCrow, 11.15f},   {T::ChocolateJail, 1.5f},
      {T::PastryBag, 1},  {T::RescueFriend, 2},      {T::Chameleon, 1},          {T::ColorHVBomb, 1.5f},
      {T::SimpleBomb, 1}, {T::Rainbow, 3},           {T::SmallCandy, 5},         {T::GingermanUnderTile, 2},
      {T::MIlk, 2},       {T::BrisellaExit, 2.483f}, {T::BringdownEntryExit, 1}, {T::RailPortal, 1},
      {T::BoardLine, 2}};
}

void AnimationController::start() { RegisterLoopKinds(); }

void AnimationController::RegisterLoopKinds() {
  // Both start and IsRegistedLoopAnimation come here, so the flag keeps the kinds from being
  // queued twice.
  if (loopKindsRegistered_) return;
  loopKindsRegistered_ = true;
  for (T kind : {T::ColorHVBomb, T::SimpleBomb, T::SmallCandy, T::Rainbow, T::Chameleon, T::BoardLine})
    RegistAnimation(kind, QueueType::Loop, 1, 0, -1);
}

// The wait is the kind's duration times count: RescueFriend with count 2 waits 2 * 2 = 4 seconds.
// A Pause takes pauseTIme as it is, whatever the count.
void AnimationController::RegistAnimation(IdleAnimationType aniType, QueueType queuetype, int count, float pauseTIme,
                                          int numOfAniObj) {
  auto prop = std::make_shared<AnimationProperty>();
  if (queuetype == QueueType::Loop) {
    prop->isLoop = true;
    listLoopAnimation.push_back(aniType);
  }
  if (aniType == T::Pause) {
    prop->time = pauseTIme;
  } else {
    auto it = dicAnimationTimeOfType.find(aniType);
    prop->time = (it == dicAnimationTimeOfType.end() ? 0 : it->second) * static_cast<float>(count);
  }
  prop->numOfAni = count;
  prop->numOfAniObj = numOfAniObj;
  GetQueueByOrder(queuetype).emplace_back(aniType, std::move(prop));
}

void AnimationController::RegistGoalAnimation(const std::vector<CollectBlockType>& goals) {
  for (CollectBlockType goal : goals) {
    switch (goal) {
      case CollectBlockType::RescueGingerMan:
        RegistAnimation(T::GingermanUnderTile, QueueType::Goal, 2, 0, 5);
        break;
      case CollectBlockType::Crow:
        RegistAnimation(T::Crow, QueueType::Goal, 1, 0, 5);
        break;
      case CollectBlockType::RescueFriend:
        RegistAnimation(T::RescueFriend, QueueType::Goal, 2, 0, 5);
        break;
      case CollectBlockType::ChocolateJail:
        RegistAnimation(T::ChocolateJail, QueueType::Goal, 2, 0, 5);
        break;
      case CollectBlockType::MagicalCrow:
        RegistAnimation(T::MagicalCrow, QueueType::Goal, 1, 0, 5);
        break;
      default:
        break;
    }
    // Added for every goal, even one the switch passes over. A single ChocolateJail goal thus
    // fills 1.5 * 2 + 3 + 3 = 9 seconds of each pass.
    RegistAnimation(T::Pause, QueueType::Goal, 1, waitingNextAnimationTime, -1);
    RegistAnimation(T::Pause, QueueType::Goal, 1, waitingNextAnimationTime, -1);
  }
}

void AnimationController::ProcessAnimation() { startRoutine(ProcessAnimationByQueueOrder(QueueType::Goal)); }

engine::Routine AnimationController::ProcessAnimationByQueueOrder(QueueType queueType) {
  // Named, not a temporary of the co_await (GCC 12 destroys those twice when the routine is stopped).
  engine::Routine quiet = Utils::WaitFor([] { return GameMain::main && GameMain::main->CanIWait(); }, 1);
  co_await std::move(quiet);
  for (;;) {
    // A copy, so entries registered meanwhile join the next pass.
    const std::deque<Entry> entries = GetQueueByOrder(queueType);
    for (const Entry& entry : entries) {
      if (!entry.second) continue;
      if (entry.first != T::Pause) PlayAnimation(entry);
      co_await engine::seconds(entry.second->time);
      // The pieces advance this shared index to space out their turns; without the reset, the
      // delays would keep growing from pass to pass.
      entry.second->aniCount = 0;
    }
    // With an empty queue this is the only wait in the loop, and without it the routine would
    // never yield.
    co_await engine::seconds(0.1);
  }
}

void AnimationController::PlayAnimation(const Entry& entry) {
  const auto& [kind, prop] = entry;
  GameMain* gm = GameMain::main.get();
  BoardManager* bm = BoardManager::main.get();
  // Nothing plays once the game has a result or while there is no board, yet the caller still
  // waits out the entry's time.
  if (!prop || (gm && gm->isGameResult) || !bm || !bm->slotGroup) return;
  if (kind != T::Crow && kind != T::MagicalCrow && kind != T::ChocolateJail && kind != T::RescueFriend &&
      kind != T::GingermanUnderTile)
    return;
  // The pieces of a kind are the board's animated objects that declare it.
  std::vector<AnimationObject*> pieces;
  for (AnimationObject* o : bm->slotGroup->getComponentsInChildren<AnimationObject>())
    if (o->aniType == kind) pieces.push_back(o);
  if (pieces.empty()) return;
  if (prop->numOfAniObj == -1) {
    for (AnimationObject* o : pieces) o->PlayIdleAnimation(kind, *prop);
    return;
  }
  std::vector<bool> picked(pieces.size(), false);
  size_t pickedCount = 0;
  // Draws distinct pieces by redrawing an index already taken. The pickedCount bound is what ends
  // this when pieces run short: with 5 wanted and 3 present, all 3 play and the loop stops instead
  // of redrawing forever.
  for (int i = 0; i < prop->numOfAniObj && pickedCount < pieces.size(); ++i) {
    size_t k;
    do k = static_cast<size_t>(engine::Random::range(0, static_cast<int>(pieces.size())));
    while (picked[k]);
    picked[k] = true;
    ++pickedCount;
    pieces[k]->PlayIdleAnimation(kind, *prop);
  }
}

std::deque<AnimationController::Entry>& AnimationController::GetQueueByOrder(QueueType queueType) {
  return queueType == QueueType::Goal ? animationQueueGoal : animationQueueLoop;
}

bool AnimationController::IsRegistedLoopAnimation(IdleAnimationType type) {
  RegisterLoopKinds();
  return std::find(listLoopAnimation.begin(), listLoopAnimation.end(), type) != listLoopAnimation.end();
}

}  // namespace game
