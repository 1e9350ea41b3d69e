#include "game/board/SpawnStringEffect.h"

#include "game/board/BoardPools.h"

namespace game {

namespace {

constexpr const char* kLetters[] = {"R", "O", "Y", "G", "B", "P"};
constexpr const char* kColourNames[] = {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};

DictEnumKeyGenericVal<std::string> MakeTable() {
  using T = SpawnStringEffectType;
  DictEnumKeyGenericVal<std::string> t;
  auto run = [&](int base, const std::string& prefix, const char* const* suffixes) {
    for (int c = 0; c < 6; ++c) t.Add(base + c, prefix + suffixes[c]);
  };
  run(0, "EffSimpleRemove", kLetters);
  run(6, "EffBombRemove", kLetters);
  run(12, "EffHBombRemove", kLetters);
  run(18, "EffVBombRemove", kLetters);
  t.Add(T::RainbowThrow, "EffRainbowThrow");
  t.Add(T::BombBombMixCrush, "EffBombBombMix");
  t.Add(T::HBombBombMixCrush, "EffHBombBombMix");
  t.Add(T::VBombBombMixCrush, "EffVBombBombMix");
  t.Add(T::HVBombMixCrush, "EffHVBombMix");
  t.Add(T::RainbowRainbowMixRemove, "EffRainbowRainbowMixRemove");
  t.Add(T::JamShootPurple, "Eff_jam_yellow_attack");
  t.Add(T::JamSpreadPurple, "Eff_jam_yellow_damage");
  t.Add(T::ScoreEffect, "ScoreEffect");
  t.Add(T::BringDownEffectLight, "Eff_bd_light");
  t.Add(T::BringDownEffectSwallowHat, "Obstacle_bd_cap");
  t.Add(T::BringDownEffectSwallowBag, "Obstacle_bd_bag");
  t.Add(T::BringDownEffectSwallowShoes, "Obstacle_bd_shoes");
  t.Add(T::BringDownEffectTrail, "Eff_bd_taillight");
  t.Add(T::BringDownUIEffectDecrease, "Eff_Collect_Obastacle");
  t.Add(T::FillingSweetMilk, "EffFillingSweetMilk");
  t.Add(T::FillingSweetMilkDiagonal, "EffFillingSweetMilkDiagonal");
  run(91, "Eff_Collect_", kColourNames);
  run(97, "Eff_Collect_block_", kColourNames);
  t.Add(T::CollectMakeRainbowBlock, "CollectMakeSpecialRainbowBlock");
  t.Add(T::TextEffect5Move, "Eff_txt_5move");
  t.Add(T::TextEffectShuffle, "Eff_txt_shuffle");
  t.Add(T::TextEffectSweetParty, "Eff_txt_sweet_party");
  t.Add(T::JellyLayerMake, "Eff_Jam_make");
  t.Add(T::ChocolateJailMake, "Obstacle_chocolatejail_make");
  t.Add(T::ChameleonChipIdle, "EffChameleonIdle");
  t.Add(T::ChameleonChipAction, "EffChameleonAction");
  t.Add(T::CollectBonusReward, "Eff_gauge_item");
  t.Add(T::SuccessBuyMove, "Eff_Success_Buy_Move");
  t.Add(T::SuccessBuyMagicHammer, "Eff_Success_Buy_magic_hammer");
  t.Add(T::SuccessBuyCandyPack, "Eff_Success_Buy_candy_pack");
  t.Add(T::SuccessBuyBoosterHBomb, "Eff_Success_Buy_H_Bomb");
  t.Add(T::SuccessBuyBoosterVBomb, "Eff_Success_Buy_V_Bomb");
  t.Add(T::TextEffectAddStuffs, "Eff_text_add_stuffs");
  t.Add(T::UIEffectAddMove, "Eff_move_booster");
  t.Add(T::RainbowIdleAnimation, "Eff_Rainbow_idle");
  return t;
}

}  // namespace

const DictEnumKeyGenericVal<std::string>& SpawnStringEffect::dicSpawnStringType() {
  static const DictEnumKeyGenericVal<std::string> table = MakeTable();
  return table;
}

const std::string& SpawnStringEffect::Get(SpawnStringEffectType type) {
  static const std::string none;
  const std::string* name = dicSpawnStringType().TryGet(static_cast<int>(type));
  return name ? *name : none;
}

engine::GameObject* SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType type) {
  return BoardPools::Spawn(BoardPools::kGameEffect, Get(type));
}

engine::GameObject* SpawnStringEffect::ByOffset(int base, int id) {
  return GetSpawnEffectObject(static_cast<SpawnStringEffectType>(base + id));
}

}  // namespace game
