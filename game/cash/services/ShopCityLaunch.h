#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// Starts the cash layer's screens: makes the cash canvas with its view controller, runs the first-login
// step when the lobby first starts, and saves and restores the timed buffs across focus changes.
class ShopCityLaunch : public engine::Component {
 public:
  using Action = std::function<void()>;
  const char* typeName() const override { return "ShopCityLaunch"; }
  static constexpr const char* kCanvasTemplate = "Prefabs/[Canvas]ShopCity";
  static constexpr float kLoginWaitSeconds = 3;

  static ShopCityLaunch* Instance() { return instance_.get(); }

  static inline std::vector<std::map<std::string, std::string>> UnitConfigList;
  Action gameCallback;
  Action OnCompletedRewardVideo;
  std::string eventKey;
  bool isFirst = false;

  // The lobby calls it when it starts; the first-login step runs once per run.
  void ShowFunctionButton();
  void SetDataback();
  void SetGameBeginCallback(Action action) { gameCallback = std::move(action); }
  static int GetPlayerCoins() { return 0; }
  void ExchangeUpdateCoin(const std::string&) {}
  static void TrackEvent(const std::string& eventName, const std::string& eventValues);
  void ShowRewardedAd(Action rewardFinishCall, const std::string& key);
  void PlaySoundEffect(const std::string&) {}
  bool firstLoginStepStarted() const { return stepStarted_; }

 protected:
  void awake() override;
  void start() override;
  void onApplicationFocus(bool focused) override;
  void onDestroy() override;

 private:
  engine::Routine StartLoginReward();
  static inline engine::Ref<ShopCityLaunch> instance_;
  bool stepStarted_ = false;
  bool awaySinceSave_ = false;
};

}  // namespace game
