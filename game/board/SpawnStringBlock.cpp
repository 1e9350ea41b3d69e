/*
 * Turns a block type into a template name and spawns a copy of that template from the block pool.
 * The name table is built once, on first use, and then only read. The per-colour types lie in runs
 * of six, so a colour id is added to the first value of its run; the bases used by the ByOffset
 * callers must therefore equal those passed to run in MakeTable.
 */
#include "game/board/SpawnStringBlock.h"

#include "game/board/BoardPools.h"

namespace game {

namespace {

// The position is the colour id, so reordering these letters would give every per-colour template
// another colour.
constexpr const char* kLetters[] = {"R", "O", "Y", "G", "B", "P"};

DictEnumKeyGenericVal<std::string> MakeTable() {
  DictEnumKeyGenericVal<std::string> t;
  auto run = [&](int base, const std::string& prefix) {
    for (int c = 0; c < 6; ++c) t.Add(base + c, prefix + kLetters[c]);
  };
  run(0, "EffSimple");
  run(6, "EffBomb");
  run(12, "EffHBomb");
  run(18, "EffVBomb");
  t.Add(SpawnStringBlockType::RainbowBomb, "EffRainbow");
  t.Add(SpawnStringBlockType::RainbowBombUse, "EffRainbowUse");
  t.Add(SpawnStringBlockType::SmallCandy, "EffSmallCandy");
  t.Add(SpawnStringBlockType::BringDownObjectHat, "BringDownObjectHat");
  t.Add(SpawnStringBlockType::BringDownObjectBag, "BringDownObjectBag");
  t.Add(SpawnStringBlockType::BringDownObjectShoes, "BringDownObjectShoes");
  // The sixteen names of the next two loops take consecutive values from here on. Their order must
  // follow the enum, since a name added or dropped in the middle shifts all those after it.
  int mix = static_cast<int>(SpawnStringBlockType::SimpleSimpleMixEffect);
  for (const char* name : {"SimpleSimpleMixEffect", "HVBombMixEffect", "SimpleHBombMixEffect", "SimpleVBombMixEffect",
                           "RainbowChipMixEffect", "RainbowRainbowMixEffect", "RainbowSimpleMixEffect",
                           "RainbowHBombMixEffect", "RainbowVBombMixEffect"})
    t.Add(mix++, std::string(name));
  for (const char* name : {"LargeCandyMixEffect", "SmallCandyMixEffect", "SmallCandyHVBombMixEffect",
                           "SmallCandySimpleBombMixEffect", "SmallCandyRainbowBombMixEffect", "CandyAfterMixEffectBomb",
                           "CandyAfterMixEffectHVBomb"})
    t.Add(mix++, std::string(name));
  run(46, "EffPlusMove");
  run(52, "EffBombMake");
  run(58, "EffHBombMake");
  run(64, "EffVBombMake");
  t.Add(SpawnStringBlockType::SmallCandyMake, "EffSmallCandyMake");
  t.Add(SpawnStringBlockType::RainbowBombMake, "EffRainbowMake");
  t.Add(SpawnStringBlockType::LargeCandyMake, "EffLargeCandyMake");
  t.Add(SpawnStringBlockType::RainbowRainbowMixMake, "EffRainbowRainbowMixMake");
  t.Add(SpawnStringBlockType::SmallCandyRolling, "EffSmallCandyRolling");
  t.Add(SpawnStringBlockType::LargeCandyRolling, "EffLargeCandyRolling");
  t.Add(SpawnStringBlockType::OreoCracker, "EffOreoCracker");
  t.Add(SpawnStringBlockType::NumberChocolate, "NumberChocolate");
  return t;
}

}  // namespace

const DictEnumKeyGenericVal<std::string>& SpawnStringBlock::dicSpawnStringType() {
  static const DictEnumKeyGenericVal<std::string> table = MakeTable();
  return table;
}

// The reference points into a static table or at the static empty string, so it stays valid after
// the call.
const std::string& SpawnStringBlock::Get(SpawnStringBlockType type) {
  static const std::string none;
  const std::string* name = dicSpawnStringType().TryGet(static_cast<int>(type));
  return name ? *name : none;
}

engine::GameObject* SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType type) {
  return BoardPools::Spawn(BoardPools::kBlocks, Get(type));
}

// For a base of 12 and an id of 2 the value is 14, which names EffHBombY. The id is not
// range-checked: 6 on base 0 lands in the next run and gives EffBombR.
engine::GameObject* SpawnStringBlock::ByOffset(int base, int id) {
  return GetSpawnBlockObject(static_cast<SpawnStringBlockType>(base + id));
}

}  // namespace game
