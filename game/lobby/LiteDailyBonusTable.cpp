/*
 * Reads nine bonus numbers from the options table and draws one reward from them.
 * SetTableFromOptionTable has to run first: with the initial zeros the draw gives zero candy
 * packs.
 */
#include "game/lobby/LiteDailyBonusTable.h"

#include "engine/core/Random.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

void LiteDailyBonusTable::SetTableFromOptionTable() {
  ServerDataTable* table = ServerDataTable::Instance();
  table->SetOptionValue("DailyBonusCoinMin", coinValueMin);
  table->SetOptionValue("DailyBonusCoinMax", coinValueMax);
  table->SetOptionValue("DailyBonusHammerMin", boosterHammerValueMin);
  table->SetOptionValue("DailyBonusHammerMax", boosterHammerValueMax);
  table->SetOptionValue("DailyBonusCandyPackMin", boosterCandyPackValueMin);
  table->SetOptionValue("DailyBonusCandyPackMax", boosterCandyPackValueMax);
  table->SetOptionValue("DailyBonusPriorityCoin", priorityCoin);
  table->SetOptionValue("DailyBonusPriorityHammer", prioriyBoosterHammer);
  table->SetOptionValue("DailyBonusPriorityCandyPack", priorityBoosterCandyPack);
}

}  // namespace game

namespace game {

RewardItemData LiteDailyBonusTable::GetRandRewardItemData() const {
  const int total = priorityCoin + prioriyBoosterHammer + priorityBoosterCandyPack;
  // With weights 50, 30 and 20, r runs from 0 to 99: below 50 is coin, 50 to 79 hammer, 80 to 99
  // candy pack.
  const int r = total > 0 ? engine::Random::range(0, total) : 0;
  // The upper end of range is exclusive, hence max + 1: 2 and 5 can give 2, 3, 4 or 5. A max at or
  // below min gives min.
  auto amount = [](int min, int max) { return max > min ? engine::Random::range(min, max + 1) : min; };
  if (r < priorityCoin) return {ServerItemIndex::Coin, amount(coinValueMin, coinValueMax)};
  if (r < priorityCoin + prioriyBoosterHammer)
    return {ServerItemIndex::BoosterHammer, amount(boosterHammerValueMin, boosterHammerValueMax)};
  return {ServerItemIndex::BoosterCandyPack, amount(boosterCandyPackValueMin, boosterCandyPackValueMax)};
}

}  // namespace game
