/*
 * Shows one score threshold and its reward at a time and steps to the next as the score climbs.
 * SetData must run first, since it fills the two parallel lists and rewinds the index that
 * UpdateScore tests and ChangeTarget moves.
 */
#include "game/level/InGameUIScoreTarget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardPools.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/Utils.h"
#include "game/lobby/UIManager.h"

namespace game {

void InGameUIScoreTarget::SetData(const std::vector<int>& starScores, const std::vector<int>& rewardItems) {
  scoreTargetPoint = starScores;
  itemIndex = rewardItems;
  reachedTargetPointIndex = 0;
  Show(0);
}

void InGameUIScoreTarget::Show(int index) {
  const auto i = static_cast<size_t>(index);
  if (ImageRewardItemTarget && i < itemIndex.size())
    ImageRewardItemTarget->setSprite(UIManager::Instance()->GetServerRewardItemTypeSprite(itemIndex[i]));
  if (TextTargetScore && i < scoreTargetPoint.size())
    TextTargetScore->setText(Utils::GetCurrencyNumberString(int64_t{scoreTargetPoint[i]}));
}

// Moves on by at most one target per call, and stops at the last reward because a next item must
// exist. With targets 100, 200, 300 and three items, a score of 250 at index 0 shows index 1, and
// the next call with 250 shows index 2.
void InGameUIScoreTarget::UpdateScore(int score) {
  const auto i = static_cast<size_t>(reachedTargetPointIndex);
  if (i >= scoreTargetPoint.size() || score < scoreTargetPoint[i] || i + 1 >= itemIndex.size()) return;
  ChangeTarget(reachedTargetPointIndex + 1);
}

void InGameUIScoreTarget::ChangeTarget(int index) {
  reachedTargetPointIndex = index;
  Show(index);
  // The index and widgets are already updated here, so an inactive display loses only the flash.
  if (!gameObject()->activeInHierarchy() || !ImageRewardItemTarget) return;
  engine::GameObject* icon = ImageRewardItemTarget->gameObject();
  engine::GameObject* flash = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CollectBonusReward);
  if (!flash) return;
  flash->transform().setParent(&icon->transform(), false);
  flash->transform().setLocalPosition({0, 0, -10});
  Utils::SetLayers(flash, icon->layer);
  BoardPools::Despawn(BoardPools::kGameEffect, flash, 0.9f);
}

}  // namespace game
