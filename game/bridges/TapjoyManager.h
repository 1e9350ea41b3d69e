#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The offer wall: connects to its kit when first asked, keeps the placement "Offerwall" loaded,
// shows it, and turns the player's whole wall currency into coins. A failed content request is tried
// again 3 s later and one connect is pending at most; one spend runs at a time and pays what it spent.
class TapjoyManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "TapjoyManager";
  static constexpr float kRetrySeconds = 3;
  static constexpr const char* AppLaunchPlacementName = "App Launch";
  static constexpr const char* AppClosePlacementName = "App Close";
  static constexpr const char* MainMenuPlacementName = "Main Menu";
  static constexpr const char* PausePlacementName = "Pause";
  static constexpr const char* LevelUpPlacementName = "Level Up";
  static constexpr const char* OfferwallPlacementName = "Offerwall";
  const char* typeName() const override { return "TapjoyManager"; }

  static inline engine::Ref<TapjoyManager> Instance;
  std::string output;
  int CurrencyAmount = 0;
  std::string CurrencyName;

  void ShowTapjoyPlacement(const std::string& placementName);
  bool IsContentReady(const std::string& placementName);
  bool isTapjoyConnect();
  // Whether the named placement was made: only "Offerwall" ever is.
  bool GetPlacement(const std::string& name) const;
  void GetCurrencyBalance();
  void CreateTapjoyPlacement();
  int pendingSpend() const { return pendingSpend_; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void RequestContent();
  void OnBalance(const std::string& info);
  void OnSpent(const std::string& info);
  bool offerwall_ = false;
  int pendingSpend_ = 0;
};

}  // namespace game
