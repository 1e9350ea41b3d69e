/*
 * Turns sound indexes into clip names through a fixed table and hands them to the audio manager.
 * The play calls return an empty handle when there is no audio manager or when IsEffectOff is set,
 * and those that take an index do so for an index without a clip too. Play by index ends in Play
 * by name, while the pitched and capped forms talk to the audio manager themselves. PlayCapDelay
 * waits in a routine on its owner and then goes through PlayCap.
 */
#include "game/foundation/SoundSFX.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Component.h"

namespace game {

// The table is built by the lambda on the first call and kept for the rest of the run. As a local
// static it is ready whenever it is first asked for, whatever the order in which other globals are
// set up, and callers get it as const.
const DictEnumKeyGenericVal<std::string>& SoundSFX::dicString() {
  static const DictEnumKeyGenericVal<std::string> table = [] {
    DictEnumKeyGenericVal<std::string> t;
    // One row per index that has a sound. An index left out is silent and raises no error, so a
    // new SFXIndex value needs a row here. Different indexes may share a clip: the eight
    // GameStartGoalTarget rows all name the same one, so changing the sound for one goal means
    // editing just its row.
    const std::pair<SFXIndex, const char*> rows[] = {
      {SFXIndex::Combo_1, "BZ_ingame_sfx_combo_01"},
      {SFXIndex::Combo_2, "BZ_ingame_sfx_combo_02"},
      {SFXIndex::Combo_3, "BZ_ingame_sfx_combo_03"},
      {SFXIndex::Combo_4, "BZ_ingame_sfx_combo_04"},
      {SFXIndex::Combo_5, "BZ_ingame_sfx_combo_05"},
      {SFXIndex::Combo_6, "BZ_ingame_sfx_combo_06"},
      {SFXIndex::Combo_7, "BZ_ingame_sfx_combo_07"},
      {SFXIndex::Combo_8, "BZ_ingame_sfx_combo_08"},
      {SFXIndex::Combo_9, "BZ_ingame_sfx_combo_09"},
      {SFXIndex::Combo_10, "BZ_ingame_sfx_combo_10"},
      {SFXIndex::Shuffle, "BZ_ingame_sfx_shuffle"},
      {SFXIndex::SlidePopupShow, "BZ_ingame_sfx_slide_in"},
      {SFXIndex::SlidePopupHide, "BZ_ingame_sfx_slide_out"},
      {SFXIndex::ZoomPopupShow, "BZ_ingame_sfx_zoom_in"},
      {SFXIndex::ZoomPopupHide, "BZ_ingame_sfx_zoom_out"},
      {SFXIndex::GameClearPopupStar1, "BZ_ingame_sfx_Star_1"},
      {SFXIndex::GameClearPopupStar2, "BZ_ingame_sfx_Star_2"},
      {SFXIndex::GameClearPopupStar3, "BZ_ingame_sfx_Star_3"},
      {SFXIndex::GameClearPopupScoreCountEnd, "BZ_ingame_sfx_count_end"},
      {SFXIndex::GameClearPopupScoreCountLoop, "BZ_ingame_sfx_count_loop"},
      {SFXIndex::BlockRemove, "BZ_ingame_sfx_block_clear"},
      {SFXIndex::BlockDrop, "BZ_ingame_sfx_block_move"},
      {SFXIndex::BlockMismatch, "BZ_ingame_sfx_block_missmatch"},
      {SFXIndex::SweetFestivalFireworks, "BZ_ingame_sfx_SF"},
      {SFXIndex::GameFailPopup, "BZ_ingame_bgm_gameover"},
      {SFXIndex::GameItemButtonClickHammer, "BZ_ingame_item_mh"},
      {SFXIndex::GameItemButtonClickCandyBomb, "BZ_ingame_item_cb"},
      {SFXIndex::GameItemUseHammer, "BZ_ingame_item_hammer"},
      {SFXIndex::GameItemUseCandyBomb, "BZ_ingame_item_cb_used"},
      {SFXIndex::RescueBlockRemove, "BZ_ingame_obj_ginger_S"},
      {SFXIndex::GingerManRemove, "BZ_ingame_obj_ginger_L"},
      {SFXIndex::Fusion, "BZ_ingame_sfx_fusion"},
      {SFXIndex::HVBombRemoveRand1of2, "BZ_ingame_sfx_14_1"},
      {SFXIndex::HVBombRemoveRand2of2, "BZ_ingame_sfx_14_2"},
      {SFXIndex::RainbowBombDamagedBlock, "BZ_ingame_sfx_15_boom"},
      {SFXIndex::RainbowBombThrowEffect, "BZ_ingame_sfx_15_firework"},
      {SFXIndex::RainbowBombEnd, "BZ_ingame_sfx_15_end"},
      {SFXIndex::RainbowBombLoop, "BZ_ingame_sfx_15_loop"},
      {SFXIndex::RainbowBombStart, "BZ_ingame_sfx_15_start"},
      {SFXIndex::CandyBombStart, "BZ_ingame_sfx_22_start"},
      {SFXIndex::CandyBombRemove, "BZ_ingame_sfx_22_end"},
      {SFXIndex::CandyBombRollingLoop, "BZ_ingame_sfx_22_loop"},
      {SFXIndex::CandyBombCandyBombMixRollingEnd, "BZ_ingame_sfx_2222_end"},
      {SFXIndex::CandyBombCandyBombMixRollingLoop, "BZ_ingame_sfx_2222_loop"},
      {SFXIndex::SimpleBombRemove, "BZ_ingame_sfx_33"},
      {SFXIndex::SimpleSimpleBombMix, "BZ_ingame_sfx_3333"},
      {SFXIndex::HVBombSimpleBombMix, "BZ_ingame_sfx_4133"},
      {SFXIndex::HVBombMix, "BZ_ingame_sfx_4141"},
      {SFXIndex::RainbowRainbowBombMix, "BZ_ingame_sfx_5151"},
      {SFXIndex::ClickBlock, "BZ_ingame_sfx_click"},
      {SFXIndex::BlockSwap, "BZ_ingame_sfx_move"},
      {SFXIndex::Collect, "BZ_ingame_sfx_collect"},
      {SFXIndex::CollectFly, "BZ_ingame_obj_mission_fly"},
      {SFXIndex::CollectGet, "BZ_ingame_obj_mission_get"},
      {SFXIndex::ChocolateJailRemove, "BZ_ingame_obj_chocolet"},
      {SFXIndex::CrackerRemove, "BZ_ingame_obj_cracker"},
      {SFXIndex::JellyMake, "BZ_ingame_obj_jelly"},
      {SFXIndex::DigBlock, "BZ_ingame_obj_diggingblock_s"},
      {SFXIndex::DigLastBlock, "BZ_ingame_obj_diggingblock"},
      {SFXIndex::Dig5Move, "BZ_ingame_sfx_5move"},
      {SFXIndex::DigLine, "BZ_ingame_sfx_exblock"},
      {SFXIndex::SweetFestivalStart, "BZ_ingame_bgm_SF"},
      {SFXIndex::SweetFestivalLoop, "BZ_ingame_bgm_SF_loop"},
      {SFXIndex::SweetFestivalEnd, "BZ_ingame_bgm_SF_end"},
      {SFXIndex::GameStartGoalTargetNormal, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetBrisella, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetBringDown, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetGingerman, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetVS, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetBonus, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetJelly, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetDigging, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::ButtonClick, "BZ_lobby_sfx_click"},
      {SFXIndex::PopupHideAfterClick, "BZ_lobby_sfx_popup_close"},
      {SFXIndex::GetCoinStart, "BZ_ingame_buy_coin_start"},
      {SFXIndex::GetCoinEnd, "BZ_ingame_buy_coin_end"},
      {SFXIndex::BuyBooster, "BZ_ingame_buy_item"},
      {SFXIndex::IncreaseBooster, "BZ_ingame_sfx_5move_Fin"},
      {SFXIndex::PopupOpenEffectHigh, "BZ_lobby_sfx_popup_high"},
      {SFXIndex::PopupOpenEffectMid, "BZ_lobby_sfx_popup_mid"},
      {SFXIndex::PopupOpenEffectLow, "BZ_lobby_sfx_popup_low"},
      {SFXIndex::PopupOpenEffectSlide, "BZ_lobby_sfx_popup_slide"},
      {SFXIndex::DailyBonusGet, "BZ_Lobby_sfx_dailybonus_get"},
      {SFXIndex::Quit, "UI_Quit"},
      {SFXIndex::GetGold, "GetGold"},
      {SFXIndex::Wheel, "Wheel"},
    };
    for (auto& [index, clip] : rows) t.Add(index, clip);
    return t;
  }();
  return table;
}

// Gives null for an index without a row, so callers must test the result before using it. The enum
// is cast because the lookup takes the plain integer value.
const std::string* SoundSFX::ClipOf(SFXIndex index) { return dicString().TryGet(static_cast<int>(index)); }

engine::SoundHandle SoundSFX::Play(SFXIndex index, bool loop, float delay, EndCallBack endCallBack) {
  const std::string* clip = ClipOf(index);
  if (!clip) return {};
  // Passing the string selects the overload by name, which makes the audio manager and IsEffectOff
  // checks; they are not repeated here.
  return Play(*clip, loop, delay, std::move(endCallBack));
}

// Also serves clips that have no index, as the name goes to the audio manager without a look at
// the table.
engine::SoundHandle SoundSFX::Play(const std::string& clipName, bool loop, float delay, EndCallBack endCallBack) {
  auto* audio = engine::AudioManager::currentOrNull();
  // Nothing is played on this path and endCallBack is dropped without being called, so a caller
  // must not count on it to move its own flow forward.
  if (!audio || IsEffectOff) return {};
  // The delay is handed to the audio manager, so IsEffectOff is read when Play is called and not
  // when the sound is due: with a delay of 0.5, setting it at 0.2 is not noticed here.
  return audio->play(clipName, engine::SoundOptions().looping(loop).after(delay).whenEnded(std::move(endCallBack)));
}

// Repeats the checks of Play instead of calling it, because Play has no way to pass a pitch on.
engine::SoundHandle SoundSFX::PlayPitch(SFXIndex index, bool loop, float delay, float pitch, EndCallBack endCallBack) {
  const std::string* clip = ClipOf(index);
  auto* audio = engine::AudioManager::currentOrNull();
  // Covers all three reasons for silence before clip and audio are dereferenced below; here too
  // endCallBack goes uncalled.
  if (!clip || !audio || IsEffectOff) return {};
  return audio->play(*clip,
                     engine::SoundOptions().looping(loop).after(delay).atPitch(pitch).whenEnded(std::move(endCallBack)));
}

// For sounds that may be asked for many times close together. The cap itself is applied by the
// audio manager under cappedId; this method keeps no count, and it offers no loop, delay, pitch or
// end callback.
engine::SoundHandle SoundSFX::PlayCap(SFXIndex index, const std::string& cappedId) {
  const std::string* clip = ClipOf(index);
  auto* audio = engine::AudioManager::currentOrNull();
  if (!clip || !audio || IsEffectOff) return {};
  return audio->playCapped(*clip, cappedId);
}

void SoundSFX::PlayCapDelay(engine::Component* owner, float delay, SFXIndex index, const std::string& cappedId) {
  // The wait needs a component to run on, so with a null owner nothing is played, even for a delay
  // of 0. No handle comes back, so the caller can't stop the sound through this call.
  if (owner) owner->startRoutine(ProcessPlayCapDelay(delay, index, cappedId));
}

// cappedId is taken by value on purpose: the routine outlives the call that started it, and a
// reference could point to a string that is gone after the wait.
engine::Routine SoundSFX::ProcessPlayCapDelay(float delay, SFXIndex index, std::string cappedId) {
  co_await engine::seconds(delay);
  // The clip, the audio manager and IsEffectOff are looked up only now. With a delay of 0.5,
  // turning effects off at 0.2 keeps this sound silent, unlike a delay given to Play.
  PlayCap(index, cappedId);
}

}  // namespace game
