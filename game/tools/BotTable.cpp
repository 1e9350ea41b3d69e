/*
 * Collects results by level and reduces each level's runs to one table row when the text is asked
 * for. Add keeps whole results, so Text works out the figures anew on each call and can be called
 * between additions.
 */
#include "game/tools/BotTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

double Mean(const std::vector<int>& v) {
  if (v.empty()) return 0;
  double sum = 0;
  for (int x : v) sum += x;
  return sum / static_cast<double>(v.size());
}

// The nearest-rank quantile: the smallest value with at least a fraction q of the values at or below it.
int Quantile(std::vector<int> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // Ranks count from 1. For 5 values and q 0.5, ceil(2.5) gives rank 3, the value at index 2; for
  // 4 values and q 0.25 it is rank 1. The clamp keeps q 0, which gives rank 0, on the first value.
  const auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// Text beyond 255 characters is cut off, so a longer row needs a bigger buffer.
std::string Format(const char* format, auto... values) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, values...);
  return buf;
}

}  // namespace

void BotTable::Add(const BotResult& result) { levels_[result.level].push_back(result); }

std::string BotTable::Text() const {
  std::string text =
      "| level | runs | wins | mean moves used | mean score | score p25 | p50 | p75 | mean stars | shuffles | faults |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& [level, runs] : levels_) {
    std::vector<int> moves, scores, stars;
    int wins = 0, shuffles = 0, faults = 0;
    for (const BotResult& r : runs) {
      wins += r.result == "win";
      shuffles += r.shuffles;
      // A run with both a board fault and an early stop counts once.
      faults += !r.boardFault.empty() || !r.stopped.empty();
      moves.push_back(r.movesUsed);
      scores.push_back(r.score);
      stars.push_back(r.stars);
    }
    text += Format("| %d | %zu | %d | %.1f | %.0f | %d | %d | %d | %.2f | %d | %d |\n", level, runs.size(), wins,
                   Mean(moves), Mean(scores), Quantile(scores, 0.25), Quantile(scores, 0.5), Quantile(scores, 0.75),
                   Mean(stars), shuffles, faults);
  }
  return text;
}

}  // namespace game
