#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

// The application-wide interface manager: the back key, the coin counter layer, shared sprites,
// and the cancel event of the boosters.
class UIManager : public MonoSingleton<UIManager> {
 public:
  using EventCancelBooster = std::function<void()>;
  const char* typeName() const override { return "UIManager"; }

  // Set while a modal loading cover is up; the back key is ignored then.
  static inline bool IsModalLoading = false;

  std::shared_ptr<engine::Sprite> sprLock;
  std::shared_ptr<engine::Sprite> spriteBGMaskPortrait;
  std::string FontDefault;
  std::vector<std::shared_ptr<engine::Sprite>> SpriteRewardItemType;
  // The coin counter layer: the parent object of its camera.
  engine::Camera* coinCurrencyCamera = nullptr;

  // The loading cover is never shown in this edition.
  void ShowLoading() {}
  void HideLoading() {}
  // Notched screens are never reported.
  static bool IsNotchScreen() { return false; }

  void SetCoinCurrencyMenuLayer(bool overPopups);
  void HideCoinCurrentMenuLayer();
  // The sprite of a reward item code (1-based), or null.
  std::shared_ptr<engine::Sprite> GetServerRewardItemTypeSprite(int code) const;
  void OnPopupShopCoin();

  // Subscribers of the boosters' cancel, added and removed one at a time.
  int AddEventCancelBooster(EventCancelBooster fn);
  void RemoveEventCancelBooster(int id);
  void CancelBooster();

 protected:
  void update() override;
  void onApplicationPause(bool paused) override;

 private:
  void OnBackKey();
  std::vector<std::pair<int, EventCancelBooster>> eventCancelBooster_;
  int nextCancelId_ = 1;
};

}  // namespace game
