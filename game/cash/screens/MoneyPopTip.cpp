/*
 * Writes each gain tip to the log as one line; a double amount goes through std::to_string, so 1.5
 * appears as +1.500000.
 */
#include "game/cash/screens/MoneyPopTip.h"

#include "engine/core/Log.h"

namespace game {

void MoneyPopTip::ShowAddMoney(int amount) { engine::Log::info("cash gain tip +" + std::to_string(amount)); }

void MoneyPopTip::ShowAddMoney(const std::string& text) { engine::Log::info("cash gain tip " + text); }

void MoneyPopTip::ShowAddCatchTip(int tickets) { engine::Log::info("cash ticket tip +" + std::to_string(tickets)); }

void MoneyPopTip::ShowAddAmount(double amount) { engine::Log::info("cash amount tip +" + std::to_string(amount)); }

}  // namespace game
