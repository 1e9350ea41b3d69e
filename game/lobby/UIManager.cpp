/*
 * Keeps the interface services that outlive a single scene: the back key, pause and resume, the
 * coin counter layer, reward icons, the coin-gain effect, notification texts and the booster
 * cancel event. The coin layer is shared by the lobby, the shop popup and the coin effect, and its
 * camera depth decides whether it lies over or under the popups. The coin effect switches input
 * off, sends coins to the counter one after another, then restores input and layer before it
 * reports back.
 */
#include "game/lobby/UIManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/bridges/LocalPush.h"
#include "game/foundation/IRVManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/NetRequestResume.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/GameMain.h"
#include "game/lobby/MarketVersionChecker.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {
// The counter's coin sits here under the add-coins button; the flights end on it.
const engine::Vec3 kCoinTarget{-108, 4, 0};
// Wait between the light appearing and the first coin leaving.
constexpr float kLightBurstTime = 0.817f;
constexpr float kCoinInterval = 0.2f;
constexpr float kAfterCoins = 1.0f;
constexpr float kArrivalBurstTime = 0.5f;
// Depth 13 gives sorting order 130, above the popups' 100; depth 1 gives 10, below them.
constexpr int kDepthOverPopups = 13;
constexpr int kDepthUnderPopups = 1;
// Overlay canvases sort by order, not by camera: the layer's order follows its camera's depth,
// around the popup layer's 100.
constexpr int kSortingPerDepth = 10;

bool isShopCoin(PopupType type) {
  return type == PopupType::PopupShopCoin || type == PopupType::PopupCoinShop2 ||
         type == PopupType::PopupCoinDoubleShop;
}
}  // namespace

void UIManager::awake() {
  MonoSingleton::awake();
  if (LocalizeUtil::IsChineseChannel() && imgChance)
    if (auto sprite = engine::Sprites::find("Lobby_CoinStore_X2chance_BG_cn")) imgChance->setSprite(sprite);
}

void UIManager::start() { startRoutine(StartRoutine()); }

engine::Routine UIManager::StartRoutine() {
  // Pause and resume are ignored until this is set, so it comes before the one-second wait.
  IsInit = true;
  auto* player = PlayerDataManager::Instance();
  if (player->EnabledDoubleShopCoin) ShowDoubleShopCoinAlarm(true);
  co_await engine::seconds(1);
  LocalPush::Init_Notification();
  RegisterLocalNotification();
  UpdateStoreVersionCheck();
}

void UIManager::update() {
  if (engine::Input::backKeyReleased() && !IsModalLoading) OnBackKey();
}

void UIManager::OnBackKey() {
  auto* popups = PopupManager::InstanceOrNull();
  // An open popup takes the back key even when it refuses to close, so the key never reaches the
  // scene beneath it.
  if (popups && popups->CurrentPopupType != PopupType::PopupNone && popups->CurrentPopup) {
    Popup* popup = popups->CurrentPopup.get();
    if (!popup->DisableBackKey) popup->OnEventClose();
    return;
  }
  auto* scenes = SceneControlManager::InstanceOrNull();
  if (!scenes || scenes->IsLoadingScene) return;
  if (scenes->CurrentSceneType == SceneType::Lobby) {
    engine::Application::quit();
    return;
  }
  if (scenes->CurrentSceneType == SceneType::Game) {
    // The key does nothing during the bonus time or once the level is out of the game.
    GameMain* level = GameMain::main.get();
    if (level && !level->isBonusTime && !level->outOfGame) OpenLevelQuit();
  }
}

void UIManager::OpenLevelQuit() {
  if (GameMain* level = GameMain::main.get()) level->OnPressButtonExit();
}

void UIManager::onApplicationPause(bool paused) {
  if (!IsInit) return;
  if (paused) {
    AppEventManager::m_TempBox.remotePushAs = AppEventManager::SessionStartedAs::Resumed;
    appPauseLastTime = DateTime::UtcNow();
    IsAppPause = true;
    RegisterLocalNotification();
    return;
  }
  // A resume counts only after a recorded pause; without one appPauseLastTime would not belong to
  // this absence.
  if (!IsAppPause) return;
  PlayerDataManager::SetSessionStartDateTimeString();
  const double minutes = DateTime::UtcNow().SecondsSince(appPauseLastTime) / 60.0;
  // A long enough absence counts as a new session. With a limit of 30 minutes, 5400 seconds away
  // give 90 minutes, and the event below reports 90 / 60 cut down to 1 hour.
  if (minutes >= ServerDataTable::Instance()->SessionTimeMinute) {
    PlayerDataManager::Instance()->IsFirstSession = false;
    auto* events = AppEventManager::Instance();
    events->SendAppEventPlayerSessionStart(static_cast<int>(minutes / 60.0),
                                           static_cast<int>(AppEventManager::SessionStartedAs::Resumed));
    events->SendAppEventPlayerADSource();
    PlayerDataManager::SetSessionEndDateTimeString();
  }
  IsAppPause = false;
  NetRequestResume::Request();
  LocalPush::DeleteAllNotification();
}

void UIManager::onApplicationQuit() {
  if (!IsAppPause) RegisterLocalNotification();
  PlayerDataManager::SetSessionEndDateTimeString();
  // The save comes last, after the session's end has been noted.
  if (auto* prefs = engine::PreferenceStore::currentOrNull()) prefs->save();
}

void UIManager::RegisterLocalNotification() { LocalPush::DeleteAllNotification(); }

// ---- the coin counter layer

engine::GameObject* UIManager::CoinLayer() const {
  // The layer is the camera's parent object, so hiding it hides the camera as well. Without a
  // camera there is no layer and the callers do nothing.
  return CoinCurrencyCamera ? CoinCurrencyCamera->gameObject()->parent() : nullptr;
}

void UIManager::SetCoinCurrencyMenuLayer(bool isPopupOverLayer) {
  auto* scenes = SceneControlManager::InstanceOrNull();
  // Coming from the map tool, the layer is left as it is.
  if (scenes && scenes->OldSceneType == SceneType::MapTool) return;
  engine::GameObject* layer = CoinLayer();
  if (!layer) return;
  // HideCoinCurrentMenuLayer switches the whole layer off, so it has to be switched on again here.
  if (!layer->activeSelf()) layer->setActive(true);
  const int depth = isPopupOverLayer ? kDepthOverPopups : kDepthUnderPopups;
  CoinCurrencyCamera->setDepth(static_cast<float>(depth));
  // Camera depth alone does not order an overlay canvas, so both values are set from the same
  // depth.
  if (CoinCurrencyCanvas) CoinCurrencyCanvas->setSortingOrder(depth * kSortingPerDepth);
}

void UIManager::HideCoinCurrentMenuLayer() {
  if (engine::GameObject* layer = CoinLayer()) layer->setActive(false);
}

void UIManager::OnPopupShopCoin(engine::Button* addButton) {
  SoundSFX::Play(SFXIndex::ButtonClick);
  auto* popups = PopupManager::Instance();
  // The shop opens only on a verified connection; otherwise the player gets the connection popup
  // and the add button stays usable.
  if (IRVManager::CurrentNetStatus() != IRVManager::NetStatus::Verified) {
    popups->Open(PopupType::PopupConnectionLost);
    return;
  }
  // The layer can lie over the popups, so its add button may be pressed while a coin shop is
  // already open; a second one is not stacked on it.
  if (isShopCoin(popups->CurrentPopupType) && popups->CurrentPopup) return;
  AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::Null;
  AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Popup;
  const PopupType kind = PlayerDataManager::Instance()->EnabledDoubleShopCoin ? PopupType::PopupCoinDoubleShop
                                                                                : PopupType::PopupShopCoin;
  engine::Ref<UIManager> self(this);
  // Closing the shop makes the add button usable again. The handle is tested because the popup may
  // close after this manager is gone.
  popups->Open(kind, true, [self] {
    if (self) self->OffPopupShopCoin();
  });
  ButtonAddCoin = addButton;
  // The button stays off while the shop is open; OffPopupShopCoin relies on ButtonAddCoin to find
  // it again.
  if (addButton) addButton->setInteractable(false);
}

void UIManager::OnPressAddCoin() {
  engine::GameObject* layer = CoinLayer();
  auto buttons = layer ? layer->getComponentsInChildren<engine::Button>(true) : std::vector<engine::Button*>{};
  // The first button found in the layer is taken as the add button, as in FlyOneCoin, so a button
  // placed before it in the layer would change both.
  OnPopupShopCoin(buttons.empty() ? nullptr : buttons.front());
}

void UIManager::OffPopupShopCoin() {
  if (ButtonAddCoin) ButtonAddCoin->setInteractable(true);
}

void UIManager::ShowDoubleShopCoinAlarm(bool show) {
  if (ObjDoubleShopCoinAlarm) ObjDoubleShopCoinAlarm->setActive(show);
}

std::shared_ptr<engine::Sprite> UIManager::GetServerRewardItemTypeSprite(ServerItemIndex code) const {
  return GetServerRewardItemTypeSprite(static_cast<int>(code));
}

std::shared_ptr<engine::Sprite> UIManager::GetServerRewardItemTypeSprite(int code) const {
  // Codes start at 1 and the sprite list at 0: code 1 reads entry 0 and code 7 entry 6. The list
  // must therefore follow the codes, gaps included. Code 0 or one past the end gives null and a
  // warning logged under a key of its own.
  if (code < 1 || static_cast<size_t>(code) > SpriteRewardItemType.size()) {
    engine::Log::once("reward-icon-" + std::to_string(code), engine::LogLevel::Warning,
                      "no reward icon for item code " + std::to_string(code));
    return nullptr;
  }
  return SpriteRewardItemType[static_cast<size_t>(code - 1)];
}

// ---- coin-gain effect

int UIManager::FlyingCoinCount(int getCoin) { return getCoin < 10 ? 1 : std::min(getCoin / 10, 10); }

void UIManager::ShowGetCoinEffect(engine::Transform* parent, float offsetX, float offsetY, Action callBack,
                                  int getCoin) {
  // With nothing gained the callback runs at once, before this returns; otherwise it runs only
  // when the effect has ended.
  if (getCoin == 0) {
    if (callBack) callBack();
    return;
  }
  // The routine is the manager's, so a parent destroyed mid-flight cannot keep the input off.
  startRoutine(GetCoinEffect(parent ? engine::Ref<engine::GameObject>(parent->gameObject()) : engine::Ref<engine::GameObject>(),
                             offsetX, offsetY, std::move(callBack), getCoin));
}

void UIManager::DisableEventSystem() {
  // The event system is remembered because current() may name a different one by the time the
  // effect ends.
  currentEventSystem = engine::EventSystem::current();
  if (currentEventSystem) currentEventSystem->setEnabled(false);
}

void UIManager::EnableEventSystem() {
  // The engine owns the event system; only the one still running is switched back on.
  if (currentEventSystem && currentEventSystem == engine::EventSystem::current()) currentEventSystem->setEnabled(true);
}

engine::Routine UIManager::GetCoinEffect(engine::Ref<engine::GameObject> parent, float offsetX, float offsetY,
                                         Action callBack, int getCoin) {
  // Input stays off until EnableEventSystem below, so an early exit added between the two must
  // switch it on again.
  DisableEventSystem();
  SetCoinCurrencyMenuLayer(true);
  isWaitingToUpdateForEffect = true;
  // One coin flies for every ten gained, at least one and at most ten: 5 gives 1, 45 gives 4, 250
  // gives 10.
  const int n = FlyingCoinCount(getCoin);
  engine::Ref<engine::GameObject> light;
  // Without a parent there is no light and no coin, but the waits, the restored input and the
  // callback still follow.
  if (parent && !TemplateCoinEffectLight.empty())
    light = engine::Templates::instantiate(TemplateCoinEffectLight, parent.get());
  if (light) light->transform().setLocalPosition({offsetX, offsetY, 0});
  co_await engine::seconds(kLightBurstTime);
  for (int i = 0; i < n; ++i) {
    // Each coin is a routine of its own, so the next one leaves 0.2 seconds later while earlier
    // ones are still in the air.
    startRoutine(FlyOneCoin(parent, offsetX, offsetY));
    co_await engine::seconds(kCoinInterval);
  }
  if (light) engine::destroy(light.get());
  // The last coin left 0.2 seconds ago and flies for about one, so this wait lets it land before
  // the layer drops behind the popups. Three coins take about 0.817 + 0.6 + 1 = 2.4 seconds in
  // all.
  co_await engine::seconds(kAfterCoins);
  EnableEventSystem();
  SetCoinCurrencyMenuLayer(false);
  isWaitingToUpdateForEffect = false;
  // Input, layer and flag are restored first, so the callback may open a popup or start another
  // effect.
  if (callBack) callBack();
}

// Flies one coin from the parent to the counter. Each way out clears holdOnUpdateCoin, since a
// path that left it set would keep the counter from showing the new balance.
engine::Routine UIManager::FlyOneCoin(engine::Ref<engine::GameObject> parent, float offsetX, float offsetY) {
  engine::GameObject* layer = CoinLayer();
  auto buttons = layer ? layer->getComponentsInChildren<engine::Button>(true) : std::vector<engine::Button*>{};
  if (buttons.empty() || !parent || TemplateCoinEffectCoin.empty()) {
    // Nothing to fly to or from: this coin only lets the counter show the new balance.
    holdOnUpdateCoin = false;
    co_return;
  }
  engine::Ref<engine::GameObject> button(buttons.front()->gameObject());
  engine::Ref<engine::GameObject> coinObj(engine::Templates::instantiate(TemplateCoinEffectCoin, parent.get()));
  if (!coinObj) {
    holdOnUpdateCoin = false;
    co_return;
  }
  // The offsets are meant in the parent's space, so they are applied before the coin moves under
  // the button.
  coinObj->transform().setLocalPosition({offsetX, offsetY, 0});
  // Both layers are screen overlays: keeping the world position keeps the coin where it is on screen.
  coinObj->transform().setParent(&button->transform(), true);
  SoundSFX::Play(SFXIndex::GetCoinStart);
  // Read after the change of parent, so start, control and target all lie in the button's space.
  const engine::Vec3 start = coinObj->transform().localPosition();
  // The control point has the target's x and a y 50 below the start, which bends the path instead
  // of letting it run straight.
  const engine::Vec3 control{kCoinTarget.x, start.y - 50, 0};
  for (float t = 0; t < 1;) {
    // Either object can be destroyed while the routine waits for the next frame, so both are
    // tested before each move.
    if (!coinObj || !button) {
      holdOnUpdateCoin = false;
      co_return;
    }
    coinObj->transform().setLocalPosition(Utils::Bezier(t, start, control, kCoinTarget));
    co_await engine::nextFrame();
    // Adding the frame time in seconds makes the flight last about one second at any frame rate.
    t += engine::Time::deltaTime();
  }
  if (coinObj) engine::destroy(coinObj.get());
  SoundSFX::Play(SFXIndex::GetCoinEnd);
  engine::Ref<engine::GameObject> arrive;
  if (button && !TemplateCoinEffectArrive.empty())
    arrive = engine::Templates::instantiate(TemplateCoinEffectArrive, button.get());
  if (arrive) arrive->transform().setLocalPosition({kCoinTarget.x, kCoinTarget.y, -2});
  // The counter is released as the coin lands, not after the burst, so the number changes together
  // with the arrival.
  holdOnUpdateCoin = false;
  co_await engine::seconds(kArrivalBurstTime);
  if (arrive) engine::destroy(arrive.get());
}

// ---- local notification texts

std::string UIManager::GetLocalPushDesc(int index, bool android) {
  // Each entry holds a plain text for Android and another for other platforms; pick chooses by the
  // android flag.
  struct Text {
    const char* android;
    const char* other;
  };
  static const std::map<int, Text> fixed = {
      {1, {"Need some sweets? :D It`s Brisella time", "\xF0\x9F\x8D\xAC \xF0\x9F\x8D\xAC Need some sweets? \xF0\x9F\x98\x83 It`s Brisella time! \xF0\x9F\x92\x93"}},
      {2, {"Delicious candies await you. Head into the game now :)", "\xF0\x9F\x8D\xAD \xF0\x9F\x98\x8D \xF0\x9F\x8D\xAD Delicious candies await you\nHead into the game now"}},
      {3, {"The sweetest match-3 game ever! PLAY NOW :D", "The Sweetest \xF0\x9F\x8D\xAC Match-3 Game Ever! PLAY NOW \xF0\x9F\x98\x83"}},
      {4, {"Ready to crush candies? :v PLAY NOW", "Ready to CRUSH \xF0\x9F\x91\x8A candies? PLAY NOW\xF0\x9F\x8D\xAC \xF0\x9F\x98\x8D \xF0\x9F\x8D\xAC"}},
      {6, {"Your life just restored! You will win this time", "\xE2\x9D\xA4\xEF\xB8\x8F LIFE restored! You will win this time \xF0\x9F\x91\x8D"}},
      {7, {"Your friend just sent you a life! Come back and PLAY!", "\xE2\x9D\xA4\xEF\xB8\x8F Your Friend just sent you a LIFE! \xE2\x9D\xA4\xEF\xB8\x8F Come back & PLAY~!"}},
      {8, {"Now you have FULL LIFE again!", "Your LIFE is FULL \xF0\x9F\x91\x8D now! \xE2\x9D\xA4\xEF\xB8\x8F \xE2\x9D\xA4\xEF\xB8\x8F \xE2\x9D\xA4\xEF\xB8\x8F \xE2\x9D\xA4\xEF\xB8\x8F \xE2\x9D\xA4\xEF\xB8\x8F"}},
      {13, {"1 Hour Left! Road to Davir Adiza is closing.", "\xE2\x8F\xB0 1 Hour Left! Road to Davir Adiza is closing."}},
      {14, {"6 Hours, FINAL Chance to get to Davir Adiza!", "\xE2\x8F\xB0 6 Hours, FINAL Chance to get to Davir Adiza!"}},
  };
  auto pick = [android](const Text& t) { return std::string(android ? t.android : t.other); };
  // Single indexes are looked up first, then the ranges of a hundred: 3 finds its own entry, 250
  // falls in the 200 to 299 group.
  if (auto it = fixed.find(index); it != fixed.end()) return pick(it->second);
  // This text is the same on both platforms, so it bypasses pick.
  if (index == 12 || (index >= 500 && index <= 599)) return "Check your today's fortune!";
  if (index >= 100 && index <= 199)
    return pick({"The sweetest time. Spend a little time and have some fun ;)",
                 "\xE2\x8F\xB0 Sweet Time Again! \xE2\x8F\xB0 Come back to Brisella and have some fun \xF0\x9F\x98\x83"});
  if (index >= 200 && index <= 299)
    return pick({"Have lunch with SWEETEST puzzle game! Play Now!",
                 "LUNCH BREAK! \xF0\x9F\x8D\xB4 PLAY Yummy & Sweet game NOW \xF0\x9F\x8E\xAE"});
  if (index >= 300 && index <= 399)
    return pick({"Ready to crush some candies? :v PLAY NOW!",
                 "Happy meal \xF0\x9F\x8D\xB4with the Family & PLAY Brisella!\xF0\x9F\x8E\xAE"});
  if (index >= 400 && index <= 499)
    return pick({"Time to relax with sweet game. PLAY NOW!", "Time to relax \xE2\x98\x95\xEF\xB8\x8F with sweet game.PLAY NOW!"});
  // An index outside the table and the ranges, such as 5 or 600, has no text; callers must expect
  // an empty string.
  return "";
}

void UIManager::UpdateStoreVersionCheck() {
  // The checker lives on a child of this object, and Initialize runs only after VersionChecker is
  // set.
  auto* holder = engine::GameObject::create("MarketVersionChecker", gameObject());
  VersionChecker = holder->addComponent<MarketVersionChecker>();
  VersionChecker->Initialize();
}

// ---- boosters' cancel

int UIManager::AddEventCancelBooster(EventCancelBooster fn) {
  eventCancelBooster_.emplace_back(nextCancelId_, std::move(fn));
  // The id returned is the one just stored; the counter then moves on, so ids are not reused after
  // a removal.
  return nextCancelId_++;
}

void UIManager::RemoveEventCancelBooster(int id) {
  // An id that is unknown or already removed changes nothing.
  std::erase_if(eventCancelBooster_, [id](auto& e) { return e.first == id; });
}

void UIManager::CancelBooster() {
  // The loop runs over a copy, so a callback may add or remove subscribers without breaking it.
  // One removed during the round is still called in that round, and one added waits for the next.
  auto subscribers = eventCancelBooster_;
  for (auto& [id, fn] : subscribers)
    if (fn) fn();
}

}  // namespace game
