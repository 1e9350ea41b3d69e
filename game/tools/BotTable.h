#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/tools/BotResult.h"

namespace game {

// The bot's runs summed up per level, as a table designers tune the levels by: runs, wins, the moves
// used and the scores (mean and the quartiles the star thresholds can come from), stars and shuffles.
class BotTable {
 public:
  void Add(const BotResult& result);
  // A Markdown table, one row per level in level order.
  std::string Text() const;

 private:
  std::map<int, std::vector<BotResult>> levels_;
};

}  // namespace game
