/*
 * Runs the shuffle without a target cell. A press goes through CheckEnableBoosterForShuffle, which
 * starts ShuffleRoutine from stock or turns to buying; a purchase adds the item to stock and
 * starts the same routine. The usingBooster flag spans the whole routine and blocks further
 * ordinary presses.
 */
#include "game/level/BoosterShuffle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/ControlAssistant.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/IRVManager.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"
#include "game/level/InGameUIBoosterUsingGuide.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {

void SetActive(engine::GameObject* obj, bool on) {
  if (obj) obj->setActive(on);
}

}  // namespace

void BoosterShuffle::Caching() {
  Booster::Caching();
  freeObj = gameObject()->find("item_free");
  priceObj = gameObject()->find("Button_buy_bg");
  SetActive(priceObj, false);
  SetActive(gameObject()->find("PriceSetForPreBooster"), false);
}

void BoosterShuffle::ForceStart() {
  boosterType = BoosterType::Shuffle;
  Booster::ForceStart();
  SetActive(freeObj, true);
  SetActive(priceObj, true);
  if (priceObj)
    if (engine::GameObject* text = priceObj->find("Text"))
      if (auto* label = text->getComponent<engine::Text>()) label->setText("x " + std::to_string(itemPrice));
  UpdateTextBoosterCount();
}

void BoosterShuffle::UpdateTextBoosterCount() {
  Booster::UpdateTextBoosterCount();
  // These settings follow the base update so that they have the last word. A stock of 2 shows the
  // number and hides the price; a stock of 0 does the reverse.
  SetActive(freeObj, false);
  const bool stock = Stock() > 0;
  SetActive(priceObj, !stock);
  SetActive(buttonNumberObj, stock);
  SetActive(buttonBuy, false);
}

void BoosterShuffle::UseBooster(bool isTutorial) {
  // The base use follows only when stock started the shuffle. A bought one returns false here,
  // though its routine is already running.
  if (CheckEnableBoosterForShuffle(isTutorial)) Booster::UseBooster(isTutorial);
}

bool BoosterShuffle::CheckEnableBoosterForShuffle(bool isTutorial) {
  // A tutorial press skips these checks, including the one on usingBooster.
  if (!isTutorial && (!GameMain::main || !GameMain::main->CanINextTurn() || !LevelTakesBooster() || usingBooster))
    return false;
  if (Stock() > 0) {
    startRoutine(ShuffleRoutine());
    return true;
  }
  if (IRVManager::CurrentNetStatus() == IRVManager::NetStatus::Offline) {
    if (PopupManager* popups = PopupManager::InstanceOrNull()) popups->Open(PopupType::PopupConnectionLost);
  } else {
    OnPressBuyItem();
  }
  return false;
}

void BoosterShuffle::OnPressBuyItem() {
  PlayerDataManager* player = PlayerDataManager::Instance();
  // Exactly 3 coins are enough at the default price of 3; with 2 the shop opens and nothing is
  // bought.
  if (player->coin < itemPrice) {
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::InGameItem;
    AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
    if (PopupManager* popups = PopupManager::InstanceOrNull()) popups->OpenPopupShopCoin();
    return;
  }
  Run();
  player->DecreaseCoin(itemPrice);
}

void BoosterShuffle::Run() {
  PlayerDataManager::Instance()->IncreaseBoosterData(boosterType, itemCount,
                                                     AppEventManager::ItemEarnedBy::Purchased_with_Coins);
  SoundSFX::Play(SFXIndex::Shuffle);
  startRoutine(ShuffleRoutine());
}

// Named waits, not temporaries of the co_await (see GameMain::waitPlayResult).
engine::Routine BoosterShuffle::ShuffleRoutine() {
  // Set before the first wait, so that a second ordinary press is refused while this one still
  // waits for the board.
  usingBooster = true;
  UpdateTextBoosterCount();
  ShowSelection(true);
  if (guide) {
    guide->TurnOnOnlyOneBoosterUI(uiIndex);
    guide->SetGuideText("");
    guide->SetIconOff();
    guide->SetBackGroundOff();
  }
  // With no stock left, the count update above has just shown the price again, so it is hidden for
  // the run.
  SetActive(priceObj, false);
  // The board may still be moving, so the shuffle waits until CanIWait agrees.
  engine::Routine idle = Utils::WaitFor([] { return GameMain::main && GameMain::main->CanIWait(); }, 0.1f);
  co_await std::move(idle);
  if (GameMain* gm = GameMain::main.get()) {
    gm->isPlaying = true;
    SoundSFX::Play(SFXIndex::Shuffle);
    engine::Routine shuffle = gm->ShuffleBooster();
    co_await std::move(shuffle);
  }
  CompleteUseBooster();
  ShowSelection(false);
  if (guide) {
    guide->SetIconOn();
    guide->SetBackGroundOn();
  }
  UpdateTextBoosterCount();
  if (ControlAssistant* control = ControlAssistant::main.get()) control->ReleasePressedChip();
  onSelect = false;
  usingBooster = false;
}

void BoosterShuffle::CancelBooster() {
  // usingBooster is left alone: the running routine clears it at its end, and ordinary presses
  // stay blocked until then.
  Booster::CancelBooster();
  if (ControlAssistant* control = ControlAssistant::main.get()) control->ReleasePressedChip();
  onSelect = false;
  // A shuffle under way goes on.
  ShowSelection(false);
}

}  // namespace game
