/*
 * Maps effect types to template names and spawns the matching effect from the game-effect pool.
 * MakeTable fills the table on the first lookup, partly by runs of six colours and partly one type
 * at a time, and later lookups only read it. GetSpawnEffectObject goes from type to name through
 * Get and passes the name to BoardPools::Spawn, while ByOffset first works out the type from a
 * base and a colour id. The strings are lookup keys for the pool, so a change to one has to be
 * matched by the template it names.
 */
#include "game/board/SpawnStringEffect.h"

#include "game/board/BoardPools.h"

namespace game {

namespace {

// Both suffix lists share one colour order, so index 3 is G in the first and Green in the second.
// They need at least six entries each, because run reads indices 0 to 5 without a check.
constexpr const char* kLetters[] = {"R", "O", "Y", "G", "B", "P"};
constexpr const char* kColourNames[] = {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};

DictEnumKeyGenericVal<std::string> MakeTable() {
  using T = SpawnStringEffectType;
  DictEnumKeyGenericVal<std::string> t;
  // Fills base to base + 5. The suffix list is a parameter because some templates end in a letter
  // and others in a full colour word.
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
  t.Add(T::CandyCrush, "EffCandyCrush");
  t.Add(T::LargeCandyCrush, "EffLargeCandyCrush");
  // Six runs follow each other without a gap, from 44 to 79. Base 62 with colour 3 is 65, which
  // becomes EffSmallCandyBombMixMakeG. The bases are plain numbers, so inserting an enum member
  // before or among these values means moving them too.
  run(44, "EffSmallCandyHVMixMake", kLetters);
  run(50, "EffSmallCandyHVMixRemove", kLetters);
  run(56, "EffSmallCandyHVMixLine", kLetters);
  run(62, "EffSmallCandyBombMixMake", kLetters);
  run(68, "EffSmallCandyBombMixRemove", kLetters);
  run(74, "EffSmallCandyBombMixLine", kLetters);
  // The names for purple contain yellow, while JamShootYellow and JamSpreadYellow have names of
  // their own near the end of the table. Search by type here, not by the colour in the string.
  t.Add(T::JamShootPurple, "Eff_jam_yellow_attack");
  t.Add(T::JamSpreadPurple, "Eff_jam_yellow_damage");
  t.Add(T::ScoreEffect, "ScoreEffect");
  t.Add(T::BringDownEffectLight, "Eff_bd_light");
  // These three names begin with Obstacle_ rather than Eff_, yet they are spawned from the same
  // effect pool as the rest.
  t.Add(T::BringDownEffectSwallowHat, "Obstacle_bd_cap");
  t.Add(T::BringDownEffectSwallowBag, "Obstacle_bd_bag");
  t.Add(T::BringDownEffectSwallowShoes, "Obstacle_bd_shoes");
  t.Add(T::BringDownEffectTrail, "Eff_bd_taillight");
  t.Add(T::BringDownUIEffectDecrease, "Eff_Collect_Obastacle");
  t.Add(T::FillingSweetMilk, "EffFillingSweetMilk");
  t.Add(T::FillingSweetMilkDiagonal, "EffFillingSweetMilkDiagonal");
  // The two collect runs use the full colour words: 91 + 4 gives Eff_Collect_Blue and 97 + 4 gives
  // Eff_Collect_block_Blue.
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
  // The blockers' effects, which the table leaves unnamed.
  t.Add(T::RescueFriendCrush, "Eff_gingerman_free");
  t.Add(T::RescueFriendCollect, "Eff_gingerman_collect");
  t.Add(T::PastryBagAction, "Eff_pastrybag_action");
  t.Add(T::PastryBagDamaged, "Eff_pastrybag_damaged");
  t.Add(T::PastryBagCrushed, "Eff_pastrybag_crushed");
  t.Add(T::ThrowingChocolateDrop, "Eff_chocolate_drop");
  t.Add(T::PastryBagStunStart, "Eff_pastrybag_stun_start");
  t.Add(T::PastryBagStunLoop, "Eff_pastrybag_stun");
  t.Add(T::PastryBagStunEnd, "Eff_pastrybag_stun_end");
  t.Add(T::RemoveRibbonHV, "Eff_ribbon_cut_hv");
  t.Add(T::RemoveRibbonCorner, "Eff_ribbon_cut_corner");
  t.Add(T::RemoveRibbonCornerReverse, "Eff_ribbon_cut_corner_back");
  // The ribbon types and their names do not pair up word for word: RemoveRibbonEdge takes the name
  // ending in cut_end, while RemoveRibbonEnd takes the one ending in cut_single.
  t.Add(T::RemoveRibbonEdge, "Eff_ribbon_cut_end");
  t.Add(T::RemoveRibbonStart, "Eff_ribbon_cut_start");
  t.Add(T::RemoveRibbonEnd, "Eff_ribbon_cut_single");
  t.Add(T::RemoveRibbonRolling, "Eff_ribbon_roller");
  t.Add(T::RemoveRibbonRollingEnd, "Eff_ribbon_roller_end");
  t.Add(T::RemoveKnotHP1, "Eff_knot_off_1");
  t.Add(T::RemoveClothButtonHP1, "Eff_button_off_1");
  t.Add(T::RemoveKnotHP2, "Eff_knot_off_2");
  t.Add(T::RemoveClothButtonHP2, "Eff_button_off_2");
  t.Add(T::RemoveKnotHP3, "Eff_knot_off_3");
  t.Add(T::RemoveClothButtonHP3, "Eff_button_off_3");
  // The Finish types have names apart from the plain HP ones, gone instead of off, and the table
  // holds them for HP2 and HP3 only.
  t.Add(T::RemoveClothButtonHP2Finish, "Eff_button_gone_2");
  t.Add(T::RemoveClothButtonHP3Finish, "Eff_button_gone_3");
  t.Add(T::RemoveYarn, "Eff_yarn_snap");
  t.Add(T::GreenSlimeParentBreed, "Eff_slime_breed");
  t.Add(T::GreenSlimePop, "Eff_slime_pop");
  // For each of the four directions the Start type takes a stretch name and the End type a reach
  // name, with the direction as the last letter.
  t.Add(T::GreenSlimeBreedingStartT, "Eff_slime_stretch_t");
  t.Add(T::GreenSlimeBreedingEndT, "Eff_slime_reach_t");
  t.Add(T::GreenSlimeBreedingStartB, "Eff_slime_stretch_b");
  t.Add(T::GreenSlimeBreedingEndB, "Eff_slime_reach_b");
  t.Add(T::GreenSlimeBreedingStartR, "Eff_slime_stretch_r");
  t.Add(T::GreenSlimeBreedingEndR, "Eff_slime_reach_r");
  t.Add(T::GreenSlimeBreedingStartL, "Eff_slime_stretch_l");
  t.Add(T::GreenSlimeBreedingEndL, "Eff_slime_reach_l");
  t.Add(T::GreenSlimeParentDeathStart, "Eff_slime_death");
  t.Add(T::GreenSlimeParentDeathLoop, "Eff_slime_dead");
  t.Add(T::GreenSlimeParentStunStart, "Eff_slime_stun_start");
  t.Add(T::GreenSlimeParentStunLoop, "Eff_slime_stun");
  t.Add(T::GreenSlimeParentStunEnd, "Eff_slime_stun_end");
  t.Add(T::PocketCollectFinish, "Eff_pocket_collect_end");
  t.Add(T::PocketGoalInTop, "Eff_pocket_in_top");
  t.Add(T::PocketGoalInBottom, "Eff_pocket_in_bottom");
  t.Add(T::PocketGoalInRight, "Eff_pocket_in_right");
  t.Add(T::PocketGoalInLeft, "Eff_pocket_in_left");
  t.Add(T::JamShootRed, "Eff_jam_shot_red");
  t.Add(T::JamSpreadRed, "Eff_jam_splat_red");
  t.Add(T::JamShootOrange, "Eff_jam_shot_orange");
  t.Add(T::JamSpreadOrange, "Eff_jam_splat_orange");
  t.Add(T::JamShootYellow, "Eff_jam_shot_yellow");
  t.Add(T::JamSpreadYellow, "Eff_jam_splat_yellow");
  t.Add(T::JamShootGreen, "Eff_jam_shot_green");
  t.Add(T::JamSpreadGreen, "Eff_jam_splat_green");
  t.Add(T::JamShootBlue, "Eff_jam_shot_blue");
  t.Add(T::JamSpreadBlue, "Eff_jam_splat_blue");
  return t;
}

}  // namespace

// A function-local static is built on the first call, so the table is ready even for a caller that
// runs during static initialisation.
const DictEnumKeyGenericVal<std::string>& SpawnStringEffect::dicSpawnStringType() {
  static const DictEnumKeyGenericVal<std::string> table = MakeTable();
  return table;
}

// A type without an entry gives the shared empty string instead of failing, so a missing name
// shows up only when the pool is asked for it. The returned reference stays valid, as neither the
// table nor the empty string changes after it is built.
const std::string& SpawnStringEffect::Get(SpawnStringEffectType type) {
  static const std::string none;
  const std::string* name = dicSpawnStringType().TryGet(static_cast<int>(type));
  return name ? *name : none;
}

engine::GameObject* SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType type) {
  return BoardPools::Spawn(BoardPools::kGameEffect, Get(type));
}

// The sum is cast without a check, so for a colour run the id must be 0 to 5. Base 6 with id 2 is
// 8, EffBombRemoveY, but an id of 6 would reach 12 and give EffHBombRemoveR.
engine::GameObject* SpawnStringEffect::ByOffset(int base, int id) {
  return GetSpawnEffectObject(static_cast<SpawnStringEffectType>(base + id));
}

}  // namespace game
