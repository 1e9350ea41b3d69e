/*
 * Draws reward rows by walking cumulative weight bands. The public pickers collect pointers to the
 * rows of a table, draw a number up to their total weight and leave the choice to PickByWeight.
 * Those pointers refer into the static tables, so InitConfig must not run again while one is in
 * use.
 */
#include "game/cash/services/RandomMgr.h"

#include "engine/core/Random.h"

namespace game {

void RandomMgr::InitConfig() {
  using R = RewardType;
  // The arrays run in parallel, seven entries each, and the rates add up to 1, the top of the
  // whole-table draw.
  const float rates[] = {0.25f, 0.15f, 0.08f, 0.25f, 0.15f, 0.07f, 0.05f};
  const R types[] = {R::Coin, R::Coin, R::Coin, R::RedpackScore, R::RedpackScore, R::RedpackScore, R::Advertisement};
  const float flyBox[] = {120, 280, 500, 0.2f, 0.6f, 1, 0};
  const float shake[] = {1000, 3000, 5000, 0.2f, 0.6f, 1, 0};
  flyBoxRates.clear();
  shakeOneShakeRates.clear();
  for (int i = 0; i < 7; ++i) {
    flyBoxRates.push_back({rates[i], types[i], flyBox[i]});
    shakeOneShakeRates.push_back({rates[i], types[i], shake[i]});
  }
}

std::vector<RangeConfig>& RandomMgr::Table(RandomType randomType) {
  // Checking one table is enough, because InitConfig fills both.
  if (flyBoxRates.empty()) InitConfig();
  return randomType == RandomType::FlyBox ? flyBoxRates : shakeOneShakeRates;
}

const RangeConfig* RandomMgr::PickByWeight(const std::vector<const RangeConfig*>& rows, float r) {
  float s = 0;
  for (const RangeConfig* row : rows) {
    // For the full table a draw of 0.45 passes the bands ending at 0.25 and 0.40 and lands in the
    // third, which ends at 0.48. A draw exactly on a border goes to the earlier row.
    if (s <= r && r <= s + row->rate) return row;
    s += row->rate;
  }
  // The running sum is a float; a draw at the very top of the table still lands in its last row.
  if (!rows.empty() && r >= s && r - s < 1e-4f) return rows.back();
  return nullptr;
}

const RangeConfig* RandomMgr::GetRandomConfigByType(RandomType randomType) {
  std::vector<const RangeConfig*> rows;
  for (const auto& row : Table(randomType)) rows.push_back(&row);
  return PickByWeight(rows, engine::Random::range(0.0f, 1.0f));
}

const RangeConfig* RandomMgr::GetRandomSelectType(RandomType randomType, RewardType rewardType, bool isRandom) {
  std::vector<const RangeConfig*> rows;
  float total = 0;
  for (const auto& row : Table(randomType)) {
    if (row.rewardType != rewardType) continue;
    rows.push_back(&row);
    total += row.rate;
  }
  if (rows.empty()) return nullptr;
  if (!isRandom) return rows.front();
  // Drawing up to the kind's own total keeps the rows' relative weights: the coin rows total 0.48,
  // so the first, at 0.25, comes up in about 52 percent of draws.
  return PickByWeight(rows, engine::Random::range(0.0f, total));
}

}  // namespace game
