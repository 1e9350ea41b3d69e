/*
 * Builds, on first use, a table from blocker kind to the first episode it belongs to. Build fills
 * it mostly by enum ranges, so the table depends on the order of IBlockType.
 */
#include "game/gamedata/EnableEpisodeBlockType.h"

namespace game {

namespace {
constexpr int kTreasureEpisode = 45001;

// Both ends are included. A kind inserted into the enum between them joins the table with the
// range's episode, without a change here.
void AddRange(std::map<IBlockType, int>& table, IBlockType first, IBlockType last, int episode) {
  for (int t = static_cast<int>(first); t <= static_cast<int>(last); ++t) table[static_cast<IBlockType>(t)] = episode;
}

std::map<IBlockType, int> Build() {
  std::map<IBlockType, int> table;
  AddRange(table, IBlockType::None, IBlockType::Ribbon, 0);
  table[IBlockType::GreenSlime] = 0;
  AddRange(table, IBlockType::Digging_HP1, IBlockType::Digging_HP3_Bomb3, 0);
  AddRange(table, IBlockType::MilkCarton, IBlockType::Yarn, 0);
  AddRange(table, IBlockType::Digging_HP1_Treasure_G1, IBlockType::Digging_HP3_Treasure_G3, kTreasureEpisode);
  AddRange(table, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3, 0);
  AddRange(table, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6, 0);
  return table;
}
}  // namespace

const std::map<IBlockType, int>& EnableEpisodeBlockType::dictEnableEpisode() {
  static const std::map<IBlockType, int> table = Build();
  return table;
}

}  // namespace game
