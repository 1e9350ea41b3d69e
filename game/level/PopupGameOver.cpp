/*
 * Shows what is still missing when the moves run out and grants five more moves for coins or for a
 * rewarded advertisement. start slides the panel in, lists the goals and takes the price from the
 * shop table into buyItem, which OnEventOK later charges. Both ways of paying meet in
 * NoteContinue, which reports the continue, and then GiveFiveMoves, which hands out the moves and
 * closes the popup. That order matters: the reports read the moves, goals and continue count as
 * they stood before the grant.
 */
#include "game/level/PopupGameOver.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/CollectBlockByGameOver.h"
#include "game/level/GameMain.h"
#include "game/level/InGameUIOrientationPortrait.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {

using AEM = AppEventManager;

int LevelId() { return MapData::main ? MapData::main->gid : 0; }

std::vector<int> GoalsLeft() {
  GameMain* gm = GameMain::main.get();
  if (!gm) return {};
  return {gm->countOfEachTargetCount.begin(), gm->countOfEachTargetCount.end()};
}

int MovesLeft() { return GameMain::main ? GameMain::main->moveCount : 0; }

}  // namespace

std::string PopupGameOver::AdContinueKey(int gid) { return "outmove" + std::to_string(gid); }

// A square screen counts as portrait.
bool PopupGameOver::Landscape() const { return engine::Screen::width() > engine::Screen::height(); }

void PopupGameOver::SoundPlayShow() { SoundSFX::Play(SFXIndex::PopupOpenEffectSlide); }

void PopupGameOver::onEnable() {
  Popup::onEnable();
  const auto* prefs = engine::PreferenceStore::currentOrNull();
  // The button is hidden once OnRewardedAdCompleted has stored 1 for this level; with no
  // preference store there is no record to read and it is shown.
  if (ObjAdButton) ObjAdButton->setActive(!prefs || prefs->getInt(AdContinueKey(LevelId()), 0) == 0);
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowNativeAd();
}

void PopupGameOver::onDisable() {
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->HideNativeAd();
}

void PopupGameOver::start() {
  if (!DontDestroy) Popup::start();
  if (PosButtonCancel) PosButtonCancel->gameObject()->setActive(true);
  tweeningCompleted = false;
  if (ObjectMainView) {
    engine::Transform& body = ObjectMainView->transform();
    body.setLocalPosition({0, -std::floor(CanvasHeight() / 2) - 150, 0});
    // The slide can outlast the popup, so the completion tests a Ref and does not rely on a
    // captured this.
    engine::Ref<PopupGameOver> self(this);
    engine::Tweens::localMoveY(body, Landscape() ? 0.0f : 254.0f, tweenValueInTime)
        .setEase(engine::Ease::OutCubic)
        .onComplete([self] {
          if (self) self->tweeningCompleted = true;
        });
  }
  AddGoalRows();
  // Without the continue's record its price would read 0 and continues would be free: no coin button.
  const PacketDataSpecItemData* item = nullptr;
  if (const ServerDataTable* tables = ServerDataTable::InstanceOrNull())
    if (auto it = tables->m_dicTableItemShop.find(kContinueItem); it != tables->m_dicTableItemShop.end()) item = &it->second;
  const bool sold = item != nullptr;
  if (sold) {
    buyItem = *item;
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->SetCoinCurrencyMenuLayer(true);
    if (TextCostValue) TextCostValue->setText(std::to_string(buyItem.normal_price));
  }
  if (ObjNormalButton) ObjNormalButton->setActive(sold);
  if (textTitle) textTitle->setText(LocalizeUtil::GetText("OutMoves"));
  if (textKeep) textKeep->setText(LocalizeUtil::GetText("Keep"));
}

void PopupGameOver::AddGoalRows() {
  if (!TargetList || !MapData::main || TemplateCollect.empty()) return;
  GameMain* gm = GameMain::main.get();
  const CPanelGameUI* display = CPanelGameUI::Instance();
  // Rows are limited to the goals the play panel has counters for, or to the map's goal count when
  // there is no panel.
  const size_t counters = display && display->varPortrait ? display->varPortrait->dicCollectObjs.size()
                                                           : MapData::main->collectBlocks.size();
  const bool everyGoal = m_PopupType == PopupType::PopupGameOverCollectInfo;
  size_t listed = 0;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    if (listed >= counters) break;
    if (goal.blockType.empty()) continue;
    // Counted before the checks below, so a goal that gets no row still uses up a counter: with 2
    // counters and the first goal done, the form that lists unfinished goals can show only the
    // second.
    ++listed;
    const CollectBlockType type = goal.GetCollectBlockType();
    const int index = static_cast<int>(type);
    // type indexes countOfEachTargetCount in the next step, so a value outside its kinds must not
    // get that far.
    if (index < 0 || index >= GameMain::kCollectKinds) continue;
    // Without a running game the full goal count stands in for what is left.
    const int remain = gm ? gm->countOfEachTargetCount[static_cast<size_t>(index)] : goal.count;
    if (!everyGoal && remain <= 0) continue;
    engine::GameObject* obj = engine::Templates::instantiate(TemplateCollect, TargetList);
    if (!obj) continue;
    auto* row = obj->getComponent<CollectBlockByGameOver>();
    if (!row) {
      engine::destroy(obj);
      continue;
    }
    row->SetData(type, remain, goal.count, CPanelGameUI::LoadCollectIcon(goal.blockType));
  }
}

void PopupGameOver::update() {
  const bool landscape = Landscape();
  std::tie(resizePosMin, resizePosMax) = FitBackgroundWidth(BGRectArea, 128, -40);
  if (PosButtonCancel) PosButtonCancel->setAnchoredPosition(landscape ? engine::Vec2{-23, -18} : engine::Vec2{-80, -14});
  // Until the slide completes the tween owns the position; after it the height follows the
  // orientation each frame, so turning the device moves the panel.
  if (tweeningCompleted && ObjectMainView) {
    engine::Vec3 p = ObjectMainView->transform().localPosition();
    p.y = landscape ? 0.0f : 250.0f;
    ObjectMainView->transform().setLocalPosition(p);
  }
}

void PopupGameOver::OnEventOK() {
  // buyItem is filled only when start finds the shop record; without this check an OK could charge
  // a price that was never loaded.
  if (!SellsContinue()) return;
  PlayerDataManager* player = PlayerDataManager::Instance();
  const int price = buyItem.normal_price;
  // Coins equal to the price are enough. With fewer, the coin shop is opened and this popup is not
  // closed here, so the player can press OK again after buying.
  if (player->coin < price) {
    AEM::m_TempBox.coinCategory = AEM::CoinCategory::Move;
    AEM::m_TempBox.adAccessedBy = AEM::AdAccessedBy::Coin_Store_Automatic_Popup;
    if (PopupManager* popups = PopupManager::InstanceOrNull()) popups->OpenPopupShopCoin();
    return;
  }
  const int before = player->coin;
  player->DecreaseCoin(price);
  NoteContinue(true, before, player->coin);
  GiveFiveMoves();
}

void PopupGameOver::WatchAd() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  OrvanAdManager* ads = OrvanAdManager::instance.get();
  if (!ads) return;
  ads->adsFinishListerner = OrvanAdManager::AD_FINISH_STATE(this, [self = engine::Ref<PopupGameOver>(this)] {
    if (self) self->OnRewardedAdCompleted();
  });
  ads->ShowRewardedAd("RandomRed", false);
}

void PopupGameOver::OnRewardedAdCompleted() {
  if (auto* prefs = engine::PreferenceStore::currentOrNull()) {
    // Written and saved before the moves are granted, so the next time this popup is enabled for
    // the level the advertisement is not offered again.
    prefs->setInt(AdContinueKey(LevelId()), 1);
    prefs->save();
  }
  const int coins = PlayerDataManager::Instance()->coin;
  // An advertisement continue costs nothing: with false, NoteContinue skips the two coin reports
  // and gives the item report a price of 0.
  NoteContinue(false, coins, coins);
  GiveFiveMoves();
}

void PopupGameOver::NoteContinue(bool withCoins, int coinsBefore, int coinsAfter) {
  AEM::m_TempBox.isPurchaseInGameOver = true;
  AEM::m_TempBox.listUsedBoosterOrder.push_back(Booster::BoosterType::Move5);
  AppEventManager* events = AppEventManager::Instance();
  const int price = withCoins ? buyItem.normal_price : 0;
  const int gid = LevelId();
  if (withCoins) {
    events->SendAppEventMovePackPurchased(kContinueItem, gid, price, AEM::m_TempBox.gameContinueCount, coinsBefore,
                                          coinsAfter, GoalsLeft());
    events->SendAppEventCoinConsumed(price, gid, coinsBefore, coinsAfter, AEM::CoinCategory::Move,
                                     "Move+ Pack : 5 Moves", kContinueItem);
  }
  events->SendAppEventInGameItemUsed(gid, price, 0, kContinueItem, kContinueMoves, MovesLeft(), GoalsLeft());
}

// The moves fly to the move counter and resume the level as they land.
void PopupGameOver::GiveFiveMoves() {
  if (CPanelGameUI* display = CPanelGameUI::Instance()) {
    display->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, kContinueMoves);
  } else if (GameMain* gm = GameMain::main.get()) {
    gm->IncreaseMoveCount(kContinueMoves);
    gm->DoGameContinue();
  }
  // Raised only now, after NoteContinue has sent the count of earlier continues.
  AEM::m_TempBox.gameContinueCount += 1;
  if (UIManager* ui = UIManager::InstanceOrNull()) ui->HideCoinCurrentMenuLayer();
  // Closing this popup loses the level, so its close action is dropped before the popup goes
  // through the OK path.
  eventClose = nullptr;
  Popup::OnEventOK();
}

}  // namespace game
