#include "game/lobby/LiteDailyBonusTable.h"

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
