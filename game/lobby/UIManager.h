#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/MonoSingleton.h"
#include "game/lobby/ServerItemIndex.h"

namespace game {

class MarketVersionChecker;

// The one interface object that lives over every scene: the back key, pause and resume as
// sessions, the coin counter layer and its shop button, the coin-gain effects, the reward icons,
// the boosters' cancel event and the store-version check.
class UIManager : public MonoSingleton<UIManager> {
 public:
  using EventCancelBooster = std::function<void()>;
  using Action = std::function<void()>;
  const char* typeName() const override { return "UIManager"; }

  // Set while a modal loading cover is up; the back key is ignored then.
  static inline bool IsModalLoading = false;
  // The advertising identifier the platform reported.
  static inline std::string AdvertisingID;
  // While set, the coin label keeps the old balance so a coin-gain effect can end on the new one.
  static inline bool holdOnUpdateCoin = false;

  engine::GameObject* modalLoading = nullptr;
  // The camera of the coin counter layer; the layer is its parent object.
  engine::Camera* CoinCurrencyCamera = nullptr;
  // The canvas of the coin counter layer, drawn above or below the popups with the camera's depth.
  engine::Canvas* CoinCurrencyCanvas = nullptr;
  engine::Ref<engine::Button> ButtonAddCoin;
  std::shared_ptr<engine::Sprite> spriteBGMaskPortrait;
  std::vector<std::shared_ptr<engine::Sprite>> SpriteRewardItemType;
  std::vector<std::shared_ptr<engine::Sprite>> SpriteAdRewardItemType;
  std::string FontDefault;
  engine::GameObject* ObjDoubleShopCoinAlarm = nullptr;
  bool IsAppPause = false;
  bool IsInit = false;
  std::map<int, int> localPushDic;
  bool IsSoonUpdatedApp = false;
  std::string TemplateCoinEffectLight;
  std::string TemplateCoinEffectCoin;
  std::string TemplateCoinEffectArrive;
  engine::Ref<MarketVersionChecker> VersionChecker;
  DateTime appPauseLastTime = DateTime::UtcNow();
  engine::EventSystem* currentEventSystem = nullptr;
  std::shared_ptr<engine::Sprite> sprLock;
  bool isWaitingToUpdateForEffect = false;
  engine::Image* imgChance = nullptr;

  // The loading cover is never shown in this edition.
  void ShowLoading() {}
  void HideLoading() {}
  // Notched screens are never reported.
  static bool IsNotchScreen() { return false; }
  static int getSDKInt() { return 0; }

  void SetCoinCurrencyMenuLayer(bool isPopupOverLayer);
  void HideCoinCurrentMenuLayer();
  // The counter's add-coins button: opens the coin shop unless one is already on top.
  void OnPopupShopCoin(engine::Button* addButton);
  void OnPopupShopCoin() { OnPopupShopCoin(nullptr); }
  // The counter's own button.
  void OnPressAddCoin();
  void OffPopupShopCoin();
  void ShowDoubleShopCoinAlarm(bool show);
  // The icon of a reward code (1-based), or null when there is none.
  std::shared_ptr<engine::Sprite> GetServerRewardItemTypeSprite(ServerItemIndex code) const;
  std::shared_ptr<engine::Sprite> GetServerRewardItemTypeSprite(int code) const;
  const std::string& GetLocalizeFont() const { return FontDefault; }
  std::shared_ptr<engine::Sprite> GetLockSprite() const { return sprLock; }

  // Coins fly from the parent to the counter; a gain of 0 only runs the callback.
  void ShowGetCoinEffect(engine::Transform* parent, float offsetX, float offsetY, Action callBack, int getCoin);
  // How many coins fly for a gain.
  static int FlyingCoinCount(int getCoin);

  void DisableEventSystem();
  void EnableEventSystem();
  // Cancels every scheduled local notification.
  void RegisterLocalNotification();
  static std::string GetLocalPushDesc(int index, bool android = true);
  void UpdateStoreVersionCheck();

  // Subscribers of the boosters' cancel, added and removed one at a time.
  int AddEventCancelBooster(EventCancelBooster fn);
  void RemoveEventCancelBooster(int id);
  void CancelBooster();

  // The back key: the top popup's close, nothing while a scene loads, quit in the lobby, the
  // level's quit popup in a level.
  void OnBackKey();
  // The level's own quit popup.
  static void OpenLevelQuit();

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  engine::Routine StartRoutine();
  engine::Routine GetCoinEffect(engine::Ref<engine::GameObject> parent, float offsetX, float offsetY, Action callBack,
                                int getCoin);
  engine::Routine FlyOneCoin(engine::Ref<engine::GameObject> parent, float offsetX, float offsetY);
  engine::GameObject* CoinLayer() const;

  std::vector<std::pair<int, EventCancelBooster>> eventCancelBooster_;
  int nextCancelId_ = 1;
};

}  // namespace game
