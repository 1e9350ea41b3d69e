/*
 * Runs the daily wheel from the press to the payout. OnPressSpin settles whether the turn is free
 * or charged, DoRotateBoardTween turns the wheel fast, EndSpin draws the slot and slows the wheel
 * onto it, and SpinResult pays. Each stage starts from the completion of the one before, so
 * stopping the wheel's tween ends the chain. enableButton stays false throughout and keeps a
 * second turn from starting.
 */
#include "game/lobby/PopupDailySpinReward.h"

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/PopupRewardItems.h"
#include "game/lobby/PopupStarterPack.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {
// Eight whole turns (8 x 360), so the wheel ends the fast stage upright and EndSpin can reset it
// to 0 without a visible jump.
constexpr float kFastTurnDegrees = 2880;
constexpr float kFastTurnTime = 1;
constexpr float kStartDelay = 0.01f;
constexpr float kPointerSwing = -36;
constexpr float kPointerStep = 1.0f / 64;
// 64 swings of 1/64 second last one second, as long as the fast turn. The number is even, so the
// back-and-forth loop leaves the pointer where it began.
constexpr int kPointerSwings = 64;
constexpr float kPayDelay = 0.5f;
// Portrait widens the background by this much on each side.
constexpr float kPortraitWiden = 100;

void resetRotation(engine::GameObject* obj) { obj->transform().setLocalEulerAngles({0, 0, 0}); }
}  // namespace

const std::vector<dailySpinItemData>& PopupDailySpinReward::DefaultWheel() {
  // Each entry is reward, count, weight. With a sum of 1000 a weight reads as tenths of a percent:
  // 517 for 2 coins is 51.7%, and 1 for 50 coins is 0.1%. The position is also the angle, since
  // slot i lies at i x 45 degrees.
  static const std::vector<dailySpinItemData> wheel{
      {ServerItemIndex::Coin, 50, 1},  {ServerItemIndex::BoosterCandyPack, 1, 2}, {ServerItemIndex::Coin, 7, 120},
      {ServerItemIndex::BoosterVBomb, 1, 30}, {ServerItemIndex::Coin, 4, 220},    {ServerItemIndex::BoosterHBomb, 1, 30},
      {ServerItemIndex::Coin, 2, 517}, {ServerItemIndex::BoosterHammer, 1, 80},
  };
  return wheel;
}

int PopupDailySpinReward::TotalWeight(const std::vector<dailySpinItemData>& items) {
  int total = 0;
  for (const auto& item : items) total += item.prob;
  return total;
}

// Adds up the weights until the sum passes r, so each slot owns as many draws as its weight. On
// the default wheel 0 gives slot 0, 1 and 2 give slot 1, 3 to 122 give slot 2, and 999 gives slot
// 7. The comparison must stay strict: with >= a draw of 1 would fall to slot 0, and a leading slot
// of weight 0 could win.
int PopupDailySpinReward::PickSlot(const std::vector<dailySpinItemData>& items, int r) {
  int running = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    running += items[i].prob;
    if (running > r) return static_cast<int>(i);
  }
  return -1;
}

bool PopupDailySpinReward::IsFreeSpinAvailable() {
  return AppEventCommonParameters::IsDifferentDay(PlayerDataManager::Instance()->lastRecvDailyBonusDateTime);
}

void PopupDailySpinReward::start() {
  appEventPopupOpenTime = engine::Time::realtimeSinceStartup();
  const bool freeAvailable = IsFreeSpinAvailable();
  // Holds whether a free turn was waiting when the popup opened, not a time.
  appEventRewardCollectablePopupOpenTime = freeAvailable;
  ShowIdleButtons(freeAvailable);
  auto* ui = UIManager::Instance();
  // Bounded by the data and by MaxItem, with each widget list checked on its own, so a layout with
  // fewer images or texts still fills the rest.
  for (size_t i = 0; i < itemData.size() && i < static_cast<size_t>(MaxItem); ++i) {
    if (i < ImageRewardItems.size() && ImageRewardItems[i])
      ImageRewardItems[i]->setSprite(ui->GetServerRewardItemTypeSprite(itemData[i].rewardIndex));
    if (i < TextRewardItemValues.size() && TextRewardItemValues[i])
      TextRewardItemValues[i]->setText("x " + std::to_string(itemData[i].rewardCount));
  }
  if (TextRetryCoinCount) TextRetryCoinCount->setText("x " + std::to_string(RetryCoinCount));
  if (!DontDestroy) StartPopupTween();
  if (textRule) {
    textRule->setText(LocalizeUtil::GetText("TextRule"));
    textRule->gameObject()->setActive(false);
  }
  if (LocalizeUtil::IsChineseChannel() && !ObjsSpinButton.empty() && ObjsSpinButton[0])
    if (auto* image = ObjsSpinButton[0]->getComponent<engine::Image>())
      if (auto sprite = engine::Sprites::find("ui_button_spin_cn")) image->setSprite(sprite);
}

// Element 0 is the free button and element 1 the paid one. The close button is hidden while the
// free turn is waiting. The choice is for display only: OnPressSpin asks again whether the turn is
// free.
void PopupDailySpinReward::ShowIdleButtons(bool freeAvailable) {
  if (ObjsSpinButton.size() > 0 && ObjsSpinButton[0]) ObjsSpinButton[0]->setActive(freeAvailable);
  if (ObjsSpinButton.size() > 1 && ObjsSpinButton[1]) ObjsSpinButton[1]->setActive(!freeAvailable);
  if (objCloseButton) objCloseButton->setActive(!freeAvailable);
}

void PopupDailySpinReward::onEnable() {
  Popup::onEnable();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowNativeAd();
}

void PopupDailySpinReward::onDisable() {
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->HideNativeAd();
}

void PopupDailySpinReward::update() {
  if (!BGRectTransform) return;
  const bool landscape = engine::Screen::width() > engine::Screen::height();
  // Worked out on each update, so the background follows a turn of the screen. A square screen
  // counts as portrait and gets offsets of -100 and 100; landscape gets 0 on both sides.
  const float widen = landscape ? 0 : kPortraitWiden;
  BGRectTransform->setOffsetMin({-widen, BGRectTransform->offsetMin().y});
  BGRectTransform->setOffsetMax({widen, BGRectTransform->offsetMax().y});
}

void PopupDailySpinReward::OnPressSpin() {
  if (!enableButton) return;
  // Checked before anything is charged: a spin that could not end would take the coins for nothing.
  if (!rouletteBody || !selectBar) {
    engine::Log::error("the daily spin has no wheel or pointer; it cannot spin");
    return;
  }
  if (TotalWeight(itemData) <= 0) {
    engine::Log::error("the daily spin's rewards all have weight 0; it cannot spin");
    return;
  }
  freeTurnRunning = IsFreeSpinAvailable();
  if (!freeTurnRunning) {
    auto* player = PlayerDataManager::Instance();
    // With 4 coins the shop opens and nothing is locked, so the player can come back and press
    // again; with exactly 5 the turn runs and leaves 0.
    if (player->coin < RetryCoinCount) {
      AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::DailySpin;
      AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
      PopupManager::Instance()->OpenPopupShopCoin();
      return;
    }
    player->DecreaseCoin(RetryCoinCount);
  }
  // Closing stops the wheel's tween, and the payout hangs on that tween's completion. The ways out
  // are therefore shut before a turn that may already be charged begins to move.
  PopupManager::Instance()->DisableBackCloseEvent();
  DisableBackKey = true;
  if (objCloseButton) objCloseButton->setActive(false);
  enableButton = false;
  DoRotateBoardTween();
}

// Run before each new stage and on close, so that two tweens never drive the same object and the
// looping sound does not outlast the turn. Clearing the handle makes a repeated call harmless.
void PopupDailySpinReward::StopRouletteTween() {
  tweenBody.kill();
  tweenSelectBar.kill();
  if (loopSound.valid()) loopSound.stop();
  loopSound = {};
}

void PopupDailySpinReward::DoRotateBoardTween() {
  StopRouletteTween();
  engine::Ref<PopupDailySpinReward> self(this);
  if (rouletteBody) {
    // The turn is relative to the current angle, so the wheel must start from 0 and not from the
    // slot it last stopped on.
    resetRotation(rouletteBody);
    tweenBody = engine::Tweens::localRotate(rouletteBody->transform(), {0, 0, kFastTurnDegrees}, kFastTurnTime,
                                            engine::RotateMode::Beyond360)
                    .setEase(engine::Ease::Linear)
                    .setRelative()
                    .setDelay(kStartDelay)
                    .onComplete([self] {
                      if (self) self->EndSpin();
                    });
  }
  if (selectBar) {
    resetRotation(selectBar);
    tweenSelectBar = engine::Tweens::localRotate(selectBar->transform(), {0, 0, kPointerSwing}, kPointerStep)
                         .setEase(engine::Ease::Linear)
                         .setLoops(kPointerSwings, engine::LoopType::Yoyo)
                         .setDelay(kStartDelay);
  }
  loopSound = SoundSFX::Play("BZ_Lobby_wheel_loop", true);
}

void PopupDailySpinReward::EndSpin() {
  const int total = TotalWeight(itemData);
  if (total <= 0) {
    engine::Log::error("the daily spin's rewards all have weight 0; nothing is paid");
    StopRouletteTween();
    return;
  }
  // The prize is drawn only now, after the fast stage; the slow stage is then aimed at it, so the
  // animation has no say in the result.
  const int r = engine::Random::range(0, total);
  selectedRewardItemDataIndex = PickSlot(itemData, r);
  if (!rouletteBody || !selectBar) return;
  StopRouletteTween();
  resetRotation(rouletteBody);
  resetRotation(selectBar);
  const int i = selectedRewardItemDataIndex;
  engine::Ref<PopupDailySpinReward> self(this);
  // Ten turns and then the slot's angle: slot 2 gives 10 x 360 + 2 x 45 = 3690 degrees. This
  // tween's completion leads to the payout, not the end of the pointer's ticks.
  tweenBody = engine::Tweens::localRotate(rouletteBody->transform(),
                                          {0, 0, static_cast<float>(numOfRotation) * 360 + static_cast<float>(i) * kSlotDegrees},
                                          duration, engine::RotateMode::Beyond360)
                  .setEase(engine::Ease::OutCirc)
                  .setRelative()
                  .onComplete([self] {
                    if (self) self->doSpinResult();
                  });
  engine::Sequence ticks = engine::Tweens::sequence();
  // One tick for each 45 degrees the wheel passes. Slot 2 gives 2 + 10 x 8 = 82 ticks, which
  // matches 3690 / 45. The 8 is the number of slots in a turn and must change with kSlotDegrees.
  const int steps = i + numOfRotation * 8;
  engine::Transform& bar = selectBar->transform();
  for (int s = 0; s < steps; ++s) {
    ticks.append(engine::Tweens::localRotate(bar, {0, 0, kPointerSwing}, kPointerStep * 4).setEase(engine::Ease::Linear));
    // Snaps the pointer back after each tick, so that the next one swings from 0 again.
    ticks.appendCallback([self] {
      if (self && self->selectBar) self->selectBar->transform().setLocalEulerAngles({0, 0, 0});
    });
  }
  ticks.append(engine::Tweens::localRotate(bar, {0, 0, 0}, kPointerStep * 4).setEase(engine::Ease::Linear));
  // The same ease as the wheel's, so the ticks slow down along with it.
  ticks.setEase(engine::Ease::OutCirc);
  tweenSelectBar = ticks;
  SoundSFX::Play("BZ_Lobby_wheel_end");
}

void PopupDailySpinReward::doSpinResult() { startRoutine(SpinResult()); }

engine::Routine PopupDailySpinReward::SpinResult() {
  co_await engine::seconds(kPayDelay);
  const int i = selectedRewardItemDataIndex;
  // PickSlot gives -1 when no slot matches, and that must not be used as an index.
  if (i < 0 || static_cast<size_t>(i) >= itemData.size()) co_return;
  const dailySpinItemData item = itemData[static_cast<size_t>(i)];
  appEventReceivedReward = true;
  // The event counts slots from 1, so slot 0 is sent as 1.
  AppEventManager::Instance()->SendAppEventDailySpinBonusCollected(AppEventManager::m_TempBox.AutoDailyRewardPopup,
                                                                  i + 1, static_cast<int>(item.rewardIndex),
                                                                  item.rewardCount);
  auto* player = PlayerDataManager::Instance();
  // The day's mark first: the reward's own save then writes both in one go, so a kill can neither
  // pay the free turn twice nor use it up without its reward. A paid turn that ends past midnight
  // leaves the new day's free turn alone.
  if (freeTurnRunning) player->SetDailyBonusReceived();
  freeTurnRunning = false;
  player->RewardServerItem(item.rewardIndex, item.rewardCount, AppEventManager::ItemEarnedBy::Daily_Spin_Bonus, -1,
                           true);
  // The reward is already paid by this point; the popup only shows it, so a failed open costs the
  // player nothing.
  auto* reward = dynamic_cast<PopupRewardItems*>(
      PopupManager::Instance()->Open(PopupType::PopupRewardItems, true, {}, {}, {}, false, false, false, true));
  if (reward) reward->SetData(item.rewardIndex, item.rewardCount);
  ShowIdleButtons(false);
  // Released last, once the turn has been paid, so that a new press cannot change the selected
  // slot or freeTurnRunning before they are used.
  enableButton = true;
  DisableBackKey = false;
}

void PopupDailySpinReward::OnEventClose() {
  // Stopped before the base close, so that neither the wheel nor its sound runs on while the popup
  // goes away. The starter pack is offered only after this popup has closed.
  StopRouletteTween();
  Popup::OnEventClose();
  PopupStarterPack::OpenIfOffered();
}

}  // namespace game
