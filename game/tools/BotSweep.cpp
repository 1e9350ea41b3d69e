/*
 * Plays the plan's levels in order and, within each, its seeds, sending each result both to the
 * output and to the table.
 */
#include "game/tools/BotSweep.h"

#include "game/tools/BotPlayer.h"
#include "game/tools/BotTable.h"

namespace game {

int BotSweep::Run(const LevelRun::Settings& settings, const Plan& plan, std::ostream& out, std::ostream& errors) {
  BotTable table;
  int runs = 0;
  // The seed counts in 64 bits: with lastSeed 4294967295 a 32-bit counter would wrap to 0 and
  // never end.
  for (int level = plan.firstLevel; level <= plan.lastLevel; ++level)
    for (uint64_t seed = plan.firstSeed; seed <= plan.lastSeed; ++seed) {
      std::string error;
      auto run = LevelRun::Start(settings, level, static_cast<uint32_t>(seed), error);
      if (!run) {
        errors << "sweetmatch: " << error << '\n';
        // This ends the whole sweep: lines already written stay, but no table follows.
        return 2;
      }
      const BotResult result = BotPlayer(*run, plan.moveLimit).Play();
      out << result.JsonLine() << '\n' << std::flush;
      table.Add(result);
      ++runs;
    }
  if (runs > 1) out << table.Text() << std::flush;
  return 0;
}

}  // namespace game
