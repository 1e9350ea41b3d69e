/*
 * Serves as both the level-start popup and the level-result popup, told apart by m_Type.
 * SetPopupLevelSuccess fills the result form and starts two routines side by side, one counting
 * the score up with a looping sound and one awarding the stars; SetPopupLevelStart fills the start
 * form with the goal text and the play button. The effects that the routines make are held in
 * vectors of Ref, which onDisable empties after stopping the routines. Leaving through OnEventOK
 * or OnEventClose reports the result, and OnEventButtonGamePlay swaps in the chosen level's map
 * and loads the game scene.
 */
#include "game/level/PopupGameStart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/GameMain.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {

using AEM = AppEventManager;

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

void SetActive(engine::GameObject* obj, bool on) {
  if (obj) obj->setActive(on);
}

engine::Image* StarImage(engine::GameObject* star) { return star ? star->getComponent<engine::Image>() : nullptr; }

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& effects) {
  // An entry may be empty, when no effect could be made, or its object may already be gone, hence
  // the check.
  for (auto& e : effects)
    if (e) engine::destroy(e.get());
  effects.clear();
}

SFXIndex StarSound(int i) {
  // Counts on the three star sounds following one another in SFXIndex; the clamp gives a fourth or
  // later star the third sound.
  return static_cast<SFXIndex>(static_cast<int>(SFXIndex::GameClearPopupStar1) + std::clamp(i, 0, 2));
}

}  // namespace

// An empty key means the goal has no text of its own, and SetPopupLevelStart then leaves the goal
// label as it is. The flag matters only for Score and NotAssign.
std::string PopupGameStart::GoalTextKey(GoalTarget goal, bool collectsMadeSpecials) {
  switch (goal) {
    case GoalTarget::Score:
    case GoalTarget::NotAssign:
      return collectsMadeSpecials ? "Popup_LevelInfo_CollectMakeSpecial" : "Popup_LevelInfo_CollectMode";
    case GoalTarget::BringDown:
      return "Popup_LevelInfo_BringDownMode";
    case GoalTarget::Brisella:
      return "Popup_LevelInfo_BrisellaMode";
    case GoalTarget::RescueVS:
      return "Popup_LevelInfo_WitchDefeatMode";
    case GoalTarget::RescueMouse:
    case GoalTarget::RescueGingerMan:
      return "Popup_LevelInfo_GingerRescueMode";
    case GoalTarget::Jelly:
      return "Popup_LevelInfo_JellyMode";
    case GoalTarget::Digging:
      return "Popup_LevelInfo_DiggingMode";
    default:
      return "";
  }
}

void PopupGameStart::start() {
  if (!DontDestroy) Popup::start();
  SetText(textTitle, LocalizeUtil::GetText("ClearTitle"));
  SetText(textNext, LocalizeUtil::GetText("NextLevel"));
}

void PopupGameStart::onEnable() {
  adCompletedStepReachedForGuestAds = AdStep::None;
  // A kept popup grows again from nothing with its open animation; a new one waits at scale zero for it.
  Popup::onEnable();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowNativeAd();
}

void PopupGameStart::onDisable() {
  // The routines stop first, so that none can add effects after RemoveStarEffect has cleared them.
  // The loop sound needs its own stop, because the count-up that would end it has just been cut
  // off.
  stopAllRoutines();
  RemoveStarEffect();
  StopLoopSound();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->HideNativeAd();
}

void PopupGameStart::onDestroy() { StopLoopSound(); }

void PopupGameStart::update() {
  // A developer's key: the star award again, for three stars.
  if (engine::Input::getKeyDown(engine::KeyCode::Y)) startRoutine(waitGetStarEffect(0.5f, 3));
}

void PopupGameStart::StopLoopSound() {
  GameClearLoopSound.stop();
  GameClearLoopSound = {};
}

void PopupGameStart::TurnOffAllObject() {
  SetActive(buttonPlay, false);
  SetActive(groupNext, false);
}

void PopupGameStart::SetPopupLevelSuccess(int score, int gid, GoalTarget /*goal*/, int starCount, bool /*isLoggedIn*/,
                                          PoupGameStartType type) {
  // Preset to Close, which stands if the player dismisses the popup; OnEventOK changes it to Next
  // unless it has become Invite.
  AEM::m_TempBox.stageClearedPopupClosedAction = AEM::StageClearPopupClosedAction::Close;
  adCompletedStepReached = AdStep::None;
  if (UIManager* ui = UIManager::InstanceOrNull()) ui->HideCoinCurrentMenuLayer();
  m_Type = type;
  nStartLevel = gid;
  SetText(TextLevel, LocalizeUtil::GetText("Level") + " " + std::to_string(gid));
  SetText(TextGoal, "");
  SetText(TextScore, "");
  // Both groups go off first, so a popup reused from the start form does not keep its play button.
  TurnOffAllObject();
  SetActive(starRoot, true);
  SetActive(groupNext, true);
  startRoutine(GameClearScoreAnimation(score));
  startRoutine(waitGetStarEffect(0.5f, starCount));
}

engine::Routine PopupGameStart::GameClearScoreAnimation(int score) {
  // The handle is about to be overwritten, and a loop still playing under the old one could no
  // longer be stopped from here.
  StopLoopSound();
  GameClearLoopSound = SoundSFX::Play(SFXIndex::GameClearPopupScoreCountLoop, true);
  int shown = 0;
  float t = 0;
  for (;;) {
    // Tested before counting, so a score of 0 finishes in the first pass with the end sound and no
    // frame of waiting.
    if (shown >= score) {
      StopLoopSound();
      SoundSFX::Play(SFXIndex::GameClearPopupScoreCountEnd);
      SetText(TextScore, Utils::GetCurrencyNumberString(int64_t{score}));
      co_return;
    }
    // With a score of 1000, t = 0.25 shows 250, and t = 1.2 is capped to 1 and shows 1000, on
    // which the test above ends the count in the next frame.
    shown = static_cast<int>(static_cast<float>(score) * std::min(t, 1.0f));
    t += kCountUpRate * static_cast<float>(engine::Time::deltaTime());
    SetText(TextScore, Utils::GetCurrencyNumberString(int64_t{shown}));
    co_await engine::nextFrame();
  }
}

engine::GameObject* PopupGameStart::MakeEffectUnder(const std::string& templateName, engine::GameObject* star) {
  if (templateName.empty() || !star) return nullptr;
  engine::GameObject* fx = engine::Templates::instantiate(templateName, star);
  if (fx) fx->transform().setLocalPosition(engine::Vec3::zero());
  return fx;
}

void PopupGameStart::RemoveStarEffect() {
  DestroyAll(objStarIdleEffect);
  DestroyAll(objGetStarEffect);
  DestroyAll(objStarIdleEffectForAdd);
  DestroyAll(objGetStarEffectForAdd);
  for (engine::GameObject* star : ObjsStar) SetActive(star, false);
}

engine::Routine PopupGameStart::waitGetStarEffect(float delay, int starCount) {
  co_await engine::seconds(delay);
  RemoveStarEffect();
  // One slot per earned star keeps slot i tied to star i even where no effect could be made; the
  // max turns a negative count into no slots.
  objGetStarEffect.assign(static_cast<size_t>(std::max(0, starCount)), {});
  for (size_t i = 0; i < ObjsStar.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index < starCount) {
      engine::GameObject* star = ObjsStar[i];
      SetActive(star, true);
      // Only the picture goes off, not the star: the effect is the star's child and would vanish
      // with it. The picture returns when the effect is destroyed below.
      if (engine::Image* image = StarImage(star)) image->setEnabled(false);
      objGetStarEffect[i] = MakeEffectUnder(TemplateGetStarEffect, star);
      SoundSFX::Play(StarSound(index), false, 0.25f);
    }
    // Waited for unearned stars too, so the length does not depend on the count: with three star
    // objects and a delay of 0.5 the glows come after 0.5 + 3 x 0.5 + 0.667 + 0.1 = 2.767 seconds.
    co_await engine::seconds(0.5);
  }
  co_await engine::seconds(0.667);
  for (size_t i = 0; i < objGetStarEffect.size() && i < ObjsStar.size(); ++i) {
    if (objGetStarEffect[i]) engine::destroy(objGetStarEffect[i].get());
    if (engine::Image* image = StarImage(ObjsStar[i])) image->setEnabled(true);
  }
  objGetStarEffect.clear();
  co_await engine::seconds(0.1);
  // The award's own routine ends here; the idle glows stand until the popup goes.
  DestroyAll(objStarIdleEffect);
  CreateStarIdleEffect(starCount, objStarIdleEffect, 0);
}

void PopupGameStart::CreateStarIdleEffect(int starCount, std::vector<engine::Ref<engine::GameObject>>& into, int from) {
  for (size_t i = 0; i < ObjsStar.size(); ++i) {
    const int index = static_cast<int>(i);
    const bool earned = index < starCount;
    // Stars before from are left untouched, those from it on are shown or hidden. With from 1 and
    // starCount 2, star 0 is skipped, star 1 glows and star 2 is hidden.
    if (index < from) continue;
    SetActive(ObjsStar[i], earned);
    if (earned) into.emplace_back(MakeEffectUnder(TemplateStarIdleEffect, ObjsStar[i]));
  }
}

void PopupGameStart::StartAddStars(int starCount) { startRoutine(waitGetStarEffectForAdd(0.5f, starCount)); }

engine::Routine PopupGameStart::waitGetStarEffectForAdd(float delay, int starCount) {
  co_await engine::seconds(delay);
  DestroyAll(objGetStarEffectForAdd);
  for (size_t i = 0; i < ObjsStar.size(); ++i) {
    const int index = static_cast<int>(i);
    // Only stars beyond beforeStarIndex are awarded, and only they cost waiting time: with
    // beforeStarIndex 0 and starCount 3, stars 1 and 2 appear half a second apart.
    if (index > beforeStarIndex && index < starCount) {
      SetActive(ObjsStar[i], true);
      if (engine::Image* image = StarImage(ObjsStar[i])) image->setEnabled(false);
      objGetStarEffectForAdd.emplace_back(MakeEffectUnder(TemplateGetStarEffect, ObjsStar[i]));
      SoundSFX::Play(StarSound(index), false, 0.25f);
      co_await engine::seconds(0.5);
    }
  }
  co_await engine::seconds(0.667);
  DestroyAll(objGetStarEffectForAdd);
  for (size_t i = 0; i < ObjsStar.size(); ++i)
    if (static_cast<int>(i) < starCount)
      if (engine::Image* image = StarImage(ObjsStar[i])) image->setEnabled(true);
  co_await engine::seconds(0.1);
  engine::Routine idle = waitIdleStarEffectForAdd(starCount);
  co_await std::move(idle);
}

engine::Routine PopupGameStart::waitIdleStarEffectForAdd(int starCount) {
  DestroyAll(objStarIdleEffectForAdd);
  CreateStarIdleEffect(starCount, objStarIdleEffectForAdd, beforeStarIndex + 1);
  co_return;
}

engine::Routine PopupGameStart::waitPopupOpenCompletely(engine::Ref<engine::GameObject> obj) {
  if (obj) obj->setActive(false);
  co_await engine::seconds(tweenTimeToOpen);
  // Checked again, since the object may have been destroyed during the wait.
  if (obj) obj->setActive(true);
}

void PopupGameStart::OnEventOK() {
  Popup::OnEventOK();
  if (m_Type != PoupGameStartType::GameResult) return;
  auto& action = AEM::m_TempBox.stageClearedPopupClosedAction;
  if (action != AEM::StageClearPopupClosedAction::Invite) action = AEM::StageClearPopupClosedAction::Next;
  AppEventManager::Instance()->SendAppEventPopupLevelCleared();
}

void PopupGameStart::OnEventClose() {
  // A closing action of None suppresses the report, as does any type other than GameResult; the
  // advertisement request below is made on either path.
  if (m_Type == PoupGameStartType::GameResult &&
      AEM::m_TempBox.stageClearedPopupClosedAction != AEM::StageClearPopupClosedAction::None)
    AppEventManager::Instance()->SendAppEventPopupLevelCleared();
  Popup::OnEventClose();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowInterstitialAdProb();
}

void PopupGameStart::OnPressNextByAD() {
  OrvanAdManager* ads = OrvanAdManager::instance.get();
  if (!ads) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  ads->adsFinishListerner = OrvanAdManager::AD_FINISH_STATE(this, [self = engine::Ref<PopupGameStart>(this)] {
    if (self) self->VideoCompleted2();
  });
  ads->ShowRewardedAd("GameStart", true);
}

void PopupGameStart::VideoCompleted2() {
  // Set before OnEventOK, since confirming may already lead on to the next level; being static on
  // GameMain, the flag outlives this popup.
  GameMain::rewardMove3ByADStart = true;
  OnEventOK();
  const int coins = PlayerDataManager::Instance()->coin;
  AppEventManager::Instance()->SendAppEventAdCompleted(0, coins, AEM::AdRewardType::StartMove3, 3,
                                                       AEM::AdAccessedBy::Level_Result_Popup);
}

void PopupGameStart::SetPopupLevelStart(int gid, GoalTarget goal, int /*starCount*/, PoupGameStartType type,
                                        bool isHardLevel) {
  SetText(TextScore, "");
  m_Type = type;
  nStartLevel = gid;
  SetText(TextLevel, LocalizeUtil::GetText("Level") + " " + std::to_string(gid));
  if (!isHardLevel) {
    const std::string key = GoalTextKey(goal, MapData::IsCollectMakeSpecial(gid));
    if (!key.empty() && TextGoal) ServerDataTable::Instance()->SetLangValue(TextGoal, key);
  }
  TurnOffAllObject();
  SetActive(buttonPlay, true);
  SetActive(starRoot, false);
}

void PopupGameStart::OnEventButtonGamePlay(bool /*force*/) {
  // Dropped first because the close below would otherwise run the popup's close action while a
  // level is being started.
  eventClose = nullptr;
  OnEventClose();
  PlayerDataManager::Instance()->lastPlayedLevel = nStartLevel;
  MapData::main = std::make_shared<MapData>(nStartLevel);
  SceneControlManager* scenes = SceneControlManager::InstanceOrNull();
  if (!scenes) return;
  // From the lobby the game scene is loaded without removing the current one here; from elsewhere
  // the popups and the current scene go first.
  if (scenes->CurrentSceneType != SceneType::Lobby) {
    if (PopupManager* popups = PopupManager::InstanceOrNull()) popups->CloseAllPopup(false);
    scenes->RemoveCurrentScene();
  }
  scenes->LoadScene(SceneType::Game, SceneChangeEffect::Color);
  GameMain::CompleteGameStart();
}

void PopupGameStart::SendFunnel(int prevLife, int step, AEM::AdRewardType reward, AEM::AdAccessedBy from) {
  // The cast cuts the time since the funnel's stored moment to whole seconds, so 7.9 becomes 7.
  const int seconds = static_cast<int>(DateTime::Now().SecondsSince(AEM::m_TempBox.PurchaseFunnelStepElapsedTime));
  AppEventManager::Instance()->SendAppEventAdWatchingFunnel(step, seconds, prevLife, PlayerDataManager::Instance()->coin,
                                                            reward, 0, from);
}

void PopupGameStart::SendAppEventAdWatchingFunnel(int prevLife, int step) {
  // The step reached is remembered here and in the guest form; the pre-booster and star forms only
  // send it.
  adCompletedStepReached = static_cast<AdStep>(step);
  SendFunnel(prevLife, step, AEM::AdRewardType::PlayWithItem, AEM::AdAccessedBy::Levelball_from_Lobby);
}

void PopupGameStart::SendAppEventAdWatchingFunnelForGuestBonus(int prevLife, int step) {
  adCompletedStepReachedForGuestAds = static_cast<AdStep>(step);
  SendFunnel(prevLife, step, AEM::AdRewardType::GuestBonus, AEM::AdAccessedBy::Guest_GameStartPopup_RankingUI);
}

void PopupGameStart::SendAppEventAdWatchingFunnelForPreBooster(int prevLife, int step) {
  SendFunnel(prevLife, step, AEM::AdRewardType::PreBooster, AEM::AdAccessedBy::Levelball_from_Lobby);
}

void PopupGameStart::SendAppEventAdWatchingFunnelForStar(int prevLife, int step) {
  SendFunnel(prevLife, step, AEM::AdRewardType::Star, AEM::AdAccessedBy::Level_Result_Popup);
}

}  // namespace game
